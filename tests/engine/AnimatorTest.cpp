// Animators: the state machine (triggers, conditions, exit times, any-state transitions), clip
// events at every speed and frame length, curves on the object tree and on registered component
// properties, time modes, and the rig loader's errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationBindings.h"
#include "engine/Animator.h"
#include "engine/AnimatorLoader.h"
#include "engine/AnimatorSystem.h"
#include "engine/Animators.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Writes down every animation event its object hears, with the event's arguments.
class EventLog : public Component {
public:
    void OnAnimationEvent(std::string_view eventName) override {
        names.emplace_back(eventName);
        // The current event is only there while it is being delivered, so its arguments are copied
        // now; a pointer kept for later would not do.
        if (const AnimationClip::Event* e = Animator::CurrentEvent()) {
            texts.push_back(e->text);
            numbers.push_back(e->number);
        }
    }
    // Lets a test drop what was heard during its preparation and check only what follows.
    void Clear() {
        names.clear();
        texts.clear();
        numbers.clear();
    }
    // Joins the names with single spaces in the order heard, so one comparison checks which events
    // came, how often and in what order.
    std::string Joined() const {
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::vector<float> numbers;
};

// A stand-in for a renderer: a number and a text property that clips can drive.
class TestTint : public Component {
public:
    float alpha = 1;
    // Starts with a value no clip in these tests writes, so a curve that never reaches the setter
    // shows up.
    std::string sprite = "none";
};

// Loader errors become test failures but don't end the test. The result is null when no controller
// came out, which callers that go on to use the rig may want to assert first.
std::shared_ptr<const AnimatorController> Rig(const std::string& text) {
    AnimatorLoader::Result r = AnimatorLoader::Parse(text, "inline.toml");
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    return r.controllers.empty() ? nullptr : r.controllers.front();
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous setting is kept and put back in TearDown, so a test leaves the log as it
        // found it.
        wasQuiet = Log::Quiet();
        Log::SetQuiet(true);
        // The bare engine is given the animator system by hand;
        // StandardSystems_IncludeTheAnimators checks that a standard engine brings its own.
        engine.AddSystem<AnimatorSystem>();
    }
    void TearDown() override { Log::SetQuiet(wasQuiet); }

    // An object "Knight" with Body, Body/Head and Flag below it, playing the rig.
    Animator& Build(std::shared_ptr<const AnimatorController> rig) {
        // Every call loads a new scene and points animator, log and object at the new objects, so
        // a test that loops over cases starts each one with fresh state, parameters and event log.
        // Pointers from an earlier call must not be used after it.
        engine.LoadSceneNow(1, "animator", [&](Scene& s) {
            GameObject& root = s.CreateObject("Knight");
            GameObject& body = s.CreateObject("Body", &root);
            s.CreateObject("Head", &body);
            s.CreateObject("Flag", &root);
            // The parts are created before the animator, so the tree its curves address is already
            // whole.
            animator = &root.AddComponent<Animator>(rig);
            log = &root.AddComponent<EventLog>();
            object = &root;
        });
        return *animator;
    }
    // The path starts below the root, as in "Body/Head". The result is dereferenced unchecked, so
    // the part must exist.
    Transform& Part(const char* path) { return *object->transform().Find(path); }

    Engine engine{Engine::Bare{}};
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
    bool wasQuiet = false;
};

// ---- the state machine ---------------------------------------------------------------------

const char* kMachine = R"(
id = "machine"
default = "idle"
[parameters]
jump = "trigger"
hit = "trigger"
bump = "trigger"
Run = "bool"
Speed = "float"
Mode = "int"
[clips.second]
length = 1.0
[states.idle]
clip = "second"
loop = true
[states.run]
clip = "second"
loop = true
[states.jump]
clip = "second"
[states.fast]
loop = true
[states.two]
loop = true
[states.hit]
clip = "second"
[states.bumped]
clip = "second"
[[transitions]]
from = "*"
to = "hit"
when = ["hit"]
[[transitions]]
from = "*"
to = "bumped"
when = ["bump"]
to_self = true
[[transitions]]
from = "idle"
to = "run"
when = ["Run"]
[[transitions]]
from = "run"
to = "idle"
when = ["!Run"]
[[transitions]]
from = "idle"
to = "jump"
when = ["jump"]
[[transitions]]
from = "jump"
to = "idle"
exit_time = 1.0
[[transitions]]
from = "idle"
to = "fast"
when = ["Speed > 2"]
[[transitions]]
from = "fast"
to = "idle"
when = ["Speed < 1"]
[[transitions]]
from = "idle"
to = "two"
when = ["Mode == 2"]
[[transitions]]
from = "two"
to = "idle"
when = ["Mode != 2"]
[[transitions]]
from = "hit"
to = "idle"
exit_time = 1.0
[[transitions]]
from = "bumped"
to = "idle"
exit_time = 1.0
)";

