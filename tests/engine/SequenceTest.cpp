// Sequences: when they start, how their waits count time, and who can stop them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

using namespace engine;

namespace {

class Host : public Component {};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadSceneNow(1, "t", [&](Scene& s) {
            host = &s.CreateObject("host").AddComponent<Host>();
            other = &s.CreateObject("other").AddComponent<Host>();
        });
    }
    Engine engine{Engine::Bare{}};
    Host* host = nullptr;
    Host* other = nullptr;
    std::vector<std::string> log;
};

// Takes log by reference, and the sequence lives on after the call, so the vector must still be
// there when it resumes. The second wait counts from frame 1, which puts the last entry in frame
// 3.
Sequence Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame1");
    co_await WaitFrames{2};
    log.push_back("frame3");
}

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnce_ThenOnLaterFrames) {
    host->StartSequence(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    engine.Step();
    EXPECT_EQ(log.back(), "frame1");
    engine.Step();
    EXPECT_EQ(log.size(), 2u);
    engine.Step();
    EXPECT_EQ(log.back(), "frame3");
}

Sequence Timer(double& endedAt) {
    co_await WaitSeconds{1.0f};
    endedAt = Time::GameTime();
}

// Never ends by itself, so it counts until it is stopped. The count goes up after the wait, so the
// call that starts it adds nothing.
Sequence FrameCounter(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

// framesForOneSecond is 60 divided by the scale: at 0.25 a game second takes 240 frames, at 2 it
// takes 30.
struct ScaleCase {
    float scale;
    int framesForOneSecond;
};

class SequenceScaleTest : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SequenceScaleTest, GameSecondsFollowTheTimeScale_FramesDoNot) {
    Time::SetTimeScale(GetParam().scale);
    double endedAt = -1;
    int frames = 0;
    host->StartSequence(Timer(endedAt));
    host->StartSequence(FrameCounter(frames));
    // Stops one frame short and then takes the last one, which pins the wait to its exact frame;
    // endedAt keeps -1 until the wait is over.
    engine.Run(GetParam().framesForOneSecond - 1);
    EXPECT_EQ(endedAt, -1);
    engine.Run(1);
    EXPECT_GE(endedAt, 0);
    EXPECT_EQ(frames, GetParam().framesForOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Scales, SequenceScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 60}, ScaleCase{0.25f, 240}, ScaleCase{2.0f, 30}));

TEST_F(SequenceTest, TimeScaleZero_FreezesGameWaitsButNotFrameWaits) {
    Time::SetTimeScale(0);
    double endedAt = -1;
    int frames = 0;
    host->StartSequence(Timer(endedAt));
    host->StartSequence(FrameCounter(frames));
    engine.Run(600);
    EXPECT_EQ(endedAt, -1);
    EXPECT_EQ(frames, 600);
}

TEST_F(SequenceTest, StopAll_StopsOnlyWhatWasStartedOnThatComponent) {
    int hostFrames = 0;
    int otherFrames = 0;
    host->StartSequence(FrameCounter(hostFrames));
    // Started by the host's code, but on the other component: the host's stop-all leaves it alone.
    other->StartSequence(FrameCounter(otherFrames));
    engine.Step();
    host->StopAllSequences();
    engine.Run(3);
    // One frame before the stop; the other counter has that one and the 3 after it.
    EXPECT_EQ(hostFrames, 1);
    EXPECT_EQ(otherFrames, 4);
}

Sequence Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await WaitFrames{2};
    log.push_back("child done");
}

Sequence Parent(std::vector<std::string>& log) {
    log.push_back("parent");
    // Awaiting the Sequence itself starts it inside this one, at once and up to its first wait;
    // awaiting a SequenceHandle, as WaitFor does, waits for one that was started on its own.
    co_await Child(log);
    log.push_back("parent done");
}

