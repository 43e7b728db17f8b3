/*
 * Keeps the program's clocks in one shared state that BeginFrame advances once per frame and the
 * getters read. Game time follows the scale while real time ignores it, and scene times are
 * differences from marks set by SceneLoaded.
 */
#include "engine/Time.h"

#include <cmath>

namespace engine {

namespace {
struct TimeState {
    float scale = 1;
    float gameStep = 0;
    float realStep = 0;
    double gameTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    float displayStep = 0;
    long frame = 0;
    long sceneLoadFrame = 0;
};
TimeState gTime;
}  // namespace

float Time::DeltaTime() { return gTime.gameStep; }
float Time::UnscaledDeltaTime() { return gTime.realStep; }
float Time::FixedDeltaTime() { return gTime.gameStep; }
float Time::TimeScale() { return gTime.scale; }
void Time::SetTimeScale(float scale) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(scale) || scale < 0) return;
    gTime.scale = scale;
}
double Time::GameTime() { return gTime.gameTime; }
double Time::RealTime() { return gTime.realTime; }
double Time::TimeSinceSceneLoad() { return gTime.gameTime - gTime.sceneLoadTime; }
long Time::FrameCount() { return gTime.frame; }
long Time::FramesSinceSceneLoad() { return gTime.frame - gTime.sceneLoadFrame; }
// Zero means no display time has been reported.
float Time::DisplayFrameTime() { return gTime.displayStep > 0 ? gTime.displayStep : gTime.realStep; }
void Time::SetDisplayFrameTime(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) gTime.displayStep = seconds;
}

void Time::Reset() { gTime = TimeState{}; }

void Time::BeginFrame(float realStep) {
    ++gTime.frame;
    gTime.realStep = realStep;
    // At scale 0.5 a 1/60 s step gives a 1/120 s game step, so 60 frames add 1 s of real time and
    // 0.5 s of game time.
    gTime.gameStep = realStep * gTime.scale;
    gTime.realTime += realStep;
    gTime.gameTime += gTime.gameStep;
}

void Time::SceneLoaded() {
    // The current gameStep keeps the old scale until the next BeginFrame.
    gTime.scale = 1;
    gTime.sceneLoadTime = gTime.gameTime;
    gTime.sceneLoadFrame = gTime.frame;
}

}  // namespace engine
