// The start screen as the player meets it: the menu held still until the title is tapped, the day
// buttons from the stored progress, a chosen day, the language list, the exit window's key, the
// hidden unlock, and the link buttons from the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/LevelLoader.h"
#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "menus/DayButtonRows.h"
#include "menus/LinkSettings.h"
#include "menus/StartScreenControls.h"
#include "menus/TitleClick.h"
#include "progression/GameSettings.h"
#include "tests/game/QuietGame.h"

namespace kivalor {
namespace {

// Fixture for the start screen tests. Each test owns a fresh engine, and its steps drive the real
// start scene frame by frame. Load() has to come before Controls() or Title(), because both look
// in the current scene and dereference what they find. They look it up again on each call, so they
// also follow a reload.
class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartQuietGame(0.05);  // data, silent board clips, first-start settings
        GameSettings::SetGameLanguage(GameSettings::kEnglish);
        RegisterScenes();
        engine::Trace::SetCapture(true);
        // The captured lines are shared by all tests in the process, so leftovers must go before a
        // test counts its own.
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        // The link test replaces the platform's answers for the whole process. Resetting them here
        // also covers a test that ended early at a failed ASSERT.
        engine::Platform::ResetOverrides();
    }
    // Anything the scene is to read at its start, such as stored progress or language, must be
    // written before this call. One frame runs before the test looks at the result.
    void Load() {
        engine.LoadSceneNow(0);
        engine.Step();
    }
    static StartScreenControls& Controls() {
        return *engine::Scene::Current()->FindObjectOfType<StartScreenControls>(true);
    }
    static TitleClick& Title() { return *engine::Scene::Current()->FindObjectOfType<TitleClick>(true); }
    // The key is down for one frame and up for the next, so two frames pass and a second call
    // counts as a new press.
    void PressKey(engine::Key key) {
        engine::Input::FeedKey(key, true);
        engine.Step();
        engine::Input::FeedKey(key, false);
        engine.Step();
    }

    engine::Engine engine;
};

TEST_F(StartScreenTest, DayButtonsFollowTheStoredProgressAndOnlyOpenDaysCanBePressed) {
    struct Case {
        int levelDone;
        int buttons;
        int open;
    };
    // Open days are the stored number plus one, with -1 treated like 0. The buttons fill whole
    // rows of three but stop at 31: a stored 3 opens 4 days and shows 6 buttons, while 30 opens
    // all 31 and shows 31, not 33. Those 31 still need (31 + 2) / 3 = 11 rows of height.
    const Case cases[] = {{-1, 3, 1}, {0, 3, 1}, {2, 3, 3}, {3, 6, 4}, {30, 31, 31}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt("levelDone", c.levelDone);  // as a former run left it
        Load();
        std::vector<engine::Handle<engine::Button>>& buttons = Controls().dayButtons;
        ASSERT_EQ(static_cast<int>(buttons.size()), c.buttons) << c.levelDone;
        int open = 0;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool interactable = buttons[i]->interactable;
            // The bool adds 1 for an open day and 0 for a closed one, whose caption must be empty.
            open += interactable;
            std::string caption = buttons[i]->Caption();
            EXPECT_EQ(caption, interactable ? std::to_string(i + 1) : "") << "day " << i + 1;
        }
        EXPECT_EQ(open, c.open) << c.levelDone;
        // The container is as tall as its rows.
        EXPECT_FLOAT_EQ(Controls().levelButtonsContainer->Size().y,
                        DayButtonRows::kRowHeight * static_cast<float>((c.buttons + 2) / 3));
    }
}

TEST_F(StartScreenTest, TheMenuWaitsForTheTitleThenAChosenDayLoadsAfterASecondAndTheCurtain) {
    Load();
    EXPECT_FLOAT_EQ(Controls().mainAnimator->speed, 0);
    // Two seconds at 60 frames a second: with the animator's speed at 0 the entrance must not
    // finish by itself.
    engine.Run(120);
    EXPECT_FALSE(Controls().ready);
    Title().BeginIntro();
    EXPECT_FLOAT_EQ(Controls().mainAnimator->speed, 1);
    engine.Run(4 * 60);
    EXPECT_TRUE(Controls().ready);  // the entrance's last sound
    // Cleared here so that the count at the end covers only what the two presses below record.
    engine::Trace::ClearCaptured();
    Controls().dayButtons[0]->onClick.Invoke();
    Controls().dayButtons[0]->onClick.Invoke();  // a second press changes nothing
    long frames = 0;
    // The limit of 600 frames, ten seconds, makes a day that never loads fail the checks below
    // instead of hanging the run.
    while (engine::SceneManager::ActiveSceneIndex() == 0 && frames < 600) {
        engine.Step();
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 1);
    EXPECT_NEAR(frames / 60.0, 3.0, 0.05);  // 1 s, then the curtain's 2 s
    int chosen = 0;
    // Each captured line that mentions the event adds 1, so a second press that was not ignored
    // would give 2.
    for (const std::string& line : engine::Trace::Captured()) chosen += line.find("day_chosen") != std::string::npos;
    EXPECT_EQ(chosen, 1);
}