// One step of a script played against the machine, 0.1 s per frame.
struct Op {
    // The kinds up to Frames act on the animator or let time pass; State, Latched and Normalized
    // only check it.
    enum Kind { Trigger, Reset, Bool, Float, Int, Frames, State, Latched, Normalized } kind;
    const char* name = "";
    // Carries the argument of every kind: a bool as 0 or 1, an int or a frame count as a whole
    // number, a float or a normalized time as it is.
    float value = 0;
};
Op Trig(const char* n) { return {Op::Trigger, n}; }
Op Reset(const char* n) { return {Op::Reset, n}; }
Op SetB(const char* n, bool v) { return {Op::Bool, n, v ? 1.0f : 0.0f}; }
Op SetF(const char* n, float v) { return {Op::Float, n, v}; }
Op SetI(const char* n, int v) { return {Op::Int, n, static_cast<float>(v)}; }
Op Frames(int n) { return {Op::Frames, "", static_cast<float>(n)}; }
Op In(const char* state) { return {Op::State, state}; }
// Reads a trigger or a bool through GetBool, so a script can see whether a trigger still waits to
// be used.
Op IsSet(const char* n, bool v) { return {Op::Latched, n, v ? 1.0f : 0.0f}; }
Op Norm(float v) { return {Op::Normalized, "", v}; }

struct Script {
    // Shown in the trace when a check of this script fails.
    const char* what;
    std::vector<Op> ops;
};

// Plays each script on a fresh animator that has settled in "idle", so the scripts don't depend on
// each other's order.
TEST_F(AnimatorTest, StateMachine_FollowsParametersTriggersAndExitTimes) {
    // A transition taken in a frame still lets the new state play that frame: after Trig("jump")
    // nine frames give 0.9, and the tenth reaches the exit time at 1.0. Several transitions can
    // follow in one frame too. With "jump" latched in "run", which has no way to "jump", clearing
    // Run leads through "idle" into "jump" within a single frame.
    const Script scripts[] = {
        {"a bool switches in the frame it is set, and back",
         {SetB("Run", true), Frames(1), In("run"), SetB("Run", false), Frames(1), In("idle")}},
        {"a trigger latches until a transition uses it",
         {SetB("Run", true), Frames(1), Trig("jump"), Frames(5), In("run"), IsSet("jump", true), SetB("Run", false),
          Frames(1), In("jump"), IsSet("jump", false)}},
        {"a reset trigger is forgotten",
         {SetB("Run", true), Frames(1), Trig("jump"), Reset("jump"), SetB("Run", false), Frames(3), In("idle")}},
        {"SetBool on a trigger sets it",
         {SetB("jump", true), IsSet("jump", true), Frames(1), In("jump"), IsSet("jump", false)}},
        {"SetBool false on a trigger clears it",
         {SetB("Run", true), Frames(1), SetB("jump", true), SetB("jump", false), SetB("Run", false), Frames(2),
          In("idle")}},
        {"float conditions are strict comparisons",
         {SetF("Speed", 2), Frames(1), In("idle"), SetF("Speed", 2.5f), Frames(1), In("fast"), SetF("Speed", 1),
          Frames(1), In("fast"), SetF("Speed", 0.5f), Frames(1), In("idle")}},
        {"int conditions compare for equality",
         {SetI("Mode", 1), Frames(1), In("idle"), SetI("Mode", 2), Frames(3), In("two"), SetI("Mode", 3), Frames(1),
          In("idle")}},
        {"an exit time waits for the clip's end",
         {Trig("jump"), Frames(9), In("jump"), Norm(0.9f), Frames(1), In("idle")}},
        {"an any-state transition leaves every state",
         {Trig("hit"), Frames(1), In("hit"), Frames(10), In("idle"), SetB("Run", true), Frames(1), In("run"),
          Trig("hit"), Frames(1), In("hit")}},
        {"an any-state transition doesn't restart its own state",
         {Trig("hit"), Frames(3), Norm(0.3f), Trig("hit"), Frames(1), In("hit"), Norm(0.4f), IsSet("hit", true)}},
        {"to_self lets it restart its own state",
         {Trig("bump"), Frames(3), Norm(0.3f), Trig("bump"), Frames(1), In("bumped"), Norm(0.1f)}},
    };
    auto rig = Rig(kMachine);
    ASSERT_NE(rig, nullptr);
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.what);
        // The rig is shared by all the scripts, while state and parameters belong to the animator
        // built here.
        Animator& a = Build(rig);
        // One frame without input shows that the machine rests in its default state before the
        // script touches it.
        engine.Step(0.1f);
        ASSERT_TRUE(a.IsState("idle"));
        int step = 0;
        for (const Op& op : script.ops) {
            // Numbers the steps from 0, so a failure names the exact operation in the script's
            // list.
            SCOPED_TRACE("op " + std::to_string(step++));
            switch (op.kind) {
                case Op::Trigger:
                    a.SetTrigger(op.name);
                    break;
                case Op::Reset:
                    a.ResetTrigger(op.name);
                    break;
                case Op::Bool:
                    a.SetBool(op.name, op.value != 0);
                    break;
                case Op::Float:
                    a.SetFloat(op.name, op.value);
                    break;
                case Op::Int:
                    a.SetInteger(op.name, static_cast<int>(op.value));
                    break;
                case Op::Frames:
                    engine.Run(static_cast<int>(op.value), 0.1f);
                    break;
                case Op::State:
                    EXPECT_EQ(a.CurrentStateName(), op.name);
                    break;
                case Op::Latched:
                    EXPECT_EQ(a.GetBool(op.name), op.value != 0);
                    break;
                case Op::Normalized:
                    // The tolerance covers the rounding that builds up when 0.1f is added frame
                    // after frame.
                    EXPECT_NEAR(a.NormalizedTime(), op.value, 1e-4);
                    break;
            }
        }
    }
}

