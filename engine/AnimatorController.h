#pragma once
// The state machine of a rig, shared by every object that uses it: its parameters, its states and
// their clips, and the transitions between them. Each Animator plays its own copy of the machine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Trigger, Bool, Float, Int };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultValue = 0;  // bools: 0 or 1; ints: a whole number
    };

    enum class ConditionMode { Trigger, IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::Trigger;
        float threshold = 0;
    };

    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;  // a state, or kAnyState
        int to = 0;
        std::vector<Condition> conditions;  // all must hold
        bool hasExitTime = false;
        float exitTime = 0;                // normalized time of the source state
        float duration = 0;                // seconds of animator time
        bool canTransitionToSelf = false;  // an any-state transition may restart the state it goes to
    };

    struct State {
        std::string name;
        int clip = -1;  // none: an empty state one second long
        bool loop = false;
        float speed = 1;
        int speedParameter = -1;  // a float parameter the speed is multiplied by
    };

    explicit AnimatorController(std::string id);

    const std::string& Id() const { return id; }

    // ---- building (the loader, and tests) ----
    // Each returns the new index, or -1 (logged) when the entry is malformed or its name is taken.
    int AddParameter(Parameter parameter);
    int AddClip(std::shared_ptr<const AnimationClip> clip);
    int AddState(State state);
    int AddTransition(Transition transition);
    // The first state added is the default until another is chosen.
    void SetDefaultState(int state);

    // ---- reading ----
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Transition>& Transitions() const { return transitions; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips; }
    int DefaultState() const { return defaultState; }

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }
    bool HasState(std::string_view name) const { return FindState(name) >= 0; }

    // The state's clip, or null for an empty state.
    const AnimationClip* ClipOf(int state) const;
    // Seconds of one pass through the state at speed 1.
    double StateLength(int state) const;
    // The transitions that leave a state, and those from any state, in the order they are tried.
    const std::vector<int>& TransitionsFrom(int state) const;
    const std::vector<int>& AnyStateTransitions() const { return fromAny; }

    // Every event function the clips call, once each, sorted (for checks that the game answers them).
    std::vector<std::string> EventNames() const;

    // "trigger", "bool", "float", "int"; and with its article, "a trigger" ... "an int" (for messages).
    static const char* TypeName(ParameterType type);
    static std::string TypeNameWithArticle(ParameterType type);

private:
    bool ValidState(int s) const { return s >= 0 && s < static_cast<int>(states.size()); }
    void Refuse(const std::string& what) const;

    std::string id;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<std::vector<int>> fromState;
    std::vector<int> fromAny;
    int defaultState = -1;
};

}  // namespace engine
