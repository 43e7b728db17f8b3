/*
 * Turns rig files written in TOML into animator controllers and registers them with Animators.
 * Parse checks the syntax and hands the root table to a RigReader, which reads clips, parameters,
 * states and transitions in that order, because each later part finds the earlier ones by index.
 * Problems don't stop the reading: they gather in one shared error list, and a rig with even one
 * error yields no controller. LoadFile adds reading from disk, registration and logging to Parse,
 * and LoadAll runs LoadFile over a folder in sorted order.
 */
#include "engine/AnimatorLoader.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "engine/AnimationBindings.h"
#include "engine/Animators.h"
#include "engine/DataTable.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Clip = AnimationClip;
using Controller = AnimatorController;

// Pairs the property name a rig file writes with the channel it drives. These are the properties a
// curve may use when it names no component.
struct BuiltIn {
    const char* name;
    Clip::Channel channel;
};
constexpr BuiltIn kBuiltIns[] = {
    {"position.x", Clip::Channel::PositionX}, {"position.y", Clip::Channel::PositionY},
    {"position.z", Clip::Channel::PositionZ}, {"rotation.z", Clip::Channel::RotationZ},
    {"scale.x", Clip::Channel::ScaleX},       {"scale.y", Clip::Channel::ScaleY},
    {"active", Clip::Channel::Active},
};

// Strips spaces and tabs only; text made of nothing else comes back empty. For " hp " the first
// kept index is 1 and the last is 2, so two characters are copied.
std::string Trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// The whole text must be the number: strtod stops at the first character it can't use, so "0.5x"
// leaves the end pointer short and is refused. Infinities, NaN and overflow such as "1e999" are
// refused too. It takes a std::string because strtod needs the closing zero.
std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reads one rig file, collecting every error with its line.
class RigReader {
public:
    // Keeps a reference to the caller's error list, so that list must outlive the reader. In Parse
    // it is the list of the result being built.
    RigReader(std::string source, std::vector<std::string>& out) : file(std::move(source)), errors(out) {}

    // Builds "file:line: message", or "file: message" when there is no node or the node carries no
    // line. It only records: the caller decides what to skip, and Parse later refuses the rig
    // because the list isn't empty.
    void Error(const toml::node* at, const std::string& message) {
        std::string where = file;
        if (at != nullptr && at->source().begin.line > 0) where += ":" + std::to_string(at->source().begin.line);
        errors.push_back(where + ": " + message);
    }

    // Reports every key of the table that isn't one of the allowed ones.
    void OnlyKeys(const toml::table& table, std::initializer_list<std::string_view> allowed, const std::string& what) {
        // Unknown keys are reported at their own value's line, so a misspelled optional key is an
        // error instead of being silently left at its default.
        for (auto&& [key, value] : table) {
            if (std::find(allowed.begin(), allowed.end(), key.str()) == allowed.end()) {
                Error(&value, "unknown key '" + std::string(key.str()) + "' in " + what);
            }
        }
    }

    // Returns nothing both for an absent key and for one of the wrong type. Callers that treat an
    // optional key as absent must check t.get(key) as well, or a wrong type would pass for a
    // missing key. Empty text counts as a value, so callers that forbid it test for it themselves.
    std::optional<std::string> Text(const toml::table& t, std::string_view key, const std::string& what,
                                    bool required) {
        const toml::node* n = t.get(key);
        if (n == nullptr) {
            if (required) Error(&t, what + " needs '" + std::string(key) + "'");
            return std::nullopt;
        }
        if (!n->is_string()) {
            Error(n, "'" + std::string(key) + "' of " + what + " must be text");
            return std::nullopt;
        }
        return n->as_string()->get();
    }