// Misuse of the animator's setters must cost one warning for each name and leave the machine as it
// was, even when game code repeats the call every frame.
TEST_F(AnimatorTest, UnknownNames_AreLoggedOncePerNameAndIgnored) {
    std::vector<std::string> warnings;
    // Listeners hear messages even while the log is quiet, which this test relies on. The lambda
    // refers to a local vector, so the listener has to be removed before the test returns.
    int listener = Log::AddListener([&](LogKind, std::string_view m, std::string_view) { warnings.emplace_back(m); });
    Animator& a = Build(Rig(kMachine));
    a.SetTrigger("nosuchthing");
    a.SetTrigger("nosuchthing");
    // The third call with this name, through another setter; the expected count of 1 shows that
    // the warning is tied to the name and not to the function called.
    a.SetBool("nosuchthing", true);
    a.SetFloat("Run", 3);  // a bool: the wrong kind of call
    a.SetFloat("Run", 3);
    a.Play("nowhere");
    engine.Run(3, 0.1f);
    Log::RemoveListener(listener);
    // Counts the messages that contain the part, not how often it occurs within one message.
    auto count = [&](const std::string& part) {
        int n = 0;
        for (const std::string& w : warnings) n += w.find(part) != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count("'nosuchthing'"), 1);
    EXPECT_EQ(count("'Run' is a bool"), 1);
    EXPECT_EQ(count("'nowhere'"), 1);
    EXPECT_TRUE(a.IsState("idle"));
    // The SetFloat calls on a bool must not have been converted into true.
    EXPECT_FALSE(a.GetBool("Run"));
}

// Runs the same steps with keepStateOnDisable off and on; state and parameters must share one
// fate.
TEST_F(AnimatorTest, DisablingStartsOverUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator& a = Build(Rig(kMachine));
        a.keepStateOnDisable = keep;
        a.SetBool("Run", true);
        engine.Run(3, 0.1f);
        ASSERT_TRUE(a.IsState("run"));
        // No frame passes between the two calls, so the reset has to come from disabling and
        // enabling, not from a later update.
        object->SetActive(false);
        object->SetActive(true);
        // Comparing with keep covers both runs: without it the machine is back in "idle" and Run
        // is false, with it "run" and true survive.
        EXPECT_EQ(a.IsState("run"), keep);
        EXPECT_EQ(a.GetBool("Run"), keep);
    }
}

// The settings travel with a copy (controller, speed, update mode), but the running state and the
// parameter values do not.
TEST_F(AnimatorTest, CopyOfALiveObject_PlaysTheSameRigFromItsDefaultState) {
    Animator& a = Build(Rig(kMachine));
    a.speed = 0.5f;
    a.updateMode = Animator::UpdateMode::Unscaled;
    a.SetBool("Run", true);
    // Brings the original into "run", so a copy that took over its state would be noticed.
    engine.Run(2, 0.1f);
    GameObject& copy = engine.ActiveScene()->Instantiate(*object);
    Animator* b = copy.GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Controller(), a.Controller());
    EXPECT_EQ(b->speed, 0.5f);
    EXPECT_EQ(b->updateMode, Animator::UpdateMode::Unscaled);
    // Checked before the copy has had a frame: the default state is there at once.
    EXPECT_TRUE(b->IsState("idle"));
    EXPECT_FALSE(b->GetBool("Run"));
    engine.Run(1, 0.1f);
    EXPECT_TRUE(b->IsState("idle"));  // its curves and parts are its own copy's
}

// ---- events --------------------------------------------------------------------------------

const char* kTicker = R"(
id = "ticker"
default = "loop"
[parameters]
once = "trigger"
[clips.beat]
length = 1.0
[[clips.beat.events]]
time = 0.0
function = "S"
[[clips.beat.events]]
time = 0.5
function = "M"
[[clips.beat.events]]
time = 1.0
function = "E"
[clips.shot]
length = 1.0
[[clips.shot.events]]
time = 0.0
function = "B"
[[clips.shot.events]]
time = 1.0
function = "L"
[states.loop]
clip = "beat"
loop = true
[states.once]
clip = "shot"
)";

// One way to cut the same stretch of time into frames; step is in seconds and speed multiplies it.
struct Pace {
    const char* what;
    float speed;
    float step;
    int frames;
};

