// The camera shake: how long it lasts with and without slow motion, that it never writes the time
// scale while the game is paused, that overlapping shakes end at the first one's end, and that every
// scene starts at full speed whatever a shake was doing.
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameStatus.h"
#include "diagnostics/CameraShake.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

using engine::Time;

// The scene is a rig that carries the shake, with the main camera as its child. Tests start a
// shake, step frames and compare the rig's position, the camera's size and the time scale with
// their resting values. The pause flag and the time scale are static and outlive a test, so the
// flag is cleared before and after each one, while loading a scene is expected to bring the scale
// back to 1.
class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Random::Seed(3);
        GameStatus::paused = false;
        engine.LoadSceneNow(5, "shake", [&](engine::Scene& s) {
            engine::GameObject& rig = s.CreateObject("rig");
            rig.transform().SetPosition(kRest);
            shake = &rig.AddComponent<CameraShake>();
            engine::GameObject& cam = s.CreateObject("cam", &rig);
            cam.SetTag("MainCamera");
            camera = &cam.AddComponent<engine::Camera>();
        });
        engine.Step();
    }
    void TearDown() override { GameStatus::paused = false; }
    bool AtRest() const {
        // The comparison is exact on purpose: a shake must put back the very values it started
        // from, not come close to them.
        return shake->transform().Position() == kRest && camera->orthographicSize == CameraShake::kRestSize;
    }
    // Frames until the rig is back at rest (and whether it jumped at all meanwhile).
    int FramesUntilRest() {
        // The search gives up after 600 frames, or 10 s, and returns -1, so callers check for a
        // result above 0.
        for (int f = 1; f <= 600; ++f) {
            engine.Step();
            if (AtRest()) return f;
            // Every shake in these tests passes 0.1 as its second argument, and the view may never
            // shrink by more than that.
            EXPECT_LE(CameraShake::kRestSize - camera->orthographicSize, 0.1f + 1e-5f);
        }
        return -1;
    }

    static constexpr engine::Vec3 kRest{5.5f, 3.375f, 10};
    engine::Engine engine;
    CameraShake* shake = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraShakeTest, ASlowShakeLastsItsLengthInRealTime_AQuickOneAQuarterOfIt) {
    struct Case {
        bool slow;
        float scaleDuring;
        int frames;  // 0.8 s at 60 frames a second, each jump held two frames
    };
    // The slow shake lasts 0.8 * 60 = 48 frames; the quick one lasts a quarter of that, 0.2 s or
    // 12 frames.
    const Case cases[] = {{true, 0.25f, 48}, {false, 1.0f, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slow ? "slow" : "quick");
        shake->Shake(0.8f, 0.1f, 0, c.slow);
        // The first jump happens inside the call itself, before any frame has run.
        EXPECT_FALSE(AtRest());
        engine.Step();
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.scaleDuring);
        // The 1 stands for the frame already stepped above to read the time scale.
        int frames = FramesUntilRest() + 1;
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    }
}

TEST_F(CameraShakeTest, AQuickShakeNeverTouchesTheTimeScale) {
    // Half speed is neither the 0.25 of a slow shake nor the 1 it restores, so a write of either
    // would show.
    Time::SetTimeScale(0.5f);  // someone else's slow motion
    shake->Shake(0.3f, 0.1f, 0, false);
    ASSERT_GT(FramesUntilRest(), 0);
    engine.Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(CameraShakeTest, NeverWritesTheTimeScaleWhileThePauseIsUp) {
    struct Case {
        const char* what;
        float delay;
        int framesBeforePause;
    };
    // A count of -1 sets the pause before the call. A count of 6 sets it a quarter of the way
    // through the 24 frames of a 0.4 s shake.
    const Case cases[] = {{"paused before it starts", 0, -1}, {"paused while it runs", 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(1);
        engine.Step();
        if (c.framesBeforePause < 0) {
            GameStatus::paused = true;
            Time::SetTimeScale(0);
        }
        shake->Shake(0.4f, 0.1f, c.delay, true);
        if (c.framesBeforePause >= 0) {
            engine.Run(c.framesBeforePause);
            GameStatus::paused = true;
            Time::SetTimeScale(0);
        }
        // Ten seconds go far past the shake's normal end, the moment at which it would otherwise
        // restore the speed.
        engine.Run(600);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f) << "the pause holds";
        GameStatus::paused = false;
        Time::SetTimeScale(1);
        engine.Run(120);
    }
}

TEST_F(CameraShakeTest, TheFirstOfTwoOverlappingShakesToEndRestoresTheSpeed) {
    shake->Shake(0.8f, 0.1f, 0, true);
    engine.Run(4);
    shake->Shake(0.2f, 0.1f, 0, true);
    // The short shake starts at frame 4 and lasts 12 frames, so it is over by about frame 16. The
    // check comes at frame 20, well before the long one ends near 48.
    engine.Run(16);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the short one ended first and restored full speed";
    engine.Step();
    EXPECT_FALSE(AtRest()) << "while the long one still jumps";
    ASSERT_GT(FramesUntilRest(), 0);
}

// Reduced motion: no jolt and no zoom on any frame, the same slow motion for the same frames, and the
// same draws from the game's chance, so what follows plays the same.
TEST_F(CameraShakeTest, WithReducedMotionThePictureHoldsStillButTheSlowMotionKeepsItsTiming) {
    struct Run {
        std::vector<float> scales;
        bool moved = false;
        float nextChance = 0;
    };
    Run runs[2];
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "reduced motion" : "full motion");
        GameSettings::ResetToInitialValues();
        GameSettings::SetReducedMotion(still);
        engine::Random::Seed(8);
        Run& run = runs[still ? 1 : 0];
        shake->Shake(0.8f, 0.1f, 0, true);
        for (int f = 0; f < 60; ++f) {
            engine.Step();
            run.scales.push_back(Time::TimeScale());
            run.moved = run.moved || !AtRest();
        }
        run.nextChance = engine::Random::Value();
    }
    GameSettings::ResetToInitialValues();
    EXPECT_TRUE(runs[0].moved);
    EXPECT_FALSE(runs[1].moved) << "the rig and the zoom never left their rest";
    EXPECT_EQ(runs[0].scales, runs[1].scales) << "the same slow motion, frame by frame";
    EXPECT_FLOAT_EQ(runs[1].scales.front(), CameraShake::kSlowMotion);
    EXPECT_FLOAT_EQ(runs[1].scales.back(), 1.0f);
    EXPECT_EQ(runs[0].nextChance, runs[1].nextChance);
}

TEST_F(CameraShakeTest, EverySceneStartsAtFullSpeedEvenWhenAShakeWasSlowingTheLastOne) {
    shake->Shake(2.0f, 0.1f, 0, true);
    engine.Run(3);
    ASSERT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    // The new scene holds no shake that could restore the speed, so the load itself has to do it.
    engine.LoadSceneNow(0, "start", [](engine::Scene& s) { s.CreateObject("nothing but a menu"); });
    engine.Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kFrameStep);
}

}  // namespace
}  // namespace kivalor