TEST_F(StartScreenTest, EscapeOffersTheExitWindowOnlyOnceTheEntranceIsOverAndAKeySkipsMostOfIt) {
    Load();
    Title().BeginIntro();
    // Ten frames put the key press inside the entrance, before the controls are ready.
    engine.Run(10);
    PressKey(engine::Key::Escape);  // the entrance is still running: it only skips ahead
    EXPECT_FALSE(Controls().exitWindow->gameObject().ActiveSelf());
    EXPECT_GE(Controls().mainAnimator->NormalizedTime(), StartScreenControls::kSkipEntranceTo);
    // One second is enough only because the key skipped ahead.
    engine.Run(60);
    ASSERT_TRUE(Controls().ready);
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(Controls().exitWindow->gameObject().ActiveSelf());
    // The window and the animator's flag must change together, both on opening here and on closing
    // below.
    EXPECT_TRUE(Controls().mainAnimator->GetBool("Quit"));
    Controls().CloseExitWindow();
    EXPECT_FALSE(Controls().exitWindow->gameObject().ActiveSelf());
    EXPECT_FALSE(Controls().mainAnimator->GetBool("Quit"));
}

TEST_F(StartScreenTest, TheLanguageListAndTheLabelsFollowTheStartScreensRule) {
    struct Case {
        int stored;
        int item;
        const char* music;
        const char* exit;
    };
    // Portuguese is item 0 and English item 1. A stored Spanish is no error: it shows item 1 and
    // the English texts.
    const Case cases[] = {
        {GameSettings::kPortuguese, 0, "Volume da música", "Sair do jogo?"},
        {GameSettings::kEnglish, 1, "Music volume", "Quit game?"},
        {static_cast<int>(engine::Language::Spanish), 1, "Music volume", "Quit game?"},
    };
    for (const Case& c : cases) {
        GameSettings::SetGameLanguage(c.stored);
        Load();
        EXPECT_EQ(Controls().languageDropdown->Value(), c.item);
        EXPECT_EQ(Controls().musicLabel->text, c.music);
        EXPECT_EQ(Controls().exitText->text, c.exit);
    }
    // Choosing item 0 stores Portuguese and rewrites the texts at once.
    Controls().languageDropdown->SetValue(0);
    // The last case left Spanish stored and item 1 selected, so choosing item 0 was a real change.
    EXPECT_EQ(GameSettings::GameLanguage(), GameSettings::kPortuguese);
    EXPECT_EQ(Controls().enemyLifeLabel->text, "Mostrar vida\ndos inimigos");
    // Read from the stored preferences as well, to show that the choice went further than the
    // running game's settings.
    EXPECT_EQ(engine::Prefs::GetInt("gameLanguage"), GameSettings::kPortuguese);
}

TEST_F(StartScreenTest, The31stChangeOfTheLifeBarToggleOpensEveryDay) {
    Load();
    engine::Toggle& life = *Controls().showEnemyLife;
    // Each pass flips the toggle, so each one is a real change. After 30, an even number, it is
    // back where it began and progress is still at its first-start value.
    for (int i = 0; i < 30; ++i) life.SetIsOn(!life.IsOn());
    EXPECT_EQ(GameSettings::LevelDone(), -1);
    EXPECT_EQ(GameSettings::ShowEnemyLife(), life.IsOn());
    life.SetIsOn(!life.IsOn());
    EXPECT_EQ(GameSettings::LevelDone(), 30);
    // The reload replaces the scene, so the toggle reference taken above must not be used after
    // this. Controls() finds the new screen.
    engine.Run(4 * 60);  // the start screen again, with every day
    EXPECT_EQ(Controls().dayButtons.size(), 31u);
}