// The event count must follow from the time played and not from the frame length, even when one
// frame holds many loops.
TEST_F(AnimatorTest, LoopEvents_FireOncePerPassInTimeOrder) {
    // Events at 0, 0.5 and 1 of a one-second loop: "S M E S M E ...", whatever the frame length.
    struct Case {
        Pace pace;
        // In 2.5 s the loop passes S at 0, M, E and S at 1, M, E and S at 2, and M at 2.5, which
        // makes 8. One half-second frame at speed 30 is 15 s: 15 passes of 3 events and the S that
        // opens the next pass, 46.
        std::size_t expected;
    };
    const Case cases[] = {
        {{"speed 1, 60 frames a second, 2.5 s", 1, 1.0f / 60, 150}, 8},
        {{"speed 30, 60 frames a second, 2.5 s", 30, 1.0f / 60, 5}, 8},
        {{"speed 1, half-second frames, 2.5 s", 1, 0.5f, 5}, 8},
        {{"speed 30, one half-second frame: 15 loops", 30, 0.5f, 1}, 46},
    };
    auto rig = Rig(kTicker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pace.what);
        Animator& a = Build(rig);
        a.speed = c.pace.speed;
        engine.Run(c.pace.frames, c.pace.step);
        // Asserted before the loop, so a wrong count prints the whole sequence once and not one
        // failure for each event.
        ASSERT_EQ(log->names.size(), c.expected) << log->Joined();
        for (std::size_t i = 0; i < log->names.size(); ++i) {
            // At a loop's seam E of the ending pass must come before S of the new one, although
            // both fall on the same instant.
            ASSERT_EQ(log->names[i], std::string(1, "SME"[i % 3])) << "event " << i << " of " << log->Joined();
        }
    }
}

// Each pace runs far past the one-second clip, so an event that fired again while the last pose is
// held would show up in the log.
TEST_F(AnimatorTest, OneShotEvents_FireOnceIncludingTheLastFrame_ThenNeverWhileItHolds) {
    const Pace paces[] = {
        {"speed 1, 60 frames a second", 1, 1.0f / 60, 240},
        {"speed 30, 60 frames a second", 30, 1.0f / 60, 240},
        {"speed 1, half-second frames", 1, 0.5f, 8},
        {"speed 30, half-second frames", 30, 0.5f, 8},
    };
    auto rig = Rig(kTicker);
    for (const Pace& p : paces) {
        SCOPED_TRACE(p.what);
        Animator& a = Build(rig);
        a.speed = p.speed;
        // Called before the first frame, so the default state's S at time 0 is never heard and the
        // log holds the shot's events alone.
        a.Play("once");
        engine.Run(p.frames, p.step);
        EXPECT_EQ(log->Joined(), "B L");
        // "once" has neither a loop nor a way out, so the machine stays there after the clip has
        // ended.
        EXPECT_TRUE(a.IsState("once"));
    }
    // The last frame's event comes in the very frame the state reaches its end.
    Animator& a = Build(rig);
    a.Play("once");
    // Nine frames reach 0.9, short of the event at 1.0; the single frame after them lands on it.
    engine.Run(9, 0.1f);
    EXPECT_EQ(log->Joined(), "B");
    engine.Run(1, 0.1f);
    EXPECT_EQ(log->Joined(), "B L");
}

const char* kRelay = R"(
id = "relay"
default = "a"
[clips.ca]
length = 1.0
[[clips.ca.events]]
time = 0.25
function = "a1"
[[clips.ca.events]]
time = 0.75
function = "a2"
[clips.cb]
length = 1.0
[[clips.cb.events]]
time = 0.0
function = "b0"
[[clips.cb.events]]
time = 0.25
function = "b1"
[[clips.cb.events]]
time = 0.75
function = "b2"
[states.a]
clip = "ca"
loop = true
[states.b]
clip = "cb"
loop = true
[[transitions]]
from = "a"
to = "b"
exit_time = 0.5
)";

// However time is cut, the frame's remainder after a switch goes to the new state. In the
// one-second frame "a" uses 0.5 s and sends a1 at 0.25, then "b" plays the other 0.5 s and sends
// b0 and b1. a2 and b2, both at 0.75, are out of reach.
TEST_F(AnimatorTest, AStateLeftMidFrame_FiresNothingPastTheSwitch) {
    // One second of animator time: "a" plays to its exit at 0.5, then "b" plays 0.5 s.
    const Pace paces[] = {
        {"one one-second frame", 1, 1.0f, 1},
        {"speed 30, two frames", 30, 1.0f / 60, 2},
        {"speed 1, 60 frames", 1, 1.0f / 60, 60},
    };
    auto rig = Rig(kRelay);
    for (const Pace& p : paces) {
        SCOPED_TRACE(p.what);
        Animator& a = Build(rig);
        // At speed 30 a frame of 1/60 s is worth 0.5 s, so two of them make the same second as the
        // other paces.
        a.speed = p.speed;
        engine.Run(p.frames, p.step);
        EXPECT_EQ(log->Joined(), "a1 b0 b1");
        EXPECT_TRUE(a.IsState("b"));
        // The time is that of "b", counted from the switch: 1.0 - 0.5 = 0.5.
        EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-4);
    }
}

// During a cross-fade the old state stays the current one and the new one is the next; they change
// places only when the fade is over.
TEST_F(AnimatorTest, CrossFade_RunsBothStatesAndKeepsTheSourceCurrentUntilItEnds) {
    std::string text = kRelay;
    // The line falls into the last [[transitions]] table because the relay's text ends inside it;
    // a table added after that one would catch the line instead.
    text += "duration = 0.5\n";  // the relay's only transition becomes a half-second cross-fade
    Animator& a = Build(Rig(text));
    engine.Run(6, 0.1f);  // 0.6: the cross-fade began at 0.5
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.CurrentStateName(), "a");
    EXPECT_EQ(a.NextStateName(), "b");
    engine.Run(4, 0.1f);  // 1.0: it ends
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_EQ(a.CurrentStateName(), "b");
    // "b" has been playing since the fade began at 0.5, so it stands at 0.5 and not at 0 when it
    // becomes current.
    EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-4);
    // Both states' events: b starts at a's 0.5, so a's 0.75 and b's 0.25 fall in the same frame.
    EXPECT_EQ(log->Joined(), "a1 b0 a2 b1");
}