    // A finite number no lower than `low`; `fallback` when absent (nullopt: the key is required).
    std::optional<double> Number(const toml::table& t, std::string_view key, const std::string& what,
                                 std::optional<double> fallback, double low) {
        const toml::node* n = t.get(key);
        if (n == nullptr) {
            if (!fallback) Error(&t, what + " needs '" + std::string(key) + "'");
            // An absent optional key yields the fallback, so for such keys an empty result means
            // the value was bad, and callers can test the result alone.
            return fallback;
        }
        // Integers are accepted as well and read as double, so "speed = 2" works like "speed =
        // 2.0". The conversion can itself yield nothing, which is why v is tested before it is
        // used.
        std::optional<double> v = n->is_number() ? n->value<double>() : std::nullopt;
        if (!v || !std::isfinite(*v) || *v < low) {
            // The message names the lower bound only when there is one; a caller that passes minus
            // infinity accepts any finite number.
            Error(n, "'" + std::string(key) + "' of " + what + " must be a number" +
                         (std::isfinite(low) ? " of at least " + Format(low) : std::string()));
            return std::nullopt;
        }
        return v;
    }

    // Absent gives the fallback, wrong type gives nothing. The result therefore has three
    // outcomes, and testing the optional is not the same as testing the flag inside it.
    std::optional<bool> Flag(const toml::table& t, std::string_view key, const std::string& what, bool fallback) {
        const toml::node* n = t.get(key);
        if (n == nullptr) return fallback;
        if (!n->is_boolean()) {
            Error(n, "'" + std::string(key) + "' of " + what + " must be true or false");
            return std::nullopt;
        }
        return n->as_boolean()->get();
    }

    // Null means absent or not a table; in the second case the error is already recorded, since
    // as_table() gives null for other node types. A caller that needs the table must look the key
    // up again to tell the two apart.
    const toml::table* SubTable(const toml::table& t, std::string_view key, const std::string& what) {
        const toml::node* n = t.get(key);
        if (n == nullptr) return nullptr;
        if (!n->is_table()) Error(n, "'" + std::string(key) + "' of " + what + " must be a table");
        return n->as_table();
    }

    // Same contract as SubTable: null for an absent key silently, null for a wrong type with an
    // error.
    const toml::array* List(const toml::table& t, std::string_view key, const std::string& what) {
        const toml::node* n = t.get(key);
        if (n == nullptr) return nullptr;
        if (!n->is_array()) Error(n, "'" + std::string(key) + "' of " + what + " must be a list");
        return n->as_array();
    }

