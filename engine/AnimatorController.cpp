/*
 * Builds a state machine from plain lists and answers lookups over it. An entry's index is its
 * position in its list and stays valid because nothing is removed. An added entry is checked
 * against what is already there, so a state's clip and speed parameter have to be added before the
 * state, and states before the transitions between them. A bad reference or a taken name is logged
 * and leaves the lists as they were, while a bad number is corrected and kept. Transitions are
 * also indexed by source state, which spares a caller from scanning the whole list.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string controllerId) : id(std::move(controllerId)) {}

void AnimatorController::Refuse(const std::string& what) const {
    Log::Error("animator controller '" + id + "': " + what);
}

int AnimatorController::AddParameter(Parameter parameter) {
    if (parameter.name.empty() || HasParameter(parameter.name)) {
        Refuse("parameter '" + parameter.name + "' is unnamed or named twice");
        return -1;
    }
    // Brings the default into the form its type stores: a bool given as 0.3 becomes 1, an int
    // given as 2.5 becomes 3, and a trigger starts at 0 whatever was given.
    if (!std::isfinite(parameter.defaultValue)) parameter.defaultValue = 0;
    if (parameter.type == ParameterType::Trigger) parameter.defaultValue = 0;
    if (parameter.type == ParameterType::Bool) parameter.defaultValue = parameter.defaultValue != 0 ? 1.0f : 0.0f;
    if (parameter.type == ParameterType::Int) parameter.defaultValue = std::round(parameter.defaultValue);
    parameters.push_back(std::move(parameter));
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip || FindClip(clip->Name()) >= 0) {
        Refuse("a clip is missing or named twice");
        return -1;
    }
    clips.push_back(std::move(clip));
    return static_cast<int>(clips.size()) - 1;
}

int AnimatorController::AddState(State state) {
    bool badClip = state.clip < -1 || state.clip >= static_cast<int>(clips.size());
    // The range tests come before the type test, which would otherwise index outside the parameter
    // list. -1 means that no parameter scales the speed.
    bool badSpeedParameter = state.speedParameter != -1 &&
                             (state.speedParameter < 0 || state.speedParameter >= static_cast<int>(parameters.size()) ||
                              parameters[state.speedParameter].type != ParameterType::Float);
    if (state.name.empty() || HasState(state.name) || badClip || badSpeedParameter) {
        Refuse("state '" + state.name + "' is unnamed, named twice, or refers to a missing clip or float parameter");
        return -1;
    }
    if (!std::isfinite(state.speed) || state.speed < 0) state.speed = 0;
    states.push_back(std::move(state));
    // Grows in step with the states, so a valid state index is also valid in fromState, as
    // AddTransition and TransitionsFrom rely on.
    fromState.emplace_back();
    if (defaultState < 0) defaultState = 0;
    return static_cast<int>(states.size()) - 1;
}

int AnimatorController::AddTransition(Transition transition) {
    // References are checked while building, so code that walks a stored transition can index
    // states and parameters without testing them again.
    bool ok = ValidState(transition.to) && (transition.from == kAnyState || ValidState(transition.from));
    for (const Condition& c : transition.conditions) {
        ok = ok && c.parameter >= 0 && c.parameter < static_cast<int>(parameters.size());
    }
    // Without an exit time or a condition a transition would be taken every frame.
    ok = ok && (transition.hasExitTime || !transition.conditions.empty());
    if (!ok) {
        Refuse("a transition refers to a missing state or parameter, or has neither a condition nor an exit time");
        return -1;
    }
    if (!std::isfinite(transition.exitTime) || transition.exitTime < 0) transition.exitTime = 0;
    if (!std::isfinite(transition.duration) || transition.duration < 0) transition.duration = 0;
    transitions.push_back(std::move(transition));
    int index = static_cast<int>(transitions.size()) - 1;
    // Read back from the list because the argument has been moved from by now.
    const Transition& t = transitions.back();
    // Indices are appended as transitions are added, so the order of adding is the order within
    // each list.
    if (t.from == kAnyState)
        fromAny.push_back(index);
    else
        fromState[t.from].push_back(index);
    return index;
}

void AnimatorController::SetDefaultState(int state) {
    if (!ValidState(state)) {
        Refuse("the default state " + std::to_string(state) + " does not exist");
        return;
    }
    defaultState = state;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]->Name() == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* AnimatorController::ClipOf(int state) const {
    // Covers both an invalid state and a state without a clip; callers see null for either.
    if (!ValidState(state) || states[state].clip < 0) return nullptr;
    return clips[states[state].clip].get();
}

double AnimatorController::StateLength(int state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip != nullptr ? clip->Length() : 1.0;
}

const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    // Gives an invalid state a list to refer to that outlives the call, since the function returns
    // a reference.
    static const std::vector<int> kNone;
    return ValidState(state) ? fromState[state] : kNone;
}

const char* AnimatorController::TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
    }
    return "?";
}

std::string AnimatorController::TypeNameWithArticle(ParameterType type) {
    return std::string(type == ParameterType::Int ? "an " : "a ") + TypeName(type);
}

std::vector<std::string> AnimatorController::EventNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        for (const AnimationClip::Event& e : clip->Events()) names.push_back(e.function);
    }
    std::sort(names.begin(), names.end());
    // unique drops just neighbouring duplicates, so it depends on the sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