// The text and the number written in the rig must be readable through Animator::CurrentEvent while
// the handler runs.
TEST_F(AnimatorTest, EventArguments_ReachTheHandler) {
    auto rig = AnimatorLoader::Parse(R"(
id = "args"
default = "s"
[clips.c]
length = 1.0
[[clips.c.events]]
time = 0.5
function = "Shout"
string = "left"
float = 2.5
[states.s]
clip = "c"
)",
                                     "args.toml");
    ASSERT_TRUE(rig.Ok());
    Build(rig.controllers.front());
    // 0.6 s, just past the event at 0.5.
    engine.Run(6, 0.1f);
    ASSERT_EQ(log->Joined(), "Shout");
    EXPECT_EQ(log->texts.front(), "left");
    EXPECT_FLOAT_EQ(log->numbers.front(), 2.5f);
    // Once delivery is over there is no current event, so code outside a handler can't read stale
    // arguments.
    EXPECT_EQ(Animator::CurrentEvent(), nullptr);
}

// ---- time and pose -------------------------------------------------------------------------

const char* kSlide = R"(
id = "slide"
default = "move"
[parameters]
Pace = { type = "float", default = 1.0 }
[clips.move]
length = 1.0
[[clips.move.curves]]
property = "position.x"
keys = [[0.0, 0.0], [1.0, 1.0]]
[[clips.move.events]]
time = 0.5
function = "Half"
[states.move]
clip = "move"
speed = 2.0
speed_parameter = "Pace"
)";

// All the factors differ from 1, so leaving any one of them out changes the result.
TEST_F(AnimatorTest, Rate_IsStepTimesSpeedTimesStateSpeedTimesItsParameter) {
    Animator& a = Build(Rig(kSlide));
    a.speed = 0.5f;
    // Replaces the parameter's default of 1.0, which would hide a parameter that isn't applied.
    a.SetFloat("Pace", 0.25f);
    engine.Run(2, 0.1f);  // 0.2 × 0.5 × 2 × 0.25
    EXPECT_NEAR(a.NormalizedTime(), 0.05, 1e-5);
    // The clip moves x from 0 to 1 over its one second, so the position equals the normalized time
    // and shows that the pose follows the same clock. The curve names no path and so drives the
    // animator's own object.
    EXPECT_NEAR(object->transform().LocalPosition().x, 0.05, 1e-5);
}

// Two animators share a rig and a scene and differ only in update mode. The scene is made by hand,
// since Build makes just one animator.
TEST_F(AnimatorTest, UnscaledAnimators_RunWhileTheGameIsPaused) {
    auto rig = Rig(kSlide);
    Animator* scaled = nullptr;
    Animator* unscaled = nullptr;
    engine.LoadSceneNow(1, "pause", [&](Scene& s) {
        scaled = &s.CreateObject("scaled").AddComponent<Animator>(rig);
        unscaled = &s.CreateObject("unscaled").AddComponent<Animator>(rig);
        unscaled->updateMode = Animator::UpdateMode::Unscaled;
    });
    Time::SetTimeScale(0);
    engine.Step(0.1f);
    // The times are taken after a first paused frame, and later checks use the difference from
    // them, so whatever that first frame adds doesn't matter.
    float scaledAt = scaled->NormalizedTime();
    float unscaledAt = unscaled->NormalizedTime();
    engine.Run(2, 0.1f);
    // Exact equality is meant: a paused animator adds no time at all, so there is no rounding to
    // allow for.
    EXPECT_EQ(scaled->NormalizedTime(), scaledAt);
    EXPECT_NEAR(unscaled->NormalizedTime() - unscaledAt, 0.4, 1e-5);  // 0.2 s at state speed 2
    // The pose must move as well, not just the clock.
    EXPECT_NEAR(unscaled->transform().LocalPosition().x, unscaled->NormalizedTime(), 1e-5);
}

// Play with a start time takes effect at once for the clock, and the next frames must pose the
// object there even when no time passes.
TEST_F(AnimatorTest, PlayAtANormalizedTime_PosesThereEvenAtSpeedZero) {
    struct Case {
        const char* what;
        float speed;
        float playAt;
        float expectedAfterTwoFrames;  // 0.1 s frames, state speed 2
        // Two frames add 0.1 × 2 × 2 = 0.4 at speed 1. From 0.25 that reaches 0.65 and crosses the
        // event at 0.5; from 1.5 the event already lies behind. At speed 0 the event is sent only
        // when play starts exactly on it, and the second frame doesn't repeat it.
        const char* events;
    };
    const Case cases[] = {
        {"speed 0 holds the pose it was played at", 0, 0.25f, 0.25f, ""},
        {"speed 0 at an event's time sends it once", 0, 0.5f, 0.5f, "Half"},
        {"speed 1 runs on from there", 1, 0.25f, 0.65f, "Half"},
        {"past the end holds the last pose", 1, 1.5f, 1.9f, ""},
    };
    auto rig = Rig(kSlide);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& a = Build(rig);
        // Play has to work on an animator that is already running, not just on a new one; the log
        // is then cleared so only events after Play count.
        engine.Step(0.1f);
        log->Clear();
        a.speed = c.speed;
        a.Play("move", c.playAt);
        // Read before the next frame: Play sets the time itself and doesn't leave it to the
        // update.
        EXPECT_NEAR(a.NormalizedTime(), c.playAt, 1e-5);
        engine.Run(2, 0.1f);
        EXPECT_NEAR(a.NormalizedTime(), c.expectedAfterTwoFrames, 1e-5);
        // The time of a state that doesn't loop goes on past 1, to 1.9 here, while its pose stays
        // at the last key; hence the limit.
        EXPECT_NEAR(object->transform().LocalPosition().x, std::min(c.expectedAfterTwoFrames, 1.0f), 1e-5);
        EXPECT_EQ(log->Joined(), c.events);
    }
}

