// The window loop's pacing: how many fixed simulation frames each display frame runs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/backend/glfw/FramePacer.h"
#include "engine/backend/glfw/WindowLoop.h"

using namespace engine;

namespace {
constexpr double kStep = Time::kFrameStep;

// Adds up the frames of many equal display intervals. The pacer comes by reference because the
// time left over from one call counts towards the next.
int RunFor(FramePacer& pacer, double displayInterval, int displayFrames, int speed = 1) {
    int total = 0;
    for (int i = 0; i < displayFrames; ++i) total += pacer.Advance(displayInterval, speed);
    return total;
}
}  // namespace

TEST(FramePacerTest, GameRunsAtSixtyFramesASecondOnAnyDisplay) {
    struct Case {
        double hz;
        int displayFrames;  // one second of them
    };
    // At 144 Hz an interval is about 0.42 of a step, so many calls return 0; at 20 Hz each is
    // worth three steps. The sum is what must agree, give or take one frame still owed.
    for (Case c : {Case{60, 60}, Case{30, 30}, Case{144, 144}, Case{59.94, 60}, Case{75, 75}, Case{20, 20}}) {
        FramePacer pacer;
        int frames = RunFor(pacer, 1.0 / c.hz, c.displayFrames);
        EXPECT_NEAR(frames, 60, 1) << c.hz << " Hz";
    }
}

TEST(FramePacerTest, VsyncJitterDoesNotDoubleOrSkipFrames) {
    FramePacer pacer;
    // Intervals a little short and a little long of 1/60 s, as real vsync reports them.
    const double jitter[] = {kStep - 0.0008, kStep + 0.0008, kStep - 0.0011, kStep + 0.0011};
    // The four offsets cancel out, so no drift builds up. Simply rounding down would give 0 for
    // the first short interval and 2 for the next.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(pacer.Advance(jitter[i % 4], 1), 1) << "display frame " << i;
}

TEST(FramePacerTest, AStallRunsAtMostTheCapAndIsThenForgotten) {
    FramePacer pacer(5);
    EXPECT_EQ(pacer.Advance(2.0, 1), 5) << "a two-second stall (tab hidden, window dragged)";
    // Two seconds are 120 steps: 5 ran and the other 115 are dropped, not kept as debt.
    EXPECT_EQ(pacer.Owed(), 0);
    EXPECT_EQ(pacer.Advance(kStep, 1), 1) << "and the game does not race to catch up afterwards";
}

TEST(FramePacerTest, SpeedMultipliesFramesNeverTheStep) {
    for (int speed : {1, 2, 3}) {
        FramePacer pacer;
        EXPECT_EQ(RunFor(pacer, kStep, 60, speed), 60 * speed) << speed;
    }
    FramePacer slow(5);
    // One second is 60 steps, capped to 5, then times 3 gives 15; capping after the speed would
    // give 5.
    EXPECT_EQ(slow.Advance(1.0, 3), 15) << "the cap counts time frames; speed applies after it";
}

TEST(FramePacerTest, BrokenClockReadingsAskForNothing) {
    FramePacer pacer;
    for (double bad : {-1.0, 0.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(pacer.Advance(bad, 1), 0) << bad;
    }
    // The same pacer is used on purpose: a NaN or infinity added to its stored time would spoil
    // this normal reading too.
    EXPECT_EQ(pacer.Advance(kStep, 1), 1);
}

TEST(WindowLoopTest, SpeedIsClampedToOneToThree) {
    for (auto [asked, got] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {-5, 1}}) {
        WindowLoop::SetSpeed(asked);
        EXPECT_EQ(WindowLoop::Speed(), got) << asked;
    }
    // The speed is static, so it is put back for whatever runs next in this process.
    WindowLoop::SetSpeed(1);
}
