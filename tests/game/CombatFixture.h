#pragma once
// A small battlefield for the combat tests: the lane registry, the sound board and the meat counter,
// the game's data (rigs, sounds, the enemy templates) loaded as the program loads it, and the trace
// kept in memory so a test can read what the game reported.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "battle/Templates.h"
#include "combat/Enemy_Knight.h"
#include "combat/HealthControl.h"
#include "content/GameData.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "field/MeatDrop.h"
#include "field/MeatPlant.h"
#include "field/PointManager.h"
#include "progression/GameSettings.h"

namespace kivalor::testing {

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        GameData::LoadAll();
        GameSettings::ResetToInitialValues();
        MeatPlant::crystalUpgd = -1;
        GameStatus::gameOver = false;
        engine::Random::Seed(7);
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
    }

    // The scene; `extra` adds the objects a test needs before the first frame.
    void Build(const std::function<void(engine::Scene&)>& extra = {}) {
        engine.LoadSceneNow(5, "combat", [&](engine::Scene& s) {
            spawner = &s.CreateObject("Spawner").AddComponent<EnemySpawner>();
            board = &s.CreateObject("Sound Board").AddComponent<SoundBoard>();
            auto& meat = s.CreateObject("Meat Counter").AddComponent<PointManager>();
            meat.meatDropPrefab =
                engine::Prefab("meatDrop", [](engine::GameObject& root) { root.AddComponent<MeatDrop>(); });
            if (extra) extra(s);
        });
        engine.Step();
    }
    engine::Scene& Scene() { return *engine.ActiveScene(); }

    // A copy of an enemy template; its first frame comes with the next step.
    Enemy& Spawn(std::string_view templateId, engine::Vec3 at) {
        const TemplateInfo* info = Templates::Find(templateId);
        EXPECT_NE(info, nullptr) << templateId;
        engine::GameObject& o = Scene().Instantiate(info->prefab, at);
        return *o.GetComponent<Enemy>();
    }
    Enemy_Knight& Soldier(engine::Vec3 at, std::string_view templateId = "soldier") {
        return static_cast<Enemy_Knight&>(Spawn(templateId, at));
    }

    // Something the soldiers fight: tagged "Plant", with a health and a trigger, 0.8 wide.
    HealthControl& Target(engine::Vec3 at, float health = 200, const char* tag = "Plant") {
        engine::GameObject& o = Scene().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.8f}).isTrigger = true;
        auto& h = o.AddComponent<HealthControl>();
        h.maxHealth = health;
        h.currentHealth = health;
        return h;
    }

    void Seconds(float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }

    bool OnLane(const Enemy& e, int lane) const {
        for (auto& h : spawner->enemiesOnLane[static_cast<std::size_t>(lane)]) {
            if (h.Get() == &e) return true;
        }
        return false;
    }

    // The captured trace lines of one event.
    static std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> out;
        const std::string key = "\"ev\":\"" + std::string(name) + "\"";
        for (const std::string& line : engine::Trace::Captured()) {
            if (line.find(key) != std::string::npos) out.push_back(line);
        }
        return out;
    }

    engine::Engine engine;
    EnemySpawner* spawner = nullptr;
    SoundBoard* board = nullptr;
};

}  // namespace kivalor::testing