    // Default stream precision gives six significant digits, so a length held as the float nearest
    // 0.7 prints as "0.7" in messages.
    static std::string Format(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    // ---- the rig ----

    std::shared_ptr<Controller> ReadRig(const toml::table& root) {
        // The order below matters. States look up clips and parameters, and the default state and
        // transitions look up states, so reading any of them sooner would report good names as
        // missing. A controller is returned even after errors; Parse is what withholds it.
        OnlyKeys(root, {"id", "default", "parameters", "states", "transitions", "clips"}, "the rig");
        std::optional<std::string> id = Text(root, "id", "the rig", true);
        auto controller = std::make_shared<Controller>(id.value_or(""));
        if (id && id->empty()) Error(root.get("id"), "the rig's 'id' is empty");
        if (const toml::table* clips = SubTable(root, "clips", "the rig")) ReadClips(*clips, *controller);
        if (const toml::table* params = SubTable(root, "parameters", "the rig")) ReadParameters(*params, *controller);
        const toml::table* states = SubTable(root, "states", "the rig");
        // Asks root again so that a 'states' entry of the wrong type, already reported by
        // SubTable, doesn't also get called missing.
        if (states == nullptr && root.get("states") == nullptr) Error(&root, "the rig needs a [states] table");
        if (states != nullptr) ReadStates(*states, *controller);
        if (states != nullptr && states->empty()) Error(states, "the rig has no states");
        // The default must be named because toml++ walks a table in key order: the first state
        // added is the first by name, not the first written in the file.
        if (std::optional<std::string> def = Text(root, "default", "the rig", true)) {
            int s = controller->FindState(*def);
            // Silent when the name is in broken, since the fault in that state has been reported
            // where it is.
            if (s < 0 && broken.count(*def) == 0) {
                Error(root.get("default"), "the default state '" + *def + "' is not among the states");
            }
            if (s >= 0) controller->SetDefaultState(s);
        }
        // Transitions come from a list, so they are added in file order, and that is the order in
        // which the controller tries them.
        if (const toml::array* list = List(root, "transitions", "the rig")) {
            for (const toml::node& n : *list) {
                if (const toml::table* t = n.as_table())
                    ReadTransition(*t, *controller);
                else
                    Error(&n, "each transition must be a table ([[transitions]])");
            }
        }
        return controller;
    }

    // Takes a short form, Run = "bool", with a default of 0, and a long form, { type = "int",
    // default = 3 }. Names enter the controller in key order, and the indices states and
    // conditions hold are positions in that order.
    void ReadParameters(const toml::table& table, Controller& c) {
        for (auto&& [key, node] : table) {
            std::string name(key.str());
            std::string what = "parameter '" + name + "'";
            std::optional<std::string> typeName;
            const toml::node* defaultNode = nullptr;
            if (node.is_string()) {
                typeName = node.as_string()->get();
            } else if (const toml::table* t = node.as_table()) {
                OnlyKeys(*t, {"type", "default"}, what);
                typeName = Text(*t, "type", what, true);
                defaultNode = t->get("default");
            } else {
                Error(&node, what + " must be a type (\"trigger\", \"bool\", \"float\", \"int\") or { type, default }");
                broken.insert(name);
                continue;
            }
            // Marking the name first means each early continue below leaves it marked. Only a
            // parameter that passes its checks is unmarked, just before it is added.
            broken.insert(name);  // until it is read whole
            if (!typeName) continue;
            Controller::Parameter p{name, Controller::ParameterType::Trigger, 0};
            if (*typeName == "trigger")
                p.type = Controller::ParameterType::Trigger;
            else if (*typeName == "bool")
                p.type = Controller::ParameterType::Bool;
            else if (*typeName == "float")
                p.type = Controller::ParameterType::Float;
            else if (*typeName == "int")
                p.type = Controller::ParameterType::Int;
            else {
                Error(&node, what + " has unknown type '" + *typeName + "' (trigger, bool, float or int)");
                continue;
            }
            if (defaultNode != nullptr && !ReadDefault(*defaultNode, p, what)) continue;
            broken.erase(name);
            c.AddParameter(std::move(p));
        }
    }

    // Stores the default as a float whatever the type: true becomes 1, false 0. An int parameter
    // takes only a TOML integer, so 2.0 is refused, while a float parameter takes both 2 and 2.0.
    bool ReadDefault(const toml::node& n, Controller::Parameter& p, const std::string& what) {
        using Type = Controller::ParameterType;
        if (p.type == Type::Trigger) {
            Error(&n, what + ": a trigger has no default (it starts unset)");
            return false;
        }
        if (p.type == Type::Bool && n.is_boolean())
            p.defaultValue = n.as_boolean()->get() ? 1.0f : 0.0f;
        else if (p.type == Type::Int && n.is_integer())
            p.defaultValue = static_cast<float>(n.as_integer()->get());
        else if (p.type == Type::Float && n.is_number() && std::isfinite(*n.value<double>()))
            p.defaultValue = static_cast<float>(*n.value<double>());
        else {
            const char* want = p.type == Type::Bool  ? "true or false"
                               : p.type == Type::Int ? "a whole number"
                                                     : "a number";
            Error(&n, what + ": its default must be " + std::string(want));
            return false;
        }
        return true;
    }

    // A state is added only when all its settings were good; otherwise its name goes into broken.
    // Transitions and the default that name it then fail quietly instead of adding a second
    // message for the same cause.
    void ReadStates(const toml::table& table, Controller& c) {
        for (auto&& [key, node] : table) {
            std::string name(key.str());
            std::string what = "state '" + name + "'";
            const toml::table* t = node.as_table();
            if (t == nullptr) {
                Error(&node, what + " must be a table ([states." + name + "])");
                continue;
            }
            OnlyKeys(*t, {"clip", "loop", "speed", "speed_parameter"}, what);
            Controller::State s;
            s.name = name;
            bool ok = true;
            if (std::optional<std::string> clip = Text(*t, "clip", what, false)) {
                s.clip = c.FindClip(*clip);
                // A negative index is also how a state without a clip is stored, so a failed
                // lookup must clear ok, or the state would turn into an empty one.
                if (s.clip < 0) {
                    if (broken.count(*clip) == 0) {
                        Error(t->get("clip"), what + " plays clip '" + *clip + "', which is not in [clips]");
                    }
                    ok = false;
                }
            } else {
                // Text gives nothing for a clip of the wrong type too. Only a key that is really
                // absent makes this a valid state without a clip.
                ok = ok && (t->get("clip") == nullptr);
            }
            std::optional<bool> loop = Flag(*t, "loop", what, false);
            // Speeds below 0 are refused; 0 is allowed. An absent speed is 1.
            std::optional<double> speed = Number(*t, "speed", what, 1.0, 0.0);
            ok = ok && loop && speed;
            s.loop = loop.value_or(false);
            s.speed = static_cast<float>(speed.value_or(1.0));
            if (std::optional<std::string> param = Text(*t, "speed_parameter", what, false)) {
                s.speedParameter = c.FindParameter(*param);
                // A missing parameter counts as known when it is in broken, which silences the
                // message below but still fails the state. The index is tested before Parameters()
                // is read with it, since a failed lookup gives a negative one.
                bool known = s.speedParameter >= 0 || broken.count(*param) != 0;
                if (!known || (s.speedParameter >= 0 &&
                               c.Parameters()[s.speedParameter].type != Controller::ParameterType::Float)) {
                    Error(t->get("speed_parameter"),
                          what + ": speed_parameter '" + *param + "' is not a float parameter");
                }
                ok = ok && s.speedParameter >= 0 &&
                     c.Parameters()[s.speedParameter].type == Controller::ParameterType::Float;
            } else if (t->get("speed_parameter") != nullptr) {
                ok = false;
            }
            if (ok)
                c.AddState(std::move(s));
            else
                broken.insert(name);
        }
    }

    // Reads all the fields before deciding, so one pass reports several mistakes, and adds the
    // transition only if ok survived them. A transition has no name, so a failed one is simply
    // dropped and needs no entry in broken.
    void ReadTransition(const toml::table& t, Controller& c) {
        const std::string what = "a transition";
        OnlyKeys(t, {"from", "to", "when", "exit_time", "duration", "to_self"}, what);
        Controller::Transition tr;
        bool ok = true;
        std::optional<std::string> from = Text(t, "from", what, true);
        std::optional<std::string> to = Text(t, "to", what, true);
        ok = from && to;
        // For "*" the source keeps its initial kAnyState, which is -1. A failed lookup is negative
        // as well, so the check on tr.from below is what keeps a misspelled state from becoming a
        // transition out of any state.
        if (from && *from != "*") {
            tr.from = c.FindState(*from);
            if (tr.from < 0 && broken.count(*from) == 0) {
                Error(t.get("from"), what + " leaves state '" + *from + "', which is not among the states");
            }
            ok = ok && tr.from >= 0;
        }
        if (to) {
            tr.to = c.FindState(*to);
            if (tr.to < 0 && broken.count(*to) == 0) {
                Error(t.get("to"), what + " goes to state '" + *to + "', which is not among the states");
            }
            ok = ok && tr.to >= 0;
        }
        if (const toml::array* when = List(t, "when", what)) {
            // The loop goes on after a bad condition so that the others are checked too. Adding
            // the transition without the bad one would let it fire on fewer conditions than
            // written, hence ok is cleared.
            for (const toml::node& n : *when) {
                std::optional<Controller::Condition> cond = ReadCondition(n, c);
                if (cond)
                    tr.conditions.push_back(*cond);
                else
                    ok = false;
            }
        } else if (t.get("when") != nullptr) {
            ok = false;
        }
        // Presence is tested apart from the value because 0 is a legal exit time and differs from
        // having none.
        if (t.get("exit_time") != nullptr) {
            std::optional<double> exit = Number(t, "exit_time", what, std::nullopt, 0.0);
            tr.hasExitTime = exit.has_value();
            tr.exitTime = static_cast<float>(exit.value_or(0));
            ok = ok && exit;
        }
        std::optional<double> duration = Number(t, "duration", what, 0.0, 0.0);
        tr.duration = static_cast<float>(duration.value_or(0));
        std::optional<bool> toSelf = Flag(t, "to_self", what, false);
        tr.canTransitionToSelf = toSelf.value_or(false);
        ok = ok && duration && toSelf;
        // An error even when the value is false: the key has no place on a transition that leaves
        // a named state.
        if (t.get("to_self") != nullptr && from && *from != "*") {
            Error(t.get("to_self"), "'to_self' only applies to a transition from any state (from = \"*\")");
            ok = false;
        }
        // An empty 'when' list counts as no conditions and ends here too. Testing ok first avoids
        // this message when the list is empty only because its conditions were refused.
        if (ok && !tr.hasExitTime && tr.conditions.empty()) {
            Error(&t, what + " needs a 'when' list or an 'exit_time', or it would be taken every frame");
            ok = false;
        }
        if (ok) c.AddTransition(std::move(tr));
    }

    // "name" (a trigger is set, a bool is true), "!name" (a bool is false), "name > 0.5",
    // "name < 0.5", and for ints also "name == 2", "name != 2".
    std::optional<Controller::Condition> ReadCondition(const toml::node& n, const Controller& c) {
        using Mode = Controller::ConditionMode;
        using Type = Controller::ParameterType;
        // Works in three steps: split at a comparison sign if there is one, find the parameter,
        // then check that its type allows the form. The transition is dropped when this returns
        // nothing.
        if (!n.is_string()) {
            Error(&n, "a condition must be text such as \"attack\", \"!Run\" or \"WalkSpeed > 0.1\"");
            return std::nullopt;
        }
        const std::string text = n.as_string()->get();
        std::string name;
        std::optional<Mode> mode;
        std::optional<double> threshold;
        struct Op {
            const char* token;
            Mode mode;
        };
        // The first sign in this list that occurs anywhere wins. "hp == 2" splits at index 3 into
        // "hp" and, two characters on, "2". ">=" isn't supported: "hp >= 3" splits at ">" and
        // leaves "= 3", which is no number, so it is refused.
        for (Op op : {Op{"==", Mode::Equals}, Op{"!=", Mode::NotEqual}, Op{">", Mode::Greater}, Op{"<", Mode::Less}}) {
            std::size_t at = text.find(op.token);
            if (at == std::string::npos) continue;
            name = Trim(std::string_view(text).substr(0, at));
            mode = op.mode;
            threshold = ParseNumber(Trim(std::string_view(text).substr(at + std::string_view(op.token).size())));
            if (!threshold) {
                Error(&n, "condition \"" + text + "\" must compare with a number");
                return std::nullopt;
            }
            break;
        }
        bool negated = false;
        // A leading "!" negates only when no comparison was found, so "hp != 2" is never read as a
        // negation. The second Trim lets "! Run" mean the same as "!Run".
        if (!mode) {
            name = Trim(text);
            negated = !name.empty() && name.front() == '!';
            if (negated) name = Trim(std::string_view(name).substr(1));
        }
        int p = c.FindParameter(name);
        if (p < 0 && broken.count(name) != 0) return std::nullopt;
        if (p < 0) {
            Error(&n, "condition \"" + text + "\" names parameter '" + name + "', which is not in [parameters]");
            return std::nullopt;
        }
        Type type = c.Parameters()[p].type;
        // Starts as a trigger condition with threshold 0, which is already the full answer for a
        // plain trigger name; the branches below change the mode for the other forms.
        Controller::Condition cond{p, Mode::Trigger, static_cast<float>(threshold.value_or(0))};
        if (!mode) {
            // Only these forms work without a comparison. "!attack" on a trigger and a bare number
            // name such as "hp" fall through to the error.
            if (type == Type::Trigger && !negated) return cond;
            if (type == Type::Bool) {
                cond.mode = negated ? Mode::IsFalse : Mode::IsTrue;
                return cond;
            }
            Error(&n, "condition \"" + text + "\": '" + name + "' is a " +
                          (type == Type::Trigger ? "trigger (write \"" + name + "\")" : "number (compare it: > or <)"));
            return std::nullopt;
        }
        cond.mode = *mode;
        // Ints take all four comparisons, floats only > and <, and triggers and bools none. With a
        // float WalkSpeed, "WalkSpeed > 0.1" passes and "WalkSpeed == 1" is refused.
        bool comparable = type == Type::Int || (type == Type::Float && (*mode == Mode::Greater || *mode == Mode::Less));
        if (!comparable) {
            Error(&n, "condition \"" + text + "\": '" + name +
                          "' can't be compared that way (floats take > and <, ints also == and !=)");
            return std::nullopt;
        }
        return cond;
    }

    // ---- clips ----

    void ReadClips(const toml::table& table, Controller& c) {
        for (auto&& [key, node] : table) {
            std::string name(key.str());
            std::string what = "clip '" + name + "'";
            const toml::table* t = node.as_table();
            if (t == nullptr) {
                Error(&node, what + " must be a table ([clips." + name + "])");
                continue;
            }
            OnlyKeys(*t, {"length", "curves", "events"}, what);
            std::optional<double> length = Number(*t, "length", what, std::nullopt, 0.0);
            // Number has already refused negative lengths with its own message; this raises the
            // bar to a thousandth of a second. Resetting the length sends both failures down the
            // same path below.
            if (length && *length < 0.001) {
                Error(t->get("length"), what + " must last at least 0.001 seconds");
                length.reset();
            }
            if (!length) {
                broken.insert(name);
                continue;
            }
            auto clip = std::make_shared<Clip>(name, static_cast<float>(*length));
            bool ok = true;
            if (const toml::array* curves = List(*t, "curves", what)) {
                // The read stands before "&& ok" on purpose: the other way round, the first bad
                // curve would stop the rest from being read and their errors would be lost. The
                // events below follow the same pattern.
                for (const toml::node& n : *curves) ok = ReadCurve(n, *clip, what) && ok;
            }
            if (const toml::array* events = List(*t, "events", what)) {
                for (const toml::node& n : *events) ok = ReadEvent(n, *clip, what) && ok;
            }
            if (ok)
                c.AddClip(std::move(clip));
            else
                broken.insert(name);
        }
    }

    // Adds the curve to the clip only once its target, interpolation and keys are all good. The
    // target comes first, because the binding or channel decides which interpolation and which key
    // values are allowed.
    bool ReadCurve(const toml::node& node, Clip& clip, const std::string& clipWhat) {
        const toml::table* t = node.as_table();
        if (t == nullptr) {
            Error(&node, "each curve of " + clipWhat + " must be a table ([[clips.NAME.curves]])");
            return false;
        }
        std::string what = "a curve of " + clipWhat;
        OnlyKeys(*t, {"path", "property", "component", "interpolation", "keys"}, what);
        Clip::Curve curve;
        curve.path = Text(*t, "path", what, false).value_or("");
        std::optional<std::string> property = Text(*t, "property", what, true);
        std::optional<std::string> component = Text(*t, "component", what, false);
        // An optional key of the wrong type has been turned into an empty or missing value by now.
        // These checks catch it, or a curve with a bad 'component' would go on as one without a
        // component.
        if (!property || (t->get("path") != nullptr && !t->get("path")->is_string()) ||
            (t->get("component") != nullptr && !component)) {
            return false;
        }
        AnimationBindings::Kind kind = AnimationBindings::Kind::Number;
        bool stepped = false;
        if (component) {
            // Bindings are looked up while loading, so components must have registered their
            // animatable properties before a rig that drives them is read.
            const AnimationBindings::Binding* b = AnimationBindings::Find(*component, *property);
            if (b == nullptr) {
                Error(t->get("property"), what + " drives " + *component + "." + *property +
                                              ", which no component registered as animatable");
                return false;
            }
            curve.channel = Clip::Channel::Property;
            curve.component = *component;
            curve.property = *property;
            kind = b->kind;
            stepped = kind == AnimationBindings::Kind::Text;
        } else {
            const BuiltIn* found = nullptr;
            for (const BuiltIn& bi : kBuiltIns) {
                if (*property == bi.name) found = &bi;
            }
            if (found == nullptr) {
                Error(t->get("property"), what + " has unknown property '" + *property +
                                              "' (position.x/y/z, rotation.z, scale.x/y, active, or give a component)");
                return false;
            }
            curve.channel = found->channel;
            stepped = curve.channel == Clip::Channel::Active;
        }
        // Text and 'active' have no values in between, so they step by default and an explicit
        // "linear" is an error for them. Other properties default to linear and may ask for
        // "step".
        curve.interpolation = stepped ? Clip::Interpolation::Step : Clip::Interpolation::Linear;
        if (std::optional<std::string> interp = Text(*t, "interpolation", what, false)) {
            if (*interp == "step")
                curve.interpolation = Clip::Interpolation::Step;
            else if (*interp != "linear" || stepped) {
                Error(t->get("interpolation"), what + ": interpolation must be \"linear\" or \"step\"" +
                                                   std::string(stepped ? " (this property only steps)" : ""));
                return false;
            }
        } else if (t->get("interpolation") != nullptr) {
            return false;
        }
        if (!ReadKeys(*t, curve, kind, clip, what)) return false;
        clip.AddCurve(std::move(curve));
        return true;
    }

    bool ReadKeys(const toml::table& t, Clip::Curve& curve, AnimationBindings::Kind kind, const Clip& clip,
                  const std::string& what) {
        const toml::array* keys = List(t, "keys", what);
        if (keys == nullptr || keys->empty()) {
            // Reports an absent or empty list only; a 'keys' of the wrong type already has its
            // error from List. All three cases fail the curve.
            if (t.get("keys") == nullptr || (keys != nullptr && keys->empty())) {
                Error(keys != nullptr ? static_cast<const toml::node*>(keys) : &t,
                      what + " needs 'keys', a list of [time, value] pairs");
            }
            return false;
        }
        bool text = kind == AnimationBindings::Kind::Text;
        bool active = curve.channel == Clip::Channel::Active;
        // Starts below any legal time so that a first key at 0 passes the increasing check.
        double last = -1;
        for (const toml::node& k : *keys) {
            const toml::array* pair = k.as_array();
            std::optional<double> time = pair != nullptr && pair->size() == 2 && (*pair)[0].is_number()
                                             ? (*pair)[0].value<double>()
                                             : std::nullopt;
            if (!time) {
                Error(&k, what + ": each key must be [time, value]");
                return false;
            }
            // The clip keeps its length as a float, so a key written at the very end can lie just
            // past it: 0.7 is stored as about 0.69999999. The small tolerance lets such a key
            // through, and the min below moves it back to the stored length.
            if (*time < 0 || *time > clip.Length() + 1e-6) {
                Error(&k, what + ": key time " + Format(*time) + " is outside the clip (0 to " + Format(clip.Length()) +
                              ")");
                return false;
            }
            // Equal times are refused as well, so two keys can't sit at the same moment; a sudden
            // jump needs step interpolation or two close keys.
            if (*time <= last) {
                Error(&k, what + ": key times must increase");
                return false;
            }
            last = *time;
            const toml::node& v = *pair->get(1);
            Clip::Key key{static_cast<float>(std::min(*time, static_cast<double>(clip.Length()))), 0};
            if (text && v.is_string()) {
                // A text key holds an index into curve.texts, taken before the text is appended:
                // the first key gets 0, the second 1. Repeated texts are stored again, so keys and
                // texts stay matched one to one.
                key.value = static_cast<float>(curve.texts.size());
                curve.texts.push_back(v.as_string()->get());
            } else if (!text && v.is_boolean() && (active || curve.channel == Clip::Channel::Property)) {
                // Booleans become 1 or 0. They are allowed for 'active' and for component
                // properties, but not for position, rotation or scale.
                key.value = v.as_boolean()->get() ? 1.0f : 0.0f;
            } else if (!text && v.is_number() && std::isfinite(*v.value<double>())) {
                key.value = static_cast<float>(*v.value<double>());
            } else {
                Error(&v, what + ": a key's value must be " + (text ? "text" : active ? "true or false" : "a number"));
                return false;
            }
            curve.keys.push_back(key);
        }
        return true;
    }

    // Checks the time against the clip's end with the same tolerance as curve keys, and clamps it
    // in the same way when the event is added. An event at exactly the clip's length is allowed.
    bool ReadEvent(const toml::node& node, Clip& clip, const std::string& clipWhat) {
        const toml::table* t = node.as_table();
        if (t == nullptr) {
            Error(&node, "each event of " + clipWhat + " must be a table ([[clips.NAME.events]])");
            return false;
        }
        std::string what = "an event of " + clipWhat;
        OnlyKeys(*t, {"time", "function", "string", "float"}, what);
        std::optional<double> time = Number(*t, "time", what, std::nullopt, 0.0);
        if (time && *time > clip.Length() + 1e-6) {
            Error(t->get("time"),
                  what + " at " + Format(*time) + " is past the clip's end (" + Format(clip.Length()) + ")");
            return false;
        }
        std::optional<std::string> function = Text(*t, "function", what, true);
        if (function && function->empty()) {
            Error(t->get("function"), what + " has an empty 'function'");
            return false;
        }
        std::optional<std::string> text = Text(*t, "string", what, false);
        // The number may be negative, so the lower bound is minus infinity; absent gives 0.
        std::optional<double> number = Number(*t, "float", what, 0.0, -HUGE_VAL);
        // An absent 'string' is fine and becomes empty text, but one of the wrong type must fail
        // the event.
        bool badText = t->get("string") != nullptr && !text;
        if (!time || !function || badText || !number) return false;
        clip.AddEvent({static_cast<float>(std::min(*time, static_cast<double>(clip.Length()))), *function,
                       text.value_or(""), static_cast<float>(*number)});
        return true;
    }

private:
    std::string file;
    // The caller's list, shared with the syntax check that ran before the reader was made.
    std::vector<std::string>& errors;
    // Clips, parameters and states that had errors of their own: what refers to them stays quiet.
    std::set<std::string> broken;
};

}  // namespace