// The whole part counts the finished loops and the fraction is the place in the current one, so
// 2.5 is halfway through the third pass.
TEST_F(AnimatorTest, LoopsCountInTheNormalizedTime) {
    Animator& a = Build(Rig(kTicker));
    engine.Run(25, 0.1f);
    EXPECT_NEAR(a.NormalizedTime(), 2.5, 1e-4);
}

// Plays the sample rig through idle, walk and attack and checks position, rotation, scale and
// activation on the child parts. The numbers come from the rig file, so a change there has to be
// matched here.
TEST_F(AnimatorTest, Curves_MoveTurnScaleAndShowTheChildParts) {
    auto loaded = AnimatorLoader::Parse(
        [] {
            // The path is relative, so the tests have to be started in the folder that holds
            // "tests".
            std::ifstream in("tests/data/rigs/test_rig.toml");
            return std::string(std::istreambuf_iterator<char>(in), {});
        }(),
        "test_rig.toml");
    ASSERT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    Animator& a = Build(loaded.controllers.front());
    engine.Run(5, 0.05f);  // idle at 0.25: the body halfway up its bob
    EXPECT_NEAR(Part("Body").LocalPosition().y, 0.05, 1e-5);

    a.SetBool("Run", true);
    engine.Run(3, 0.05f);  // 0.1 s cross-fade over, walk at 0.15: the walk's pose is laid over
    EXPECT_TRUE(a.IsState("walk"));
    // x runs from -0.2 to 0.2 in 0.25 s, so at 0.15 it is -0.2 + 0.24 = 0.04. Walk's time counts
    // from the start of the cross-fade: the 0.1 s of the fade are part of the 0.15.
    EXPECT_NEAR(Part("Body").LocalPosition().x, -0.2 + 0.4 * 0.15 / 0.25, 1e-4);
    EXPECT_EQ(Part("Body/Head").LocalRotationZ(), 0.0f);  // stepped: holds until 0.25
    // Walk reaches 0.25 exactly; a stepped key takes hold at its own time, so the head already
    // shows the new angle.
    engine.Run(2, 0.05f);
    EXPECT_EQ(Part("Body/Head").LocalRotationZ(), 10.0f);
    EXPECT_EQ(log->Joined(), "PlayStep");
    EXPECT_EQ(log->texts.back(), "left");

    a.SetBool("Run", false);
    // 0.2 s is longer than the fade back to idle, and the attack must start from a settled state.
    engine.Run(4, 0.05f);
    ASSERT_TRUE(a.IsState("idle"));
    // Drops the walk's PlayStep, so the final comparison lists the attack's events alone.
    log->Clear();
    a.SetTrigger("attack");
    engine.Run(1, 0.05f);
    // 0.05 s into the attack the flag is still down, which makes its appearance below a real
    // change.
    EXPECT_FALSE(Part("Flag").gameObject().ActiveSelf());
    engine.Run(6, 0.05f);  // 0.35 into the attack
    EXPECT_TRUE(Part("Flag").gameObject().ActiveSelf());
    // The scale falls from 1.2 to 1.0 over 0.3 s; 0.05 s into that fall it is 1.2 - 0.033 = 1.167.
    EXPECT_NEAR(Part("Body").LocalScale().x, 1.2 - 0.2 * 0.05 / 0.3, 1e-4);
    engine.Run(6, 0.05f);  // past its end: back to idle, the flag down again
    EXPECT_TRUE(a.IsState("idle"));
    EXPECT_FALSE(Part("Flag").gameObject().ActiveSelf());
    EXPECT_EQ(log->Joined(), "PlayAttackSound AttackDamage EndAttack");
    // Index 1 is AttackDamage, the second event heard; names and numbers line up because each
    // delivery adds to both.
    EXPECT_FLOAT_EQ(log->numbers[1], 2.5f);
}

