/*
 * Steps the engine at a fixed frame length until the frame limit, the awaited outcome, a stuck
 * scene or a quit request ends the loop. The script is loaded and the trace opened before the
 * engine exists, so bad input ends the run early. The state dump is written and the trace closed
 * while the engine is still alive, since the report reads live game objects. The exit code tells a
 * missing outcome from a file problem.
 */
#include "app/HeadlessRun.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "app/Program.h"
#include "app/ScriptedPlay.h"
#include "app/StateReport.h"
#include "battle/GameStatus.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

namespace kivalor {

// Asked after each step. Until::Frames is never reached here, because the loop's own limit ends
// such a run.
bool HeadlessRun::Reached() const {
    switch (options.until) {
        case Options::Until::Win:
            return GameStatus::dayEnd == GameStatus::DayEnd::Won;
        case Options::Until::GameOver:
            return GameStatus::dayEnd == GameStatus::DayEnd::Lost;
        case Options::Until::DayEnd:
            return GameStatus::dayEnd != GameStatus::DayEnd::None;
        case Options::Until::Seconds:
            return engine::Time::RealTime() >= options.untilSeconds;
        case Options::Until::Frames:
            return false;
    }
    return false;
}

// At 60 frames a second and normal speed the time limit comes first, after 108000 frames. The
// limit of 216000 frames matters when game time runs at less than half speed or stands still.
bool HeadlessRun::SceneStuck() {
    return engine::Time::TimeSinceSceneLoad() >= kMaxGameSeconds || engine::Time::FramesSinceSceneLoad() >= kMaxFrames;
}

int HeadlessRun::Run() {
    ScriptedPlay play(options);
    std::string error;
    if (!play.Load(error)) {
        std::fprintf(stderr, "kivalor: %s\n", error.c_str());  // "FILE:LINE: what is wrong"
        return kBadInput;
    }
    // A tap is a finger: the run behaves as on a phone.
    if (play.UsesTouch()) Program::InstallPlatform(options, true);
    if (!options.tracePath.empty() && !engine::Trace::Open(options.tracePath)) {
        std::fprintf(stderr, "kivalor: can't write the trace file '%s'\n", options.tracePath.c_str());
        return kBadInput;
    }
    int code = 0;
    {
        engine::Engine engine;
        if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
            // Nothing reads the device's record in a run (the trace has the sound board's own
            // events), and a run from day to day would hold every sound it ever played.
            auto device = std::make_unique<engine::HeadlessAudioDevice>();
            device->SetListener({}, false);
            audio->SetDevice(std::move(device));
        }
        play.Attach(engine);
        if (!engine.LoadSceneNow(options.scene)) {
            engine::Trace::Close();
            return 1;
        }
        // A negative count means no limit, which leaves the outcome, a stuck scene or a quit to
        // end the run.
        const long limit = options.frames >= 0 ? options.frames : std::numeric_limits<long>::max();
        long frame = 0;
        bool reached = false;
        // These conditions are tested before a step and the outcome after it, so a limit of 0
        // frames never looks for the outcome: waiting for a win then ends with kOutcomeMissing.
        while (frame < limit && !SceneStuck() && !engine::Platform::QuitRequested()) {
            play.BeforeFrame();
            engine.Step(engine::Time::kFrameStep);
            ++frame;
            if (Reached()) {
                reached = true;
                break;
            }
        }
        if (options.until != Options::Until::Frames && options.until != Options::Until::Seconds && !reached)
            code = kOutcomeMissing;
        // A failed write replaces kOutcomeMissing, so the exit code then reports the file and not
        // the outcome.
        if (!options.statePath.empty() && !StateReport::Write(options.statePath)) code = kBadInput;
        // The first match wins: a run that waited for a win and got stuck is reported as lacking
        // its outcome.
        const char* how = code == kOutcomeMissing             ? ", without the outcome it waited for"
                          : engine::Platform::QuitRequested() ? ", until the game quit"
                          : SceneStuck()                      ? ", until a scene had gone on too long"
                                                              : "";
        std::printf("kivalor: ran scene %d for %ld frames (%.1f game seconds)%s\n", options.scene, frame,
                    engine::Time::GameTime(), how);
        engine::Trace::Close();  // before the scene goes: its teardown is not part of the run
    }
    return code;
}

}  // namespace kivalor
