#pragma once
// The player's side of a battlefield for tests: the grid, the egg-button bar, the meat counter and
// the mascot as a battle scene builds them, under the battle camera, with a lane registry and the
// game's data loaded as the program loads it. The pointer is driven in world units, as a player's
// mouse (or finger, with handheld set) would.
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
#include "combat/HealthControl.h"
#include "content/FieldScene.h"
#include "content/GameData.h"
#include "engine/Animators.h"
#include "engine/AudioClips.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "field/DefenderButton.h"
#include "field/DefenderTuning.h"
#include "field/Egg.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MeatPlant.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/GameSettings.h"
#include "tests/game/QuietGame.h"

namespace kivalor::testing {

class FieldFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec3 kCameraAt{5.5f, 3.375f, 10};

    void SetUp() override {
        StartQuietGame(0.1);  // data, silent board clips, first-start settings
        engine::Random::Seed(7);
        engine::Screen::SetSize(1280, 720);
        SetHandheld(false);
        GameStatus::gameOver = false;
        GameStatus::paused = false;
        MeatPlant::crystalUpgd = -1;
        savedTuning = DefenderTuning::Current();
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
        // Without the game's data (the tests run from the repository) nothing here can be built.
        for (const char* id : {"ruby", "topaz", "meat_plant", "stone_egg", "soldier"})
            ASSERT_TRUE(Templates::Has(id)) << "no template '" << id << "': is data/ readable from here?";
        ASSERT_TRUE(engine::Animators::Has("ruby")) << "no rigs: is data/ readable from here?";
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        engine::Platform::ResetOverrides();
        DefenderTuning::Current() = savedTuning;
        GameStatus::gameOver = false;
    }

    static void SetHandheld(bool handheld) {
        engine::PlatformOverrides o;
        o.handheld = handheld;
        o.mobile = handheld;
        engine::Platform::SetOverrides(o);
    }

    // A field with the bar of these kinds and this much meat, the bar already in (its buttons
    // checked against the meat). `extra` adds objects before the first frame.
    void LoadField(std::vector<int> kinds = {Egg::Plant, Egg::Ruby}, int meat = 1000,
                   const std::function<void(engine::Scene&)>& extra = {}) {
        LoadFieldScene(2, "Day 2", kinds, meat, extra);
        Grid().StartSequence(UIManager::StartAllButtons(true));
        RunSeconds(1);
    }
    // The same field as a day's scene, run for its first frame, with the bar not yet in.
    void LoadFieldScene(int index, const std::string& name, const std::vector<int>& kinds, int meat,
                        const std::function<void(engine::Scene&)>& extra = {}) {
        engine.LoadSceneNow(index, name, [&](engine::Scene& s) {
            engine::GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition(kCameraAt);
            cam.AddComponent<engine::Camera>();
            s.CreateObject("Sound Board").AddComponent<SoundBoard>();
            FieldScene::BuildGrid(s);
            spawner = &s.CreateObject("Spawner").AddComponent<EnemySpawner>();
            FieldScene::BuildBar(s, kinds, meat);
            if (extra) extra(s);
        });
        engine::Trace::ClearCaptured();
        engine.Step();
    }
    engine::Scene& Scene() { return *engine.ActiveScene(); }
    static GridController& Grid() { return *GridController::instance; }
    static MascotBehavior& Mascot() { return *MascotBehavior::instance; }
    static PointManager& Meat() { return *PointManager::instance; }
    static DefenderButton& Button(int kind) {
        DefenderButton* b = UIManager::ButtonOfKind(kind);
        EXPECT_NE(b, nullptr) << "no button of kind " << kind;
        return *b;
    }

    void RunSeconds(double seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }
    template <class Condition>
    bool RunUntil(Condition condition, double maxSeconds) {
        for (long f = 0; f < std::lround(maxSeconds * 60); ++f) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }

    // ---- the pointer, in world units ----
    static engine::Vec2 ToScreen(engine::Vec2 world) {
        return engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{world, 0});
    }
    void MoveTo(engine::Vec2 world, int frames = 1) {
        engine::Input::FeedPointerPosition(ToScreen(world));
        engine.Run(frames);
    }
    void PressAt(engine::Vec2 screen) {
        engine::Input::FeedPointerPosition(screen);
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    // A click (or a tap) where a player would: the pointer rests there a frame first, as a mouse's
    // does; a finger lands without one.
    void Click(engine::Vec2 world) {
        if (!engine::Platform::IsHandheld()) MoveTo(world);
        PressAt(ToScreen(world));
    }
    void PressButton(int kind) { PressAt(Button(kind).myButton->ScreenCenter()); }
    // A drag from one square to another, over `frames` frames, resting a frame before the release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 20) {
        MoveTo(from);
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::FeedPointerPosition(ToScreen(from + (to - from) * t));
            engine.Step();
        }
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }

    // ---- what the field holds ----
    static engine::GameObject* MarkerAt(engine::Vec3 at) {
        engine::GameObject* m = GridController::validPlaceMarker.Get();
        return m != nullptr && !m->IsDestroyed() && m->transform().Position() == at ? m : nullptr;
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (T* t : engine.ActiveScene()->FindObjectsOfType<T>()) {
            if (!t->gameObject().IsDestroyed()) out.push_back(t);
        }
        return out;
    }
    // Places a dragon of a kind the way the mascot's egg does, and runs until it is active.
    Defender& Hatch(int kind, engine::Vec3 square, bool untilActive = true) {
        const TemplateInfo* info = Templates::Find(kind == Egg::Ruby      ? "ruby"
                                                   : kind == Egg::Topaz   ? "topaz"
                                                   : kind == Egg::Crystal ? "crystal_dragon"
                                                                          : "tornado");
        engine::GameObject& o = Scene().Instantiate(info->prefab, square);
        Defender& d = *o.GetComponent<Defender>();
        if (untilActive) {
            EXPECT_TRUE(RunUntil([&] { return d.activated; }, 3));
        }
        return d;
    }

    static std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> out;
        std::string pattern = "\"ev\":\"" + std::string(name) + "\"";
        for (const std::string& line : engine::Trace::Captured()) {
            if (line.find(pattern) != std::string::npos) out.push_back(line);
        }
        return out;
    }

    engine::Engine engine;
    EnemySpawner* spawner = nullptr;
    DefenderTuning savedTuning;
};

}  // namespace kivalor::testing