// Clips reach a component's fields only through setters registered under its name, one kind for
// numbers and one for texts.
TEST_F(AnimatorTest, ComponentProperties_AreDrivenThroughTheirRegisteredSetters) {
    // Must come before the rig is parsed: the loader reports a component property nobody has
    // registered as an error.
    AnimationBindings::Register<TestTint>("TestTint", "alpha", [](TestTint& t, float v) { t.alpha = v; });
    AnimationBindings::RegisterText<TestTint>("TestTint", "sprite",
                                              [](TestTint& t, std::string_view v) { t.sprite = std::string(v); });
    auto rig = Rig(R"(
id = "tint"
default = "fade"
[clips.fade]
length = 1.0
[[clips.fade.curves]]
path = "Body/Head"
component = "TestTint"
property = "alpha"
keys = [[0.0, 1.0], [1.0, 0.0]]
[[clips.fade.curves]]
path = "Body/Head"
component = "TestTint"
property = "sprite"
keys = [[0.0, "open"], [0.5, "shut"]]
[[clips.fade.curves]]
path = "Flag"
component = "TestTint"
property = "alpha"
keys = [[0.0, 0.5]]
[states.fade]
clip = "fade"
)");
    ASSERT_NE(rig, nullptr);
    Build(rig);
    // Added after the animator but before the first frame; the curves must still find it.
    TestTint& tint = Part("Body/Head").gameObject().AddComponent<TestTint>();
    engine.Run(4, 0.1f);
    // Halfway between keys a number is blended: 1 - 0.4 = 0.6 after 0.4 s.
    EXPECT_NEAR(tint.alpha, 0.6, 1e-5);
    // A text can't be blended, so it holds until the next key at 0.5; at 0.6 below it has changed.
    EXPECT_EQ(tint.sprite, "open");
    engine.Run(2, 0.1f);
    EXPECT_EQ(tint.sprite, "shut");
    // "Flag" has no TestTint: that curve is skipped, the others go on.
    EXPECT_EQ(Part("Flag").gameObject().GetComponent<TestTint>(), nullptr);
}

TEST_F(AnimatorTest, StandardSystems_IncludeTheAnimators) {
    // Made without the Bare argument, unlike the fixture's engine.
    Engine standard;
    EXPECT_NE(standard.GetSystem<AnimatorSystem>(), nullptr);
}

// ---- the loader ----------------------------------------------------------------------------

// A whole rig of nine lines; each case adds lines from line 10 on.
const char* kBase = R"(id = "t"
default = "idle"
[parameters]
go = "trigger"
Speed = "float"
[clips.c]
length = 1.0
[states.idle]
clip = "c"
)";