// Neither logs nor registers, so it can check a text without touching the loaded rigs. The result
// holds one controller or none, and none whenever there are errors.
AnimatorLoader::Result AnimatorLoader::Parse(std::string_view text, const std::string& sourceName) {
    Result result;
    std::optional<toml::table> parsed = DataTable::Parse(text, sourceName, result.errors);
    if (!parsed) return result;
    RigReader reader(sourceName, result.errors);
    std::shared_ptr<AnimatorController> controller = reader.ReadRig(*parsed);
    // ReadRig hands back a controller even when parts of it were left out. This test keeps such a
    // partial rig from reaching anyone.
    if (result.errors.empty()) result.controllers.push_back(std::move(controller));
    return result;
}

// The caller gets a registered controller or a list of errors, not both. Errors are logged here,
// once, after registration has had its chance to add one.
AnimatorLoader::Result AnimatorLoader::LoadFile(const std::string& path) {
    Result result;
    // Binary mode passes the bytes to the parser as they are, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.errors.push_back(path + ": can't be read");
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        result = Parse(text.str(), path);
    }
    for (const auto& c : result.controllers) {
        std::string other;
        // Ids are shared by all rigs, so a file that parsed well can still fail here. The error
        // names the source that holds the id.
        if (!Animators::Add(c, path, &other)) {
            result.errors.push_back(path + ": rig id '" + c->Id() + "' is already used by " + other);
        }
    }
    // A controller whose id was refused must not be returned as loaded.
    if (!result.errors.empty()) result.controllers.clear();
    for (const std::string& e : result.errors) Log::Error(e);
    return result;
}

// Looks at the folder itself, not its subfolders. A bad rig doesn't stop the others: its errors
// join the list and loading goes on, so the result may hold both controllers and errors.
AnimatorLoader::Result AnimatorLoader::LoadAll(const std::string& directory) {
    Result all;
    std::error_code ec;
    std::vector<std::string> files;
    // The error_code forms report trouble through ec instead of throwing. If listing fails, even
    // halfway, the loop ends and nothing from the folder is loaded.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".toml") files.push_back(it->path().string());
    }
    if (ec) {
        all.errors.push_back(directory + ": the rig folder can't be read (" + ec.message() + ")");
        // Logged here because no LoadFile ran for it; the errors of single files have already been
        // logged by LoadFile and are only collected below.
        Log::Error(all.errors.back());
        return all;
    }
    // Directory order is unspecified. Sorting makes the load order repeatable, so when a.toml and
    // b.toml share an id, it is b.toml that is refused each time.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        Result one = LoadFile(f);
        all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
        all.controllers.insert(all.controllers.end(), one.controllers.begin(), one.controllers.end());
    }
    return all;
}

}  // namespace engine
