#pragma once
// Plays a rig's state machine on an object: parameters set by the game pick the state, its clip
// poses the object tree and calls the object's components at the clip's events.
//
// Each frame, after sequences, the animator system advances every running animator: transitions
// are checked first (so parameters set earlier in the frame count at once), then time advances by
// the step × speed × the state's speed × its speed parameter, then the pose is applied, then the
// events met on the way are sent, in time order. A frame that crosses an exit time is cut there:
// the old state's events past the switch never fire.
//
// A cross-fade (a transition with a duration) does not blend poses: during it both states run,
// the new state's pose is laid over the old one's, the events of both fire, IsInTransition() is
// true, and the current state is still the old one until the duration has passed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationBindings.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Animator : public Copyable<Animator> {
public:
    enum class UpdateMode { Normal, Unscaled };
    // More switches than this in one frame (states whose exit time is 0, in a ring) are left for
    // the next frame.
    static constexpr int kMaxSwitchesPerFrame = 8;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // The controller loaded under this id (see Animators); none, logged, when there is no such id.
    explicit Animator(std::string_view controllerId);
    // A copy plays the same controller with the same settings, from the default state.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    ~Animator() override = default;

    // 0 holds the pose (which is still applied every frame); negative or invalid speeds count as 0.
    float speed = 1;
    // Unscaled animators run on real time, so they move while the game is paused.
    UpdateMode updateMode = UpdateMode::Normal;
    // Off (the default), an animator that is disabled or whose object is deactivated starts over
    // from its default state with default parameters.
    bool keepStateOnDisable = false;

    // Starts the default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> newController);
    const AnimatorController* Controller() const { return controller.get(); }

    // ---- parameters ----
    // A trigger stays set until a transition uses it or it is reset. Unknown names and calls of the
    // wrong kind are logged once per name and controller and otherwise ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // On a trigger, true sets it and false resets it.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // ---- states ----
    bool HasState(std::string_view name) const;
    // Switches now, ending any transition. The pose of that time is applied in the next animator
    // update even at speed 0, and events at exactly that time fire then.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // The current state; during a cross-fade, the state it leaves until the switch.
    bool IsState(std::string_view name) const;
    const std::string& CurrentStateName() const;
    // The state a cross-fade goes to, or empty.
    const std::string& NextStateName() const;
    // Passes through the current state: 2.25 is a quarter into the third loop. A state that doesn't
    // loop goes past 1 too, holding its last pose.
    float NormalizedTime() const;
    bool IsInTransition() const { return transitioning; }

    // ---- engine side ----
    // One update by a step of seconds (the animator system calls it in the Animate phase).
    void Advance(float step);
    // Between its enable and disable hooks.
    bool IsRunning() const { return running; }
    // The event being sent, while components hear OnAnimationEvent (null otherwise): its optional
    // text and number arguments.
    static const AnimationClip::Event* CurrentEvent();

    void OnEnable() override;
    void OnDisable() override;
    void OnAttach() override;
    void OnDetach() override;

private:
    struct Playback {
        int state = -1;
        double time = 0;    // seconds into the state, counting loops
        bool fresh = true;  // the state has just begun: events at its start time are still due
    };
    struct Target {
        Handle<GameObject> object;
        Handle<Component> component;
        const AnimationBindings::Binding* binding = nullptr;
        bool resolved = false;
        bool found = false;
    };
    struct Exit {
        double seconds;    // animator seconds until it is reached
        double stateTime;  // the state's time then
    };
    using Transition = AnimatorController::Transition;

    void ResetRuntime();
    // The parameter's index, or -1 after logging once why the call is ignored.
    int Parameter(std::string_view name, const char* call, AnimatorController::ParameterType a,
                  AnimatorController::ParameterType b) const;
    void Refuse(const std::string& key, const std::string& message) const;

    bool ConditionsHold(const Transition& t) const;
    bool ExitReached(const Transition& t, const Playback& p) const;
    bool MayTake(const Transition& t) const;
    int PickTransition() const;
    Exit NextExit() const;
    void TakeTransition(int index);
    void FinishTransition();
    double Rate(int state) const;
    void MoveTo(Playback& p, double newTime);

    void ApplyPose(const Playback& p);
    Target* Resolve(int clip, int curve);
    void Deliver();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;  // per parameter: triggers and bools 0/1, ints whole
    Playback current;
    Playback next;
    bool transitioning = false;
    double transitionElapsed = 0;
    double transitionDuration = 0;
    bool running = false;
    std::vector<std::vector<Target>> targets;  // per clip, per curve
    std::vector<const AnimationClip::Event*> pending;
};

}  // namespace engine