// Each case spoils the small valid rig in one way and expects the first error to name the file,
// the line and the mistake.
TEST_F(AnimatorTest, Loader_ReportsEachMistakeWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        // Usually the line of the faulty value. A missing key has no line of its own and is
        // reported at the header of its table, as for an event without a function.
        int line;
        // Part of the message only, so its wording can change around these words.
        const char* message;
    };
    const std::string base = kBase;
    const Case cases[] = {
        {"bad TOML", base + "loop = \n", 10, ""},
        {"an unknown key", base + "colour = 1\n", 10, "unknown key 'colour' in state 'idle'"},
        {"a wrong type", base + "loop = \"yes\"\n", 10, "'loop' of state 'idle' must be true or false"},
        {"a negative speed", base + "speed = -1\n", 10, "'speed' of state 'idle' must be a number of at least 0"},
        {"a speed parameter that isn't a float", base + "speed_parameter = \"go\"\n", 10, "not a float parameter"},
        {"a missing clip", base + "[states.b]\nclip = \"nope\"\n", 11, "clip 'nope', which is not in [clips]"},
        {"a transition to nowhere", base + "[[transitions]]\nfrom = \"idle\"\nto = \"nowhere\"\nwhen = [\"go\"]\n", 12,
         "state 'nowhere'"},
        {"a transition from nowhere", base + "[[transitions]]\nfrom = \"void\"\nto = \"idle\"\nwhen = [\"go\"]\n", 11,
         "state 'void'"},
        {"an unknown parameter", base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nwhen = [\"jump\"]\n", 13,
         "parameter 'jump'"},
        {"a float compared for equality",
         base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nwhen = [\"Speed == 1\"]\n", 13, "compared"},
        {"a negated trigger", base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nwhen = [\"!go\"]\n", 13,
         "is a trigger"},
        {"a comparison without a number",
         base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nwhen = [\"Speed > fast\"]\n", 13, "with a number"},
        {"a transition that would fire every frame", base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\n", 10,
         "needs a 'when' list or an 'exit_time'"},
        {"a negative duration",
         base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nexit_time = 1\nduration = -0.5\n", 14, "'duration'"},
        {"to_self on a transition from one state",
         base + "[[transitions]]\nfrom = \"idle\"\nto = \"idle\"\nexit_time = 1\nto_self = true\n", 14, "'to_self'"},
        {"an event past the clip's end", base + "[[clips.c.events]]\ntime = 1.5\nfunction = \"Late\"\n", 11,
         "past the clip's end"},
        {"an event without a function", base + "[[clips.c.events]]\ntime = 0.5\n", 10, "needs 'function'"},
        {"a key outside the clip",
         base + "[[clips.c.curves]]\nproperty = \"position.x\"\nkeys = [[0.0, 0.0],\n  [1.5, 1.0]]\n", 13,
         "outside the clip"},
        {"keys out of order",
         base + "[[clips.c.curves]]\nproperty = \"position.x\"\nkeys = [[0.5, 0.0],\n  [0.2, 1.0]]\n", 13, "increase"},
        {"an unknown property", base + "[[clips.c.curves]]\nproperty = \"wobble\"\nkeys = [[0.0, 0.0]]\n", 11,
         "unknown property 'wobble'"},
        {"an unregistered component property",
         base + "[[clips.c.curves]]\ncomponent = \"Nobody\"\nproperty = \"alpha\"\nkeys = [[0.0, 0.0]]\n", 12,
         "Nobody.alpha"},
        {"text on a number curve", base + "[[clips.c.curves]]\nproperty = \"scale.x\"\nkeys = [[0.0, \"big\"]]\n", 12,
         "must be a number"},
        {"linear activation",
         base + "[[clips.c.curves]]\nproperty = \"active\"\ninterpolation = \"linear\"\nkeys = [[0.0, true]]\n", 12,
         "only steps"},
        {"a curve without keys", base + "[[clips.c.curves]]\nproperty = \"active\"\n", 10, "needs 'keys'"},
        {"a zero-length clip", base + "[clips.d]\nlength = 0\n", 11, "at least 0.001"},
        {"a trigger with a default", base + "[parameters.x]\ntype = \"trigger\"\ndefault = true\n", 12, "no default"},
        {"an unknown parameter type", base + "[parameters.x]\ntype = \"colour\"\n", 10, "unknown type 'colour'"},
        {"an unknown default state", std::string(kBase).replace(9, 16, "default = \"fly\" "), 2, "default state 'fly'"},
        {"a missing id", std::string(kBase).replace(0, 8, "#       "), 1, "needs 'id'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatorLoader::Result r = AnimatorLoader::Parse(c.text, "snip.toml");
        // Has to end the test when there is no error, because front() of an empty list below is
        // undefined.
        ASSERT_FALSE(r.Ok()) << c.text;
        // One mistake is enough to withhold the whole rig; a half-read one is never handed out.
        EXPECT_TRUE(r.controllers.empty());
        // Only the first error is checked, so a mistake may bring further messages after it.
        const std::string& first = r.errors.front();
        std::string where = "snip.toml:" + std::to_string(c.line) + ": ";
        EXPECT_EQ(first.substr(0, where.size()), where) << first;
        EXPECT_NE(first.find(c.message), std::string::npos) << first;
    }
    // Shows that the base has no mistake of its own and that the failures above come from the
    // changes.
    EXPECT_TRUE(AnimatorLoader::Parse(kBase, "snip.toml").Ok());
}

TEST_F(AnimatorTest, LoadingFiles_RegistersWholeRigsOnlyAndNeverCrashes) {
    // The registry is shared by the whole program; it is emptied here and again at the end, so
    // rigs don't leak between tests.
    Animators::Clear();
    AnimatorLoader::Result all = AnimatorLoader::LoadAll("tests/data/rigs");  // the engine's own sample, not the game's rigs
    EXPECT_TRUE(all.Ok()) << (all.errors.empty() ? "" : all.errors.front());
    ASSERT_TRUE(Animators::Has("test_rig"));
    const AnimatorController* rig = Animators::Get("test_rig").get();
    EXPECT_TRUE(rig->HasState("walk"));
    EXPECT_TRUE(rig->HasParameter("WalkSpeed"));
    // The names of all the clips' events come back in alphabetical order, not in the order they
    // are played.
    EXPECT_EQ(rig->EventNames(),
              (std::vector<std::string>{"AttackDamage", "EndAttack", "PlayAttackSound", "PlayStep"}));
    // An animator made by rig id.
    Animator* byId = nullptr;
    // Works by name only because LoadAll has registered the rig above.
    engine.LoadSceneNow(1, "byid", [&](Scene& s) { byId = &s.CreateObject("k").AddComponent<Animator>("test_rig"); });
    EXPECT_TRUE(byId->IsState("idle"));

    std::filesystem::path dir = std::filesystem::temp_directory_path() / "kivalor_animator_test";
    // Clears what an earlier run left behind if it stopped at a failed assertion before its own
    // clean-up.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the file is completely
    // written before LoadAll reads it. The prefixes a, b and c give the files a fixed order by
    // name, on which the order of the errors below rests.
    std::ofstream(dir / "a_good.toml") << "id = \"twin\"\ndefault = \"s\"\n[states.s]\n";
    std::ofstream(dir / "b_same_id.toml") << "id = \"twin\"\ndefault = \"s\"\n[states.s]\n";
    std::ofstream(dir / "c_broken.toml") << "id = \"broken\"\ndefault = \"s\"\n[states.s]\nclip = \"gone\"\n";
    AnimatorLoader::Result r = AnimatorLoader::LoadAll(dir.string());
    // An assertion, since the next lines index both errors.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_NE(r.errors[0].find("'twin' is already used by"), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[1].find("c_broken.toml:4: "), std::string::npos) << r.errors[1];
    // The duplicate is refused without taking the first "twin" out of the registry.
    EXPECT_TRUE(Animators::Has("twin"));
    EXPECT_FALSE(Animators::Has("broken"));
    // A missing file or folder comes back as an error in the result, not as an exception or an
    // empty success.
    EXPECT_FALSE(AnimatorLoader::LoadFile((dir / "missing.toml").string()).Ok());
    EXPECT_FALSE(AnimatorLoader::LoadAll((dir / "no_such_folder").string()).Ok());
    std::filesystem::remove_all(dir);
    Animators::Clear();
}

}  // namespace
