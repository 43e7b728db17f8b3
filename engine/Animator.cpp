/*
 * Plays a controller's states on an object tree. Parameters and Play steer it; Advance takes
 * transitions, moves time, writes the poses and then sends the events gathered on the way, so
 * handlers see the finished pose. The current playback is the state being shown, and next matters
 * only during a cross-fade. SetController sizes values to the parameters and targets to the clips
 * and curves, and the other methods index them on that promise.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/AnimatorSystem.h"
#include "engine/Animators.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

namespace {

using ParameterType = AnimatorController::ParameterType;

// The event being sent right now, null outside a delivery; a handler reads its arguments through
// CurrentEvent.
const AnimationClip::Event* gCurrentEvent = nullptr;
// The name getters return references, so their empty answer has to outlive the call.
const std::string kNoName;
// Normalized times are compared with this much slack: a state snapped to its exit time reads a
// hair below it after the division.
constexpr double kExitTolerance = 1e-6;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }

Animator::Animator(std::string_view controllerId) { SetController(Animators::Get(controllerId)); }

// Only the settings and the controller are taken over: the copy starts in the default state with
// default parameters, whatever the source was playing.
Animator::Animator(const Animator& other)
    : Copyable<Animator>(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable) {
    SetController(other.controller);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    // One row for each clip and one cell for each curve; parts found for the previous controller's
    // curves would be wrong for these.
    targets.clear();
    if (controller) {
        for (const auto& clip : controller->Clips()) targets.emplace_back(clip->Curves().size());
    }
    ResetRuntime();
}

// Puts the parameters back to their defaults as well as the state, so triggers and bools set
// earlier are lost.
void Animator::ResetRuntime() {
    values.clear();
    current = {};
    next = {};
    transitioning = false;
    transitionElapsed = 0;
    transitionDuration = 0;
    if (!controller) return;
    for (const auto& p : controller->Parameters()) values.push_back(p.defaultValue);
    current.state = controller->DefaultState();
}

// ---- parameters ----------------------------------------------------------------------------

void Animator::Refuse(const std::string& key, const std::string& message) const {
    // The key holds the controller's id but not the object's name, so objects that share a
    // controller also share one warning for the same mistake.
    std::string id = controller ? controller->Id() : std::string("(none)");
    Log::WarningOnce("animator:" + id + ":" + key, "animator '" + id + "' on '" + Name() + "': " + message);
}

// Returns the parameter's index in values, or -1 after a warning if it is missing or of neither
// type a nor b. Callers that accept a single type pass it twice.
int Animator::Parameter(std::string_view name, const char* call, ParameterType a, ParameterType b) const {
    int index = controller ? controller->FindParameter(name) : -1;
    ParameterType type = index >= 0 ? controller->Parameters()[index].type : a;
    if (index >= 0 && (type == a || type == b)) return index;
    std::string n(name);
    if (!controller)
        Refuse(n, "no controller; " + std::string(call) + "(\"" + n + "\") ignored");
    else if (index < 0)
        Refuse(n, "no parameter '" + n + "'; " + call + " ignored");
    else
        Refuse(n + ":" + call,
               "parameter '" + n + "' is " + AnimatorController::TypeNameWithArticle(type) + "; " + call + " ignored");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, "SetTrigger", ParameterType::Trigger, ParameterType::Trigger);
    if (i >= 0) values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, "ResetTrigger", ParameterType::Trigger, ParameterType::Trigger);
    if (i >= 0) values[i] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Triggers are accepted too: setting one to false clears it just as ResetTrigger does.
    int i = Parameter(name, "SetBool", ParameterType::Bool, ParameterType::Trigger);
    if (i >= 0) values[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, "GetBool", ParameterType::Bool, ParameterType::Trigger);
    return i >= 0 && values[i] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, "SetFloat", ParameterType::Float, ParameterType::Float);
    if (i < 0) return;
    // A NaN would fail Greater, Less and Equals yet pass NotEqual, so the old value stays instead.
    if (!std::isfinite(value)) {
        Refuse(std::string(name) + ":nan", "SetFloat(\"" + std::string(name) +
                                               "\") was given a non-finite value; kept " + std::to_string(values[i]));
        return;
    }
    values[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, "GetFloat", ParameterType::Float, ParameterType::Float);
    return i >= 0 ? values[i] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, "SetInteger", ParameterType::Int, ParameterType::Int);
    // All parameters share one float array; whole numbers are exact in it up to 16,777,216 either
    // way from zero.
    if (i >= 0) values[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, "GetInteger", ParameterType::Int, ParameterType::Int);
    return i >= 0 ? static_cast<int>(values[i]) : 0;
}

bool Animator::HasParameter(std::string_view name) const { return controller && controller->HasParameter(name); }

// ---- states --------------------------------------------------------------------------------

bool Animator::HasState(std::string_view name) const { return controller && controller->HasState(name); }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int state = controller ? controller->FindState(stateName) : -1;
    if (state < 0) {
        Refuse("state:" + std::string(stateName), "no state '" + std::string(stateName) + "'; Play ignored");
        return;
    }
    // Negative and non-finite starts become 0; a start above 1 is kept.
    double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
    transitioning = false;
    next = {};
    // Play drops any cross-fade and jumps at once. With 0.5 on a state 2 seconds long, time starts
    // at 1; the fresh mark lets an event lying exactly there still fire.
    current = {state, t * controller->StateLength(state), true};
}

bool Animator::IsState(std::string_view name) const { return CurrentStateName() == name; }

const std::string& Animator::CurrentStateName() const {
    return controller && current.state >= 0 ? controller->States()[current.state].name : kNoName;
}

const std::string& Animator::NextStateName() const {
    return controller && transitioning ? controller->States()[next.state].name : kNoName;
}

float Animator::NormalizedTime() const {
    if (!controller || current.state < 0) return 0;
    // The running time isn't wrapped, so a looping state goes past 1: 3 seconds into a 2-second
    // loop gives 1.5.
    return static_cast<float>(current.time / controller->StateLength(current.state));
}

// ---- the state machine ---------------------------------------------------------------------

bool Animator::ConditionsHold(const Transition& t) const {
    using Mode = AnimatorController::ConditionMode;
    // Every condition must hold, and an empty list holds, so a transition with neither conditions
    // nor an exit time is taken as soon as it is looked at.
    for (const auto& c : t.conditions) {
        float v = values[c.parameter];
        bool holds = false;
        switch (c.mode) {
            case Mode::Trigger:
            case Mode::IsTrue:
                holds = v != 0;
                break;
            case Mode::IsFalse:
                holds = v == 0;
                break;
            case Mode::Greater:
                holds = v > c.threshold;
                break;
            case Mode::Less:
                holds = v < c.threshold;
                break;
            case Mode::Equals:
                holds = v == c.threshold;
                break;
            case Mode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// An exit time below 1 on a looping state counts in every loop once that loop's part reached it;
// otherwise it counts once the state's normalized time reached it.
bool Animator::ExitReached(const Transition& t, const Playback& p) const {
    if (!t.hasExitTime) return true;
    double n = p.time / controller->StateLength(p.state);
    bool loop = controller->States()[p.state].loop;
    // Leaves only the part of the present loop. With an exit time of 0.25, 2.1 becomes 0.1 and
    // waits, while 2.3 becomes 0.3 and passes. The tolerance makes 1.9999999 count as the start of
    // the third loop, not the end of the second.
    if (loop && t.exitTime < 1) n -= std::floor(n + kExitTolerance);
    return n + kExitTolerance >= t.exitTime;
}

bool Animator::MayTake(const Transition& t) const {
    // Without this, an any-state transition on a bool that stays true would restart its own target
    // again and again. A state's own transition to itself is not held back.
    return t.from != AnimatorController::kAnyState || t.to != current.state || t.canTransitionToSelf;
}

int Animator::PickTransition() const {
    const auto& all = controller->Transitions();
    // Any-state transitions come first, then those of the current state; within each list the
    // first that fits wins.
    for (const auto* list : {&controller->AnyStateTransitions(), &controller->TransitionsFrom(current.state)}) {
        for (int i : *list) {
            const Transition& t = all[i];
            if (MayTake(t) && ConditionsHold(t) && ExitReached(t, current)) return i;
        }
    }
    return -1;
}

// Finds the nearest exit still ahead whose conditions already hold, as the step time needed to get
// there and the state time it lies at. Infinity means there is none, which includes a state that
// stands still.
Animator::Exit Animator::NextExit() const {
    Exit best{std::numeric_limits<double>::infinity(), 0};
    double rate = Rate(current.state);
    if (rate <= 0) return best;
    double len = controller->StateLength(current.state);
    bool loop = controller->States()[current.state].loop;
    const auto& all = controller->Transitions();
    for (const auto* list : {&controller->AnyStateTransitions(), &controller->TransitionsFrom(current.state)}) {
        for (int i : *list) {
            const Transition& t = all[i];
            if (!t.hasExitTime || !MayTake(t) || !ConditionsHold(t)) continue;
            double at = t.exitTime * len;
            // Moves the exit into the present loop: for a length of 2, a time of 4.2 and an exit
            // time of 0.25, it lies at 0.5 + 4 = 4.5.
            if (loop && t.exitTime < 1) at += std::floor(current.time / len) * len;
            // An exit already behind was open to PickTransition earlier in the same pass, so only
            // those ahead matter here.
            if (at < current.time) continue;
            double seconds = (at - current.time) / rate;
            if (seconds < best.seconds) best = {seconds, at};
        }
    }
    return best;
}

void Animator::TakeTransition(int index) {
    const Transition& t = controller->Transitions()[index];
    // Uses up just the triggers this transition asked for in Trigger mode; one tested with IsTrue
    // stays set.
    for (const auto& c : t.conditions) {
        if (c.mode == AnimatorController::ConditionMode::Trigger) values[c.parameter] = 0;
    }
    if (t.duration <= 0) {
        ApplyPose(current);  // the pose the old state reached, for what the new one doesn't animate
        current = {t.to, 0, true};
        return;
    }
    transitioning = true;
    transitionElapsed = 0;
    transitionDuration = t.duration;
    next = {t.to, 0, true};
}

void Animator::FinishTransition() {
    // Leaves the old state's final pose on the parts that the new state doesn't animate.
    ApplyPose(current);
    // The new state keeps the time it gained during the cross-fade: after a fade of 0.2 seconds at
    // rate 1 it goes on from 0.2, not from 0.
    current = next;
    next = {};
    transitioning = false;
}

// Zero, negative and non-finite rates all give 0, so a state can stand still but never runs
// backwards. The animator's own speed isn't included, as Advance has already applied it to the
// step.
double Animator::Rate(int state) const {
    const auto& s = controller->States()[state];
    double rate = s.speed;
    if (s.speedParameter >= 0) rate *= values[s.speedParameter];
    return std::isfinite(rate) && rate > 0 ? rate : 0.0;
}

void Animator::MoveTo(Playback& p, double newTime) {
    const auto& s = controller->States()[p.state];
    // A state without a clip still gathers time, so its exit times work.
    if (const AnimationClip* clip = controller->ClipOf(p.state)) {
        // Must come before p.time changes, since the window runs from the old time to the new one.
        // Only a fresh playback includes its starting moment; later windows leave it out, so an
        // event on the border isn't met twice.
        clip->CollectEvents(p.time, newTime, p.fresh, s.loop, pending);
    }
    p.time = newTime;
    p.fresh = false;
}

void Animator::Advance(float step) {
    if (!running || !controller || current.state < 0) return;
    std::shared_ptr<const AnimatorController> keep = controller;  // an event may change the controller
    // A step of 0, or one made 0 by a negative speed, still goes through the loop once, so
    // transitions are taken and the pose is written.
    double remaining = std::isfinite(step) && std::isfinite(speed) ? std::max(0.0, double(step) * speed) : 0.0;
    pending.clear();
    int switches = 0;
    // Each pass either switches state or moves time on to the next exit, the end of a cross-fade
    // or the end of the step; the bound only guards against rounding.
    for (int pass = 0; pass < 4 * kMaxSwitchesPerFrame; ++pass) {
        // No transition is looked for during a cross-fade. Once the switch limit is reached the
        // rest of the step just plays, so states that lead straight into each other can't use up
        // the frame.
        if (!transitioning && switches < kMaxSwitchesPerFrame) {
            int t = PickTransition();
            if (t >= 0) {
                ++switches;
                TakeTransition(t);
                if (!running) break;  // the old state's last pose switched this object off
                // An instant switch starts the next pass before time moves, giving the new state's
                // own transitions their chance first. A cross-fade goes on below to spend time.
                if (!transitioning) continue;
            }
        }
        double slice = remaining;
        bool atExit = false;
        double exitTime = 0;
        if (transitioning) {
            // Stops at the end of the cross-fade: with 0.1 seconds left in the step and 0.04 in
            // the fade, this pass uses 0.04 and the other 0.06 is played by the new state alone.
            slice = std::min(slice, transitionDuration - transitionElapsed);
        } else if (switches < kMaxSwitchesPerFrame) {
            // An exit met within this slice (or a rounding hair short of it) cuts the slice there.
            Exit e = NextExit();
            // Where the state would stand after the whole slice; the next test lets it fall a hair
            // short of the exit and still count.
            double reach = current.time + slice * Rate(current.state);
            bool met =
                e.seconds <= slice || reach + kExitTolerance * controller->StateLength(current.state) >= e.stateTime;
            // With no exit, stateTime is 0 and met can come out true, so the finite test is what
            // rules that case out.
            if (std::isfinite(e.seconds) && met) {
                slice = std::min(slice, e.seconds);
                atExit = true;
                exitTime = e.stateTime;
            }
        }
        // Sets the exit time itself rather than a rounded sum, so the next pass sees the exit as
        // reached. From 0.9 with an exit at 1 and 0.25 seconds to go at rate 1, this pass stops at
        // 1 and leaves 0.15 for what follows.
        MoveTo(current, atExit ? exitTime : current.time + slice * Rate(current.state));
        if (transitioning) {
            // Both states run during a cross-fade, and both add their events to pending.
            MoveTo(next, next.time + slice * Rate(next.state));
            transitionElapsed += slice;
        }
        remaining = std::max(0.0, remaining - slice);
        if (transitioning && transitionElapsed >= transitionDuration) {
            FinishTransition();
            if (!running) break;
            continue;
        }
        // Goes round again even with no time left, so an exit met at the very end of the step is
        // taken in this frame.
        if (atExit) continue;
        if (remaining <= 0) break;
    }
    if (running) ApplyPose(current);
    // Written second, so it wins wherever both states drive the same value. The poses aren't mixed
    // by how far the cross-fade has come.
    if (running && transitioning) ApplyPose(next);
    // A clip that switches its own object off sends nothing that frame: no component is left awake
    // to hear it.
    Deliver();
}

// ---- pose and events -----------------------------------------------------------------------

Animator::Target* Animator::Resolve(int clipIndex, int curveIndex) {
    // Finds a curve's target once and remembers it. A failed search is remembered as well, until
    // the animator is next enabled, so a missing part isn't searched for every frame.
    const AnimationClip& clip = *controller->Clips()[clipIndex];
    const AnimationClip::Curve& curve = clip.Curves()[curveIndex];
    Target& t = targets[clipIndex][curveIndex];
    bool property = curve.channel == AnimationClip::Channel::Property;
    if (t.resolved) {
        if (!t.found) return nullptr;
        if (t.object.Alive() && (!property || t.component.Alive())) return &t;
        // The part was destroyed: look once more, a new one may stand in its place.
    }
    t = Target{};
    // Set before the search, so each early return below leaves the cell as looked for and not
    // found.
    t.resolved = true;
    std::string where = "clip '" + clip.Name() + "' animates '" + curve.path + "'";
    Transform* at = curve.path.empty() ? &transform() : transform().Find(curve.path);
    if (at == nullptr) {
        Refuse("path:" + clip.Name() + ":" + curve.path, where + ", which is not below it; that curve is skipped");
        return nullptr;
    }
    t.object = &at->gameObject();
    if (property) {
        t.binding = AnimationBindings::Find(curve.component, curve.property);
        Component* c = t.binding != nullptr ? t.binding->find(at->gameObject()) : nullptr;
        if (c == nullptr) {
            Refuse("prop:" + clip.Name() + ":" + curve.path + ":" + curve.component + "." + curve.property,
                   where + " for " + curve.component + "." + curve.property +
                       ", which that object lacks or nobody registered; that curve is skipped");
            return nullptr;
        }
        t.component = c;
    }
    t.found = true;
    return &t;
}

void Animator::ApplyPose(const Playback& p) {
    int clipIndex = controller->States()[p.state].clip;
    // A state without a clip leaves the tree as it is.
    if (clipIndex < 0) return;
    const AnimationClip& clip = *controller->Clips()[clipIndex];
    double local = clip.LocalTime(p.time, controller->States()[p.state].loop);
    const auto& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Target* t = Resolve(clipIndex, static_cast<int>(i));
        if (t == nullptr) continue;
        const AnimationClip::Curve& curve = curves[i];
        float v = AnimationClip::Sample(curve, local);
        if (!std::isfinite(v)) continue;
        Transform& tr = t->object->transform();
        // Read anew for every curve, because the curve before may have just moved another axis of
        // the same part; an older copy would undo that.
        Vec3 pos = tr.LocalPosition();
        Vec3 scale = tr.LocalScale();
        using Channel = AnimationClip::Channel;
        switch (curve.channel) {
            case Channel::PositionX:
                tr.SetLocalPosition({v, pos.y, pos.z});
                break;
            case Channel::PositionY:
                tr.SetLocalPosition({pos.x, v, pos.z});
                break;
            case Channel::PositionZ:
                tr.SetLocalPosition({pos.x, pos.y, v});
                break;
            case Channel::RotationZ:
                tr.SetLocalRotationZ(v);
                break;
            case Channel::ScaleX:
                tr.SetLocalScale({v, scale.y, scale.z});
                break;
            case Channel::ScaleY:
                tr.SetLocalScale({scale.x, v, scale.z});
                break;
            case Channel::Active:
                // A linear curve from 0 to 1 therefore switches the part on halfway between its
                // keys.
                t->object->SetActive(v >= 0.5f);
                break;
            case Channel::Property:
                // The binding's kind and the curve's have to agree, as each binding has only the
                // setter of its own kind and calling the empty one would throw; a mismatched curve
                // does nothing.
                if (t->binding->kind == AnimationBindings::Kind::Text && curve.IsText()) {
                    t->binding->setText(*t->component, AnimationClip::SampleText(curve, local));
                } else if (t->binding->kind == AnimationBindings::Kind::Number && !curve.IsText()) {
                    t->binding->setNumber(*t->component, v);
                }
                break;
        }
    }
}

void Animator::Deliver() {
    std::vector<const AnimationClip::Event*> events;
    // Emptied before any handler runs, so an Advance started from a handler can't change the list
    // being walked. The pointers lead into the controller's clips, which Advance keeps alive until
    // this returns.
    events.swap(pending);
    for (const AnimationClip::Event* e : events) {
        if (!running) break;  // a handler disabled this animator: it says nothing more
        // A handler may set off another animator's events; putting the outer one back lets it go
        // on reading its own arguments.
        const AnimationClip::Event* outer = gCurrentEvent;
        gCurrentEvent = e;
        Scene::SendAnimationEvent(gameObject(), e->function);
        gCurrentEvent = outer;
    }
}

const AnimationClip::Event* Animator::CurrentEvent() { return gCurrentEvent; }

// ---- lifetime ------------------------------------------------------------------------------

void Animator::OnEnable() {
    running = true;
    for (auto& clipTargets : targets) {
        for (Target& t : clipTargets) t = Target{};  // the tree may have changed while it was off
    }
}

void Animator::OnDisable() {
    running = false;
    // Unless the state is kept, the next enabling starts from the default state with default
    // parameters.
    if (!keepStateOnDisable) ResetRuntime();
}

// Tracking follows attachment, not enabling, which is why Advance tests running for itself.
void Animator::OnAttach() { AnimatorSystem::Track(*this); }

void Animator::OnDetach() { AnimatorSystem::Untrack(*this); }

}  // namespace engine
