// The pause window of a battle: pausing and resuming (time scale, the blocker, the continue button,
// the settings flushed on resume), presses during its animation, the confirmation windows, quitting,
// its labels and sliders, and the pause a lost focus asks for.
#include <memory>

#include "BattleFixture.h"
#include "content/Scenes.h"
#include "engine/Animator.h"
#include "engine/AudioSystem.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/WindowControls.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "menus/FocusPause.h"
#include "menus/OptionsManager.h"
#include "menus/PauseButton.h"

namespace kivalor::testing {
namespace {

// Loads a day with one wave, works its pause button, then steps the engine and reads back what
// changed: GameStatus::paused, the time scale, the audio pause and the windows' objects. A press
// flips the paused flag within the call and starts a squeeze, during which further presses are
// ignored. Press waits the squeeze out; PauseGame is called directly where presses are meant to
// overlap. Settings go to a storage in memory, watched through a raw pointer to tell a value that
// is written from one that is flushed.
class PauseTest : public BattleFixture {
protected:
    // The storage is swapped before the reset, so whatever the reset reads or writes meets this
    // test's fresh store.
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterScenes();  // quitting and restarting load scenes of the campaign
        auto owned = std::make_unique<engine::MemoryPrefsStorage>();
        // Taken before the move, which leaves owned null.
        storage = owned.get();
        engine::Prefs::SetStorage(std::move(owned));
        GameSettings::ResetToInitialValues();
    }
    void LoadDay() {
        Load(Day({Wave({Enemy(60, kStill)})}, 5));
        engine.Step();
    }
    // These accessors look their object up on each call and need a loaded day. A reference kept
    // across another LoadDay would belong to the earlier scene.
    static PauseButton& Pause() { return *PauseButton::instance; }
    static OptionsManager& Options() { return *engine::Scene::Current()->FindObjectOfType<OptionsManager>(true); }
    static engine::GameObject& Continue() { return *DialogueSystem::instance->continueButton; }
    // Presses the button and lets its squeeze end (on real time: it ends while paused too).
    void Press() {
        Pause().PauseGame();
        // The limit of 60 steps makes a squeeze that never ends fail the assertion below instead
        // of hanging the test. That assertion leaves only this helper, not the test that called
        // it.
        for (int f = 0; f < 60 && Pause().waitToPressAgain; ++f) engine.Step();
        ASSERT_FALSE(Pause().waitToPressAgain);
    }
    // Asks the storage itself, not Prefs, so a value that was set but not flushed counts as
    // absent.
    bool StoredHas(const char* key) const { return storage->Stored().count(key) != 0; }

    // Prefs owns the storage. Once another one is installed, as the labels test does, this pointer
    // must not be used.
    engine::MemoryPrefsStorage* storage = nullptr;
};

TEST_F(PauseTest, PausingStopsTimeHidesContinueAndResumingFlushesTheVolumes) {
    LoadDay();
    Press();
    EXPECT_TRUE(GameStatus::paused);
    engine.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0);
    EXPECT_TRUE(Pause().blockscreen->ActiveSelf());
    EXPECT_FALSE(Continue().ActiveSelf());
    EXPECT_TRUE(engine::AudioSystem::Paused());
    // The panel must be up after 20 frames although game time stands still.
    engine.Run(20);
    EXPECT_TRUE(Pause().optionsWindow->gameObject().transform().Find("Panel")->gameObject().ActiveSelf());

    // A volume moved in the window is written but not yet flushed; resuming flushes it.
    Options().musicSlider->SetValue(0.3f);
    EXPECT_TRUE(GameSettings::SettingsChanged());
    EXPECT_FALSE(StoredHas("musicVolume"));
    Press();
    EXPECT_FALSE(GameStatus::paused);
    engine.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Pause().blockscreen->ActiveSelf());
    EXPECT_TRUE(Continue().ActiveSelf());
    EXPECT_FALSE(engine::AudioSystem::Paused());
    // The cleared flag and the stored key are checked together: a flag cleared without a flush
    // would pass the first check alone.
    EXPECT_FALSE(GameSettings::SettingsChanged());
    EXPECT_TRUE(StoredHas("musicVolume"));
    engine.Run(30);
    EXPECT_FALSE(Pause().optionsWindow->gameObject().transform().Find("Panel")->gameObject().ActiveSelf());
}

TEST_F(PauseTest, TwoQuickPressesPauseOnceTheSecondWaitsForTheButtonsAnimation) {
    LoadDay();
    Pause().PauseGame();
    // If this press were taken, it would toggle the pause off again and the check below would
    // fail.
    Pause().PauseGame();
    EXPECT_TRUE(GameStatus::paused);
    engine.Run(5);
    Pause().PauseGame();  // still squeezing
    EXPECT_TRUE(GameStatus::paused);
    engine.Run(30);  // the squeeze ends on real time
    EXPECT_FALSE(Pause().waitToPressAgain);
    // This also shows that the ignored presses weren't queued: one carried out late would have
    // resumed already, and this press would then pause again.
    Pause().PauseGame();
    EXPECT_FALSE(GameStatus::paused);
}

