/*
 * Drives the tutorial as a player would: world points become screen pixels, pointer and button
 * states are fed to the input, and engine steps let the game react. A day must be loaded before
 * the driver, window or camera helpers are used, since they reach objects of the running scene.
 * Results are read back from the trace, for instance as stage name and phase.
 */
#pragma once
// A battle scene with a scripted stage, and the player's hands on it: clicks and drags at world
// points, the repeat window's answers, and a run that reads every sentence the mascot says.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "content/Days.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "story/Tutorial.h"

namespace kivalor::testing {

class TutorialTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // A fixed size keeps the world-to-pixel conversion, and so every click, the same on each
        // run.
        engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        // This flag is static and would outlive the scene, holding back spawns in the next test.
        Tutorial::stopSpawnTimer = false;
        BattleFixture::TearDown();
    }

    void LoadDay1(int tutorialDone) {
        // Progress is stored before loading because the day's start decides from it whether to run
        // the lesson or offer it again.
        GameSettings::SetTutorialDone(tutorialDone);
        const DayData* day1 = Days::Get(1);
        ASSERT_NE(day1, nullptr) << "no data for day 1: is data/ readable from here?";
        Load(*day1, 1);
        engine.Step();
    }
    static Tutorial& Driver() { return *Tutorial::instance; }
    static engine::RectTransform& Window() { return *Driver().repeatWindow; }

    static std::vector<std::string> Stages() {
        std::vector<std::string> out;
        for (const TraceEvent& e : Events("stage")) out.push_back(e.Field("name") + " " + e.Field("phase"));
        return out;
    }

    // ---- the player ----
    static engine::Vec2 ToScreen(engine::Vec2 world) {
        return engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{world, 0});
    }
    void ClickScreen(engine::Vec2 screen) {
        // Move, press and release each get their own step, so the game sees them as separate
        // frames.
        engine::Input::FeedPointerPosition(screen);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    void Click(engine::Vec2 world) { ClickScreen(ToScreen(world)); }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input::FeedPointerPosition(ToScreen(from));
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        // Twenty small moves make a real drag; from x 2 to 3 the pointer advances 0.05 a frame.
        for (int i = 1; i <= 20; ++i) {
            engine::Input::FeedPointerPosition(ToScreen(from + (to - from) * (static_cast<float>(i) / 20)));
            engine.Step();
        }
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    void Answer(bool repeat) {
        engine::Button* b =
            Window()
                .transform()
                .Find(std::string("Contents/") + (repeat ? Tutorial::kRepeatYesButton : Tutorial::kRepeatNoButton))
                ->gameObject()
                .GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr);
        ClickScreen(b->ScreenCenter());
    }
    // Runs until the condition holds, reading every sentence the mascot says a moment after it shows.
    template <class Condition>
    bool RunListening(Condition condition, double maxSeconds) {
        // Seconds become frames at 60 a second, and an open dialogue advances on every twentieth,
        // three times a second. The condition is checked again after the last step.
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            if (condition()) return true;
            if (!DialogueSystem::isClosed && f % 20 == 0) DialogueSystem::instance->DisplayNextSentence();
            engine.Step();
        }
        return condition();
    }
};

}  // namespace kivalor::testing
