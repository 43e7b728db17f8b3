/*
 * Compares the names a piece of game code relies on with what an animator controller holds, and
 * returns the mismatches as messages. States come first, then the four kinds of parameter, then
 * events in both directions, so the messages keep that order. Nothing is changed or logged here;
 * the caller decides what to do with the list.
 */
#include "engine/RigContract.h"

#include <algorithm>

namespace engine {

namespace {

using ParameterType = AnimatorController::ParameterType;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckParameters(const AnimatorController& controller, const std::string& prefix,
                     const std::vector<std::string>& names, ParameterType wanted, std::vector<std::string>& problems) {
    for (const std::string& name : names) {
        int index = controller.FindParameter(name);
        if (index < 0) {
            problems.push_back(prefix + AnimatorController::TypeName(wanted) + " '" + name + "' is missing");
            // A missing name has no type to compare, and its negative index, cast to size_t, would
            // read far outside the parameter list.
            continue;
        }
        ParameterType found = controller.Parameters()[static_cast<std::size_t>(index)].type;
        // A name listed under bools that the rig declares as a trigger is reported as the wrong
        // kind, not as missing.
        if (found != wanted) {
            problems.push_back(prefix + "'" + name + "' is " + AnimatorController::TypeNameWithArticle(found) +
                               ", the code sets " + AnimatorController::TypeNameWithArticle(wanted));
        }
    }
}

}  // namespace

std::vector<std::string> RigContract::Check(const AnimatorController& controller) const {
    std::vector<std::string> problems;
    const std::string prefix = "rig '" + controller.Id() + "': ";
    for (const std::string& state : states) {
        if (!controller.HasState(state)) problems.push_back(prefix + "state '" + state + "' is missing");
    }
    CheckParameters(controller, prefix, triggers, ParameterType::Trigger, problems);
    CheckParameters(controller, prefix, bools, ParameterType::Bool, problems);
    CheckParameters(controller, prefix, floats, ParameterType::Float, problems);
    CheckParameters(controller, prefix, ints, ParameterType::Int, problems);
    const std::vector<std::string> sent = controller.EventNames();
    for (const std::string& event : events) {
        if (!Contains(sent, event)) problems.push_back(prefix + "no clip sends the event '" + event + "'");
    }
    // The reverse check: a name in answered silences this message, but its absence from the clips
    // is not reported.
    for (const std::string& event : sent) {
        if (!Contains(events, event) && !Contains(answered, event))
            problems.push_back(prefix + "a clip sends the event '" + event + "', which nothing in the game answers");
    }
    return problems;
}

}  // namespace engine