TEST_F(StartScreenTest, LinkButtonsShowOnlyForAddressesThatAreSetAndOpenThroughThePlatformsOpener) {
    Load();
    // The game ships with no addresses: every link button is hidden.
    EXPECT_FALSE(Controls().likeButton->ActiveSelf());
    EXPECT_FALSE(Controls().rateButton->ActiveSelf());
    EXPECT_FALSE(Controls().artButton->ActiveSelf());

    struct Case {
        bool mobile;
        bool storeApp;
        std::vector<std::string> opened;  // like, rate, artist
        bool rateShown;
    };
    // No store page is set in either case. Off the phone the rate button therefore has no address,
    // stays hidden and adds nothing to the list; on a phone with the store app the link is built
    // from the application id.
    const Case cases[] = {
        {false, false, {"https://example.org/maker", "https://example.org/artist"}, false},
        {true,
         true,
         {"https://example.org/maker", "market://details?id=com.kivalor.game", "https://example.org/artist"},
         true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        engine::PlatformOverrides overrides;
        overrides.mobile = c.mobile;
        // The opener only records addresses, so no browser starts. It keeps a reference to this
        // turn's list and must not be called once the turn is over; the next turn or TearDown
        // replaces it.
        overrides.urlOpener = [&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        engine::Platform::SetOverrides(overrides);
        Controls().links.makerPage = "https://example.org/maker";
        Controls().links.artistPage = "https://example.org/artist";
        Controls().links.storeApp = c.storeApp;
        // The links were changed after the scene had loaded, so the buttons have to be worked out
        // again. Both cases share one scene, which means the second must bring back a rate button
        // the first left hidden.
        Controls().ShowLinks();
        EXPECT_TRUE(Controls().likeButton->ActiveSelf());
        EXPECT_EQ(Controls().rateButton->ActiveSelf(), c.rateShown);
        EXPECT_TRUE(Controls().artButton->ActiveSelf());
        Controls().OpenFacebook();
        Controls().RateGame();  // with no address it opens nothing
        Controls().OpenVantrice();
        // The comparison covers order as well as content, so the three calls above must stay in
        // the order of the table.
        EXPECT_EQ(opened, c.opened);
    }
}

TEST(LinkSettings, AddressesAreHttpsOnlyAndThePhonesStoreLinkIsMadeFromTheApplicationId) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
        std::string maker;
        std::string rateOnPhone;
        std::string rateElsewhere;
    };
    // A store page serves phones and other platforms alike, while storeApp alone gives a link only
    // on the phone. A refused line yields one message with file name and line number, and its
    // value stays unset, so no link comes from it.
    const Case cases[] = {
        {"", {}, "", "", ""},
        {"makerPage = \"https://example.org/maker\"\nstorePage = \"https://example.org/game\"\n",
         {},
         "https://example.org/maker",
         "https://example.org/game",
         "https://example.org/game"},
        {"storeApp = true\n", {}, "", "market://details?id=com.kivalor.game", ""},
        {"makerPage = \"http://example.org\"\n",
         {"l.toml:1: 'makerPage' must start with https:// (or be empty)"},
         "",
         "",
         ""},
        {"makerPage = \"javascript:alert(1)\"\n",
         {"l.toml:1: 'makerPage' must start with https:// (or be empty)"},
         "",
         "",
         ""},
        {"artistPage = 3\n", {"l.toml:1: 'artistPage' must be an address in double quotes"}, "", "", ""},
        {"shopPage = \"https://x.org\"\n",
         {"l.toml:1: unknown key 'shopPage' (makerPage, artistPage, storePage and storeApp are known)"},
         "",
         "",
         ""},
        {"storeApp = \"yes\"\n", {"l.toml:1: 'storeApp' must be true or false"}, "", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The second argument only names the source in the messages; the settings come from the
        // text itself.
        LinkSettings links = LinkSettings::FromText(c.text, "l.toml", errors);
        EXPECT_EQ(errors, c.errors) << c.text;
        EXPECT_EQ(links.MakerLink(), c.maker) << c.text;
        EXPECT_EQ(links.RateLink(true), c.rateOnPhone) << c.text;
        EXPECT_EQ(links.RateLink(false), c.rateElsewhere) << c.text;
    }
    std::vector<std::string> errors;
    LinkSettings::Load(LinkSettings::DefaultPath(), errors);
    EXPECT_EQ(errors, std::vector<std::string>{});  // the game's own settings
}

}  // namespace
}  // namespace kivalor