TEST_F(SequenceTest, AwaitingASequence_RunsItInsideAndGoesOnWhenItEnds) {
    host->StartSequence(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    // Two frames are enough for both last entries: the parent goes on in the frame in which the
    // child ends.
    engine.Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

Sequence WaitFor(SequenceHandle h, std::vector<std::string>& log) {
    co_await h;
    log.push_back("other ended");
}

TEST_F(SequenceTest, WaitingOnAStoppedSequence_DoesNotHang) {
    int frames = 0;
    SequenceHandle counter = other->StartSequence(FrameCounter(frames));
    host->StartSequence(WaitFor(counter, log));
    engine.Run(3);
    EXPECT_TRUE(log.empty());
    // FrameCounter would never end, so the wait can only be over because its owner goes. That
    // happens at the end of the first frame, hence a second one for the waiter to go on.
    GameObject::Destroy(other->gameObject());
    engine.Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"other ended"}));
}

Sequence StopsItself(Host& h, std::vector<std::string>& log) {
    log.push_back("before");
    // Stopping does not cut in on the running code; it takes hold at the co_await below, so the
    // last line is never reached.
    h.StopAllSequences();
    log.push_back("runs on to its wait");
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(SequenceTest, StoppingFromInside_EndsAtTheNextWait) {
    host->StartSequence(StopsItself(*host, log));
    engine.Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "runs on to its wait"}));
}

TEST_F(SequenceTest, DisablingOrDeactivating_EndsSequences) {
    int a = 0;
    host->StartSequence(FrameCounter(a));
    engine.Step();
    host->SetEnabled(false);
    engine.Run(2);
    EXPECT_EQ(a, 1);
    host->SetEnabled(true);
    int b = 0;
    host->StartSequence(FrameCounter(b));
    // Switched off before a frame has passed, so b is still 0; a refused start gives a handle that
    // reads false.
    host->gameObject().SetActive(false);
    engine.Run(2);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(host->StartSequence(FrameCounter(b))) << "an inactive object can't start one";
}

Sequence Until(bool& flag, std::vector<std::string>& log) {
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("flag");
}

TEST_F(SequenceTest, WaitUntil_ChecksFromTheNextFrame) {
    bool flag = true;
    host->StartSequence(Until(flag, log));
    // flag is already true, yet the condition is not looked at on starting.
    EXPECT_TRUE(log.empty());
    engine.Step();
    EXPECT_EQ(log.size(), 1u);
}

// A sequence started in a first-frame hook runs at once, inside that hook.
class StartsInFirstFrame : public Component {
public:
    explicit StartsInFirstFrame(std::vector<std::string>& l) : log(l) {}
    void OnFirstFrame() override {
        // StartSequence returns once Steps reaches its first wait, so "start" comes before "after
        // start"; "frame1" waits for the next Step though a frame is already under way.
        StartSequence(Steps(log));
        log.push_back("after start");
    }
    std::vector<std::string>& log;
};

TEST_F(SequenceTest, StartedAtFirstFrame_RunsBeforeTheHookReturns) {
    engine.ActiveScene()->CreateObject("s").AddComponent<StartsInFirstFrame>(log);
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after start"}));
    engine.Step();
    EXPECT_EQ(log.back(), "frame1");
}

}  // namespace

// A condition whose captures don't fit in std::function's own storage lives on the heap: the wait
// must own it exactly once, whether the sequence ends by the condition or by being stopped.
Sequence UntilWithBigCapture(bool& flag, std::vector<std::string>& log, const char* label) {
    const double a = 1, b = 2, c = 3;
    // The sum is 6, label is set and the log stays short, so the result follows flag; the extra
    // terms put the captures to use.
    co_await WaitUntil{[&flag, &log, label, a, b, c] { return flag && a + b + c > 0 && label != nullptr && log.size() < 99; }};
    log.emplace_back(label);
}

TEST_F(SequenceTest, WaitUntil_OwnsABigConditionOnce) {
    bool flag = false;
    host->StartSequence(UntilWithBigCapture(flag, log, "ended by its condition"));
    host->StartSequence(UntilWithBigCapture(flag, log, "also ended by it"));
    engine.Step();
    EXPECT_TRUE(log.empty());
    flag = true;
    engine.Step();
    ASSERT_EQ(log.size(), 2u);
    // With flag off again the third sequence can end only by the stop, the other way for its
    // condition to be released.
    flag = false;
    host->StartSequence(UntilWithBigCapture(flag, log, "stopped"));
    engine.Step();
    host->StopAllSequences();
    engine.Step();
    EXPECT_EQ(log.size(), 2u);
}
