// Every control a phone held sideways shows is big enough for a fingertip and covers no other: the
// start screen and its windows, the day select, a battle with its egg bar, the pause window and its
// confirmations, the dialogue, the success window, the first day's repeat window and the game-over
// window, at two small landscape screens.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/GameStatus.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/ui/HitAreas.h"
#include "progression/GameSettings.h"
#include "story/DialogueLibrary.h"
#include "story/DialogueSystem.h"
#include "tests/game/QuietGame.h"

namespace kivalor {
namespace {

constexpr float kFingertip = 48;  // CSS pixels; the test screens have one window pixel per CSS pixel

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kScreens[] = {{844, 390}, {740, 360}};

std::string Describe(const engine::HitArea& a) {
    char text[160];
    std::snprintf(text, sizeof text, "%s%s%s (%.0f x %.0f at %.0f, %.0f)", a.name.c_str(), a.caption.empty() ? "" : " ",
                  a.caption.empty() ? "" : ("'" + a.caption + "'").c_str(), a.screen.width, a.screen.height, a.screen.x,
                  a.screen.y);
    return text;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouching = 0.5f;  // rectangles that only share an edge are side by side
    return a.x + kTouching < b.XMax() && b.x + kTouching < a.XMax() && a.y + kTouching < b.YMax() &&
           b.y + kTouching < a.YMax();
}

// Every control below a fingertip, and every two that cover each other, as lines of a report.
std::vector<std::string> Faults(const std::string& where) {
    std::vector<engine::HitArea> areas = engine::HitAreas::Widgets();
    std::vector<std::string> faults;
    for (const engine::HitArea& a : areas) {
        if (a.screen.width < kFingertip || a.screen.height < kFingertip)
            faults.push_back(where + ": too small: " + Describe(a));
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[i].fillsWindow || areas[j].fillsWindow) continue;
            if (Overlap(areas[i].screen, areas[j].screen))
                faults.push_back(where + ": overlap: " + Describe(areas[i]) + " and " + Describe(areas[j]));
        }
    }
    return faults;
}

class FingerSizesTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        testing::StartQuietGame(0.05);
        GameSettings::SetGameLanguage(GameSettings::kPortuguese);  // the longer words
        engine::PlatformOverrides overrides;
        overrides.handheld = true;
        engine::Platform::SetOverrides(overrides);
        RegisterScenes();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        engine::Screen::SetDpi(96);
    }
    void TearDown() override {
        engine::Platform::ResetOverrides();
        engine::Screen::SetSize(1280, 720);
    }
    // Measures what is on screen now, which must include the named controls.
    void Check(const std::string& where, std::initializer_list<const char*> expected) {
        for (const std::string& f : Faults(where)) faults.push_back(f);
        std::vector<engine::HitArea> areas = engine::HitAreas::Widgets();
        for (const engine::HitArea& a : areas) seen.push_back(where + ": " + Describe(a));
        for (const char* name : expected) {
            bool found = false;
            for (const engine::HitArea& a : areas) found = found || a.name == name;
            if (!found) faults.push_back(where + ": no " + name + " on screen");
        }
    }
    // Taps the middle of the control of that name a finger can reach now.
    void Tap(const std::string& name) {
        for (const engine::HitArea& a : engine::HitAreas::Widgets()) {
            if (a.name == name) return TapAt(a.screen.Center());
        }
        ADD_FAILURE() << "no control " << name << " to tap";
    }
    void TapAt(engine::Vec2 at) {
        engine::Input::FeedPointerPosition(at);
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    void Report() {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        std::string list;
        for (const std::string& s : seen) list += s + "\n";
        EXPECT_TRUE(faults.empty()) << all << "\nevery control seen:\n" << list;
    }

    engine::Engine engine;
    std::vector<std::string> faults;
    std::vector<std::string> seen;
};

TEST_P(FingerSizesTest, StartScreenAndItsWindows) {
    engine::Prefs::SetInt("levelDone", 5);
    engine.LoadSceneNow(0);
    engine.Run(120);
    Check("start screen", {"Title"});
    Tap("Title");
    engine.Run(400);
    Check("day select", {"Day 1", "Day 6", "Options Button", "About Button"});
    Tap("Options Button");
    engine.Run(120);
    Check("options", {"Music Slider", "Enemy Life", "Language", "Close Options"});
    Tap("Language");
    engine.Run(10);
    Check("language list", {"Item 0: Português", "Item 1: English"});
    Tap("Language blocker");
    engine.Run(10);
    Tap("Close Options");
    engine.Run(120);
    Tap("About Button");
    engine.Run(120);
    Check("about", {"Close Info"});
    Report();
}

TEST_P(FingerSizesTest, BattlePauseWindowAndDialogues) {
    engine::Prefs::SetInt("levelDone", 5);
    engine.LoadSceneNow(2);
    engine.Run(600);
    Check("battle", {"Pause Button", "Speed Button", "Plant", "Ruby", "Cancel"});
    DialogueSystem& dialogue = *DialogueSystem::instance;
    dialogue.StartSequence(dialogue.StartDialogue(DialogueLibrary::Get("success.day1")));
    engine.Run(200);
    Check("dialogue window", {"Continue"});
    Tap("Continue");
    Tap("Continue");
    engine.Run(100);
    Tap("Pause Button");
    engine.Run(90);
    Check("pause window", {"Voice Slider", "Resume", "Restart", "Quit"});
    Tap("Restart");
    engine.Run(90);
    Check("restart question", {"Yes", "No"});
    Tap("No");
    engine.Run(90);
    Tap("Quit");
    engine.Run(90);
    Check("quit question", {"Yes", "No"});
    Tap("No");
    engine.Run(90);
    Tap("Resume");
    engine.Run(90);
    DialogueSystem::instance->SuccessDialogue("success.day2");
    engine.Run(400);
    Check("success window", {"Next"});
    Report();
}

TEST_P(FingerSizesTest, RepeatWindowOfAReturningPlayersFirstDay) {
    GameSettings::SetTutorialDone(1);  // the lesson was seen once
    engine.LoadSceneNow(1);
    engine.Run(300);
    Check("repeat window", {"Repeat Yes", "Repeat No"});
    Report();
}

TEST_P(FingerSizesTest, GameOverWindow) {
    engine.LoadSceneNow(1);
    engine.Run(300);
    GameStatus::instance->TakeLife();
    engine.Run(720);
    Check("game-over window", {"Game Over Restart", "Game Over Quit"});
    Report();
}

INSTANTIATE_TEST_SUITE_P(Phones, FingerSizesTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace kivalor