TEST_F(PauseTest, AConfirmationGrowsInAQuarterSecondAndResumingCollapsesIt) {
    LoadDay();
    Press();
    engine::RectTransform& window = *Pause().confirmRestartWindow;
    Pause().ConfirmWindow(window);
    EXPECT_TRUE(window.gameObject().ActiveSelf());
    for (engine::Transform* child : window.transform().Children()) EXPECT_TRUE(child->gameObject().ActiveSelf());
    // At 60 frames a second, 7 frames are about 0.12 s, midway through the quarter second. The 10
    // that follow bring it to 0.28 s, just past the end.
    engine.Run(7);
    EXPECT_GT(window.Size().x, 0);
    EXPECT_LT(window.Size().x, PauseButton::kConfirmWindowSize.x);
    engine.Run(10);
    EXPECT_EQ(window.Size(), PauseButton::kConfirmWindowSize);
    EXPECT_EQ(Pause().windowOpened, &window);
    Press();  // resume
    // The pointer and the children are cleared by the time the squeeze ends. The window's own
    // object gets two more frames to shrink to zero and go inactive.
    EXPECT_EQ(Pause().windowOpened, nullptr);
    for (engine::Transform* child : window.transform().Children()) EXPECT_FALSE(child->gameObject().ActiveSelf());
    engine.Run(2);
    EXPECT_EQ(window.Size(), engine::Vec2(0, 0));
    EXPECT_FALSE(window.gameObject().ActiveSelf());
}

TEST_F(PauseTest, QuittingResumesTimeAndTheStartScreenComesBehindTheCurtain) {
    LoadDay();
    Press();
    Pause().QuitScene();
    EXPECT_FALSE(GameStatus::paused);
    // The time scale is global rather than part of a scene, so quitting has to bring it back to 1
    // itself.
    engine.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneIndex() == 0; }, 4));
    std::vector<TraceEvent> loads = Events("scene_load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Field("curtain"), "true");
}

TEST_F(PauseTest, AfterALostDayTheGameOverWindowOffersRestartAndQuit) {
    struct Case {
        const char* button;
        int loads;  // the scene that comes next
    };
    const Case cases[] = {{"Game Over Restart", 2}, {"Game Over Quit", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LoadDay();
        // Index 0 below must be the load this button causes. With the earlier case's events still
        // captured, Quit could read the restart's 2 instead of 0.
        engine::Trace::ClearCaptured();
        engine::GameObject& window = *engine::Scene::Current()->Find("Game Over Window");
        // Looked up in two steps, so that a missing button fails the assertion below rather than
        // dereferencing null.
        engine::GameObject* button =
            window.transform().Find(c.button) ? &window.transform().Find(c.button)->gameObject() : nullptr;
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->ActiveSelf());
        Status().TakeLife();
        ASSERT_TRUE(RunUntil([&] { return button->ActiveSelf(); }, 20));
        engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>();
        ASSERT_TRUE(RunUntil([&] { return ui->FindButton(c.button) != nullptr; }, 2));  // grown and visible
        // Invoking onClick covers what the button is wired to, which calling the restart or quit
        // method directly would not.
        ui->FindButton(c.button)->onClick.Invoke();
        ASSERT_TRUE(RunUntil([] { return !Events("scene_load").empty(); }, 4));
        EXPECT_EQ(Events("scene_load")[0].Int("to"), c.loads);
    }
}

TEST_F(PauseTest, TheWindowsLabelsAreEnglishOnlyForEnglishAndANeverSetVolumeKeepsTheSlider) {
    struct Case {
        int language;
        const char* music;
        const char* restart;
        float storedVolume;  // -1: never set
        float slider;
    };
    // German gets the Portuguese texts, since only English has its own here. A volume that was
    // never set shows as a full slider.
    const Case cases[] = {
        {GameSettings::kEnglish, "Music volume", "Are you sure you want\nto restart this day?", -1, 1},
        {GameSettings::kPortuguese, "Volume da música", "Tem certeza que quer\nreiniciar este dia?", 0.25f, 0.25f},
        {static_cast<int>(engine::Language::German), "Volume da música", "Tem certeza que quer\nreiniciar este dia?",
         -1, 1},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetStorage(nullptr);  // nothing stored by the case before
        GameSettings::ResetToInitialValues();
        GameSettings::SetGameLanguage(c.language);
        // The setter is skipped for -1, so the volume stays unset instead of being stored as -1.
        if (c.storedVolume > -1) GameSettings::SetMusicVolume(c.storedVolume);
        LoadDay();
        EXPECT_EQ(Options().musicLabel->text, c.music);
        EXPECT_EQ(Options().restartLabel->text, c.restart);
        EXPECT_FLOAT_EQ(Options().musicSlider->Value(), c.slider);
        // The effects volume isn't set in any case, so this stays 1 even when the music slider
        // stands at 0.25, which shows the two aren't mixed up.
        EXPECT_FLOAT_EQ(Options().sfxSlider->Value(), 1);
    }
}

TEST_F(PauseTest, ALostFocusPausesTheDayWhichNeverResumesOnItsOwn) {
    struct Case {
        const char* what;
        bool pausedBefore;
        bool duringResume;  // the focus goes while the resume is still being animated
    };
    // When the day is already paused, a lost focus must not act as a plain press, which would
    // resume it.
    const Case cases[] = {
        {"playing", false, false},
        {"already paused", true, false},
        {"while resuming", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadDay();
        if (c.pausedBefore) Press();
        if (c.duringResume) {
            Press();
            // The flag is already false while the button still ignores presses, so a focus lost
            // now can't be served by one press that is then forgotten.
            Pause().PauseGame();  // the resume's squeeze is running now
            ASSERT_TRUE(Pause().waitToPressAgain);
            ASSERT_FALSE(GameStatus::paused);
        }
        engine::WindowControls::NotifyFocusLost();  // between frames, as the window tells it
        engine.Run(60);
        EXPECT_TRUE(GameStatus::paused);
        engine.Run(600);
        EXPECT_TRUE(GameStatus::paused);
        // A request still pending here could pause the day again after the player resumes it.
        EXPECT_FALSE(engine::Scene::Current()->FindObjectOfType<FocusPause>()->Pending());
        // The paused flag is static, so it is cleared for the next case. The condition keeps a
        // failed case from being paused here instead.
        if (GameStatus::paused) Press();
    }
}

}  // namespace
}  // namespace kivalor::testing
