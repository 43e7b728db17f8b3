#pragma once
// Game time and real time. A frame advances real time by a fixed 1/60 s and game time by that
// step times the time scale; nothing in the game reads the wall clock.
namespace engine {

class Time {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    // This frame's game step (the physics step inside contact callbacks: the two are the same).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    // Takes effect from the next frame on. Negative and NaN values are refused.
    static void SetTimeScale(float scale);
    // Game seconds since the engine started (they stand still at time scale 0).
    static double GameTime();
    static double RealTime();
    static double TimeSinceSceneLoad();
    static long FramesSinceSceneLoad();
    static long FrameCount();
    // The wall-clock time between the last two pictures the window drew, for the developer's
    // frame-time display (nothing in the game's logic reads it); the real step where nothing is
    // drawn, as in headless runs.
    static float DisplayFrameTime();
    static void SetDisplayFrameTime(float seconds);

    // Engine use.
    static void Reset();
    static void BeginFrame(float realStep);
    static void SceneLoaded();
};

}  // namespace engine
