#pragma once
// A battle scene for tests: a day made in the test (its waves of stand-in walkers), built by the
// real scene builder, run frame by frame with the game's events captured from the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/DayData.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/Enemy.h"
#include "content/BattleScene.h"
#include "content/GameData.h"
#include "content/TestEnemy.h"
#include "engine/AudioClips.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "progression/GameSettings.h"
#include "story/DialogueSystem.h"
#include "tests/game/QuietGame.h"

namespace kivalor::testing {

// One event of the trace, with its fields as text.
struct TraceEvent {
    std::string line;
    std::string ev;
    long frame = 0;
    std::string Field(std::string_view key) const {
        std::string pattern = "\"" + std::string(key) + "\":";
        std::size_t at = line.find(pattern);
        if (at == std::string::npos) return {};
        at += pattern.size();
        if (line[at] == '"') {
            std::size_t end = line.find('"', at + 1);
            return line.substr(at + 1, end - at - 1);
        }
        std::size_t end = line.find_first_of(",}", at);
        return line.substr(at, end - at);
    }
    int Int(std::string_view key) const { return std::atoi(Field(key).c_str()); }
};

// The events captured from the trace so far, all of them or those of one name.
inline std::vector<TraceEvent> CapturedEvents(std::string_view name = {}) {
    std::vector<TraceEvent> out;
    for (const std::string& line : engine::Trace::Captured()) {
        TraceEvent e;
        e.line = line;
        e.ev = e.Field("ev");
        e.frame = std::atol(e.Field("f").c_str());
        if (name.empty() || e.ev == name) out.push_back(std::move(e));
    }
    return out;
}

class BattleFixture : public ::testing::Test {
protected:
    // Walkers of the tests: "walker" crosses the field in about 23 s, "still" never moves.
    static constexpr const char* kWalker = "walker";
    static constexpr const char* kStill = "still";

    void SetUp() override {
        StartQuietGame(0.2);  // data, silent board clips, first-start settings
        engine::Random::Seed(7);
        TestEnemy::RegisterTemplate(kWalker, 0.5f, 100);
        TestEnemy::RegisterTemplate(kStill, 0.0f, 100);
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        DialogueSystem::isClosed = true;
    }

    static EnemySpawnInfo Enemy(float wait, const char* templateId = kWalker) {
        EnemySpawnInfo e;
        e.prefab = templateId;
        e.wait = wait;
        return e;
    }
    static EnemyWaveInfo Wave(std::vector<EnemySpawnInfo> enemies, float waitBeforeStart = 0) {
        EnemyWaveInfo w;
        w.waitBeforeStart = waitBeforeStart;
        w.enemies = std::move(enemies);
        return w;
    }
    static DayData Day(std::vector<EnemyWaveInfo> waves, float leadIn = 0, int firstNightWave = DayData::kNoNight) {
        DayData d;
        d.waves = std::move(waves);
        d.waitBeforeFirstWave = leadIn;
        d.firstNightWave = firstNightWave;
        d.successDialogue = "success.day2";
        d.startingMeat = 150;
        return d;
    }

    void Load(const DayData& day, int dayNumber = 2) {
        engine.LoadSceneNow(dayNumber, BattleScene::SceneName(dayNumber),
                            [&](engine::Scene& s) { BattleScene::Build(s, day); });
    }
    void RunSeconds(double seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }
    // Runs until the condition holds (false if it never did within the time).
    template <class Condition>
    bool RunUntil(Condition condition, double maxSeconds) {
        for (long f = 0; f < std::lround(maxSeconds * 60); ++f) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }
    // The opening (veil and caption) takes about 3 s; then a day of the first eighteen runs.
    void RunOpening() {
        ASSERT_TRUE(RunUntil([] { return Status().DayStarted(); }, 5));
    }

    static GameStatus& Status() { return *GameStatus::instance; }
    static EnemySpawner& Spawner() { return *EnemySpawner::instance; }

    static std::vector<TraceEvent> Events(std::string_view name = {}) { return CapturedEvents(name); }
    static std::size_t Count(std::string_view name) { return Events(name).size(); }

    engine::Engine engine;
};

}  // namespace kivalor::testing
