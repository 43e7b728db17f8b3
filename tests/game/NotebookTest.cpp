// The notebook of a battle: which slots a scene starts with and which each unlock opens (never
// closing one again), the button's blink from an unlock until the book is opened, the book sliding
// in and out on real time (also while paused, and out when play resumes), its pages in both
// languages with their models reset and replayed, the page arrows, and a stored slot that is out of
// range or of the wrong kind.
#include <memory>
#include <string>

#include "BattleFixture.h"
#include "content/NotebookModels.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "menus/PauseButton.h"
#include "progression/Notebook.h"
#include "story/Texts.h"

namespace kivalor::testing {
namespace {

// Drives the notebook through a real battle scene stepped frame by frame, and reads the result
// from the book's own objects, the trace and the values on the disk. Stored() replaces the disk
// and resets the settings, LoadDay() then starts a scene that reads them, and Press() or a direct
// call acts on the book. That order matters, since the scene takes its slots from the store as it
// starts. The newInfo flag and the pause are static and outlive a scene, so both are put back
// around each test.
class NotebookTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Notebook::newInfo = false;
        Stored({});
    }
    void TearDown() override {
        Notebook::newInfo = false;
        // PauseGame toggles, so it is called only when a test left the game paused. Otherwise it
        // would pause the game for the next test.
        if (GameStatus::paused) GameStatus::instance->PauseGame();
        BattleFixture::TearDown();
    }
    // A first start with these values on the disk.
    void Stored(engine::MemoryPrefsStorage::Values values) {
        // The raw pointer is taken before the move, which leaves `owned` empty. Prefs owns the
        // storage from then on; `disk` only looks into it and is replaced at the next call.
        auto owned = std::make_unique<engine::MemoryPrefsStorage>(std::move(values));
        disk = owned.get();
        engine::Prefs::SetStorage(std::move(owned));
        GameSettings::ResetToInitialValues();
    }
    void LoadDay(int notebookIndex) {
        // The scene reads the store when it starts.
        if (notebookIndex != kKeepStored) GameSettings::SetNotebookIndex(notebookIndex);
        Load(Day({Wave({Enemy(60, kStill)})}, 5));
        engine.Step();
    }
    static Notebook& Book() { return *Notebook::instance; }
    static bool ButtonShown() { return Book().myButton->gameObject().ActiveInHierarchy(); }
    // All three signs must agree for a slot to count as unlocked. A slot that can be clicked but
    // still shows its locked look gives false.
    static bool Unlocked(int slot) {
        const Notebook::Slot& s = Book().button[slot];
        return s.button->interactable && s.unlockedLook->ActiveSelf() && !s.lockedLook->ActiveSelf();
    }
    // Clicks a control of the interface by its name, as scripted input does.
    void Press(const std::string& name) {
        engine::Button* b = engine.GetSystem<engine::UiSystem>()->FindButton(name);
        // ASSERT_NE leaves Press only, not the test that called it, so after a missing button the
        // test runs on with nothing clicked.
        ASSERT_NE(b, nullptr) << name << " is not on screen";
        engine::Input::FeedPointerPosition(b->ScreenCenter());
        // Press and release each get a frame of their own, so the interface sees the button down
        // and then up. A call therefore moves the game on by two frames, which tests that count
        // frames must allow for.
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    void OpenFully() {
        Press("Notebook Button");
        // The extra 0.1 s, about six frames, lets the slide end before a test looks at the resting
        // position.
        RunSeconds(Notebook::kSlideSeconds + 0.1);
    }
    static float MarkAlpha() { return Book().notification->color.a; }
    static std::string Shown() { return Book().nameText->text; }
    static engine::GameObject& Model(int entry) { return *Book().model[entry].model; }

    // Tells LoadDay to leave the store alone. It has to differ from every index a test sets, and
    // -1 is already taken for no slot unlocked.
    static constexpr int kKeepStored = -100;
    engine::MemoryPrefsStorage* disk = nullptr;
};

TEST_F(NotebookTest, ASceneStartsWithTheStoredSlotsAndEachUnlockOpensAllSlotsUpToIt) {
    struct Case {
        const char* what;
        // The highest unlocked slot, counted from 0: 3 means slots 0 to 3 are open, 4 means slots
        // 0 to 4, and -1 means none. The cases expect the button from 4 on.
        int stored;
        int unlock;  // -1: nothing unlocks
        int storedAfter;
        bool buttonAtStart;
        bool news;  // the unlock is new: the button shows and blinks, the trace tells of it
    };
    const Case cases[] = {
        {"a new player", -1, -1, -1, false, false},
        {"three slots are not enough for the button", 3, -1, 3, false, false},
        {"four are", 4, -1, 4, true, false},
        {"the day-4 lesson", -1, 5, 5, false, true},
        {"the lesson again", 5, 5, 5, true, false},
        {"the first archer before the Crystal's scene", 6, 8, 8, true, true},
        {"a knight after the Tornado's scene", 9, 6, 9, true, false},
        {"the last green wizard", 16, 17, 17, true, true},
        {"a slot past the last", 17, 18, 17, true, false},
        {"no slot", 4, -3, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static, so without this the news of one case would still be set in the next
        // and an ignored unlock would look new.
        Notebook::newInfo = false;
        LoadDay(c.stored);
        EXPECT_EQ(ButtonShown(), c.buttonAtStart);
        engine::Trace::ClearCaptured();
        // Only -1 skips the call. The -3 of the last case does reach SetMaxIndex, which must
        // ignore it and keep slot 4.
        if (c.unlock != -1) Book().SetMaxIndex(c.unlock);
        EXPECT_EQ(GameSettings::NotebookIndex(), c.storedAfter);
        // A new player may have no such key on the disk at all, which counts as -1 here.
        EXPECT_EQ(disk->Stored().count("notebookIndex") != 0 ? GameSettings::NotebookIndex() : -1, c.storedAfter);
        EXPECT_EQ(Notebook::newInfo, c.news);
        EXPECT_EQ(ButtonShown(), c.buttonAtStart || c.news);
        // An unlock that opens nothing new must leave no trace line. With 9 stored, asking for 6
        // gives 0 lines; with 6 stored, asking for 8 gives 1.
        EXPECT_EQ(Count("notebook"), c.news ? 1u : 0u);
        for (int slot = 0; slot < Notebook::kEntries; ++slot) EXPECT_EQ(Unlocked(slot), slot <= c.storedAfter) << slot;
    }
}

TEST_F(NotebookTest, SlotsNeverLockAgainInTheSceneOrTheNextOne) {
    LoadDay(11);
    for (int lower : {10, 8, 6, 5}) Book().SetMaxIndex(lower);
    EXPECT_EQ(GameSettings::NotebookIndex(), 11);
    for (int slot = 0; slot <= 11; ++slot) EXPECT_TRUE(Unlocked(slot)) << slot;
    // Loads a second scene without writing the index, so it shows what the first one left in the
    // store. Had a lower unlock been saved, slot 11 would be locked here.
    LoadDay(kKeepStored);
    EXPECT_EQ(Book().maxButtonIndex, 11);
    EXPECT_TRUE(Unlocked(11));
    EXPECT_FALSE(Unlocked(12));
}

TEST_F(NotebookTest, TheButtonBlinksFromAnUnlockUntilTheBookIsOpenedAndAgainAtTheNext) {
    LoadDay(5);
    EXPECT_FLOAT_EQ(MarkAlpha(), 0) << "nothing new: no mark";
    Book().SetMaxIndex(6);
    // It blinks on real time, so also while the game is paused: 0.33 up to full and back every 2 s.
    GameStatus::instance->PauseGame();
    // Both start outside the range of an alpha, so the first frame's value replaces them.
    float low = 2, high = -1;
    // 130 frames at 60 a second are about 2.17 s, a little more than one whole blink, so both its
    // lowest and its highest point are met.
    for (int f = 0; f < 130; ++f) {
        engine.Step();
        low = std::min(low, MarkAlpha());
        high = std::max(high, MarkAlpha());
        EXPECT_FLOAT_EQ(Book().myButton->color.a, MarkAlpha());
    }
    EXPECT_NEAR(low, 0.33f, 0.02f);
    EXPECT_FLOAT_EQ(high, 1);
    // The same call resumes play, so the book is opened below in a running game.
    GameStatus::instance->PauseGame();
    OpenFully();
    EXPECT_FALSE(Notebook::newInfo);
    EXPECT_FLOAT_EQ(MarkAlpha(), 0);
    // Compares the whole colour: the blink also changed the button's alpha, and opening the book
    // must bring it back to full.
    EXPECT_EQ(Book().myButton->color, engine::Color::White());
    RunSeconds(1.3);
    EXPECT_FLOAT_EQ(MarkAlpha(), 0) << "stays off";
    Book().SetMaxIndex(8);
    RunSeconds(0.5);
    EXPECT_TRUE(Notebook::newInfo);
    EXPECT_GT(MarkAlpha(), 0.33f);
}

TEST_F(NotebookTest, TheBookSlidesInAndOutOnRealTimeAndOpensOnItsNewestPage) {
    LoadDay(5);
    Book().SetMaxIndex(6);              // a knight came: the book opens on its page
    GameStatus::instance->PauseGame();  // real time: the book moves while the game stands still
    engine::Trace::ClearCaptured();
    Press("Notebook Button");
    EXPECT_TRUE(Book().isOpen);
    const engine::RectTransform& window = *Book().menuWindow;
    EXPECT_TRUE(window.gameObject().ActiveSelf());
    // Halfway through, the window must be strictly between its two places. The off-screen one has
    // the lower y, so the book rises into view.
    RunSeconds(Notebook::kSlideSeconds / 2);
    EXPECT_GT(window.anchoredPosition.y, Book().windowOffScreenPos.y);
    EXPECT_LT(window.anchoredPosition.y, Book().windowOnScreenPos.y);
    RunSeconds(Notebook::kSlideSeconds / 2 + 0.1);
    EXPECT_EQ(window.anchoredPosition, Book().windowOnScreenPos);
    EXPECT_EQ(Shown(), "Knight");
    // Slots and entries are numbered differently: slot 6, just unlocked, shows entry 8. Model()
    // and lastSelected go by entry, SetMaxIndex and Unlocked() by slot.
    EXPECT_TRUE(Model(8).ActiveSelf());
    EXPECT_EQ(Book().lastSelected, 8);
    // The trace was cleared after the unlock, so its own line is not among these two.
    ASSERT_EQ(Count("notebook"), 2u);
    EXPECT_EQ(Events("notebook")[0].Field("do"), "open");
    EXPECT_EQ(Events("notebook")[1].Field("do"), "page");
    EXPECT_EQ(Events("notebook")[1].Int("entry"), 8);

    Press("Notebook Close");
    EXPECT_FALSE(Book().isOpen);
    engine.Step();
    EXPECT_EQ(Shown(), "") << "the page is cleared first, a frame after its model was reset";
    RunSeconds(Notebook::kSlideSeconds + 0.1);
    EXPECT_FALSE(Model(8).ActiveSelf());
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(window.anchoredPosition, Book().windowOffScreenPos);
    EXPECT_EQ(Events("notebook").back().Field("do"), "close");
    // Opened again without news, it shows the page it was left on.
    OpenFully();
    EXPECT_EQ(Shown(), "Knight");
}

TEST_F(NotebookTest, ResumingPlayWithTheBookOpenSlidesItOut) {
    LoadDay(5);
    OpenFully();
    PauseButton& pause = *PauseButton::instance;
    pause.PauseGame();
    // Waits until the button can be pressed again. The limit of 60 frames keeps the loop from
    // running forever if the flag never clears.
    for (int f = 0; f < 60 && pause.waitToPressAgain; ++f) engine.Step();
    EXPECT_TRUE(Book().isOpen) << "pausing leaves it open";
    pause.PauseGame();
    // The book counts as closed as soon as play resumes, while its window stays active until the
    // slide has ended.
    EXPECT_FALSE(Book().isOpen);
    RunSeconds(Notebook::kSlideSeconds + 0.1);
    EXPECT_FALSE(Book().menuWindow->gameObject().ActiveSelf());
}

TEST_F(NotebookTest, APageChangesItsModelAFrameLaterAndTheSamePageReplaysFromTheStart) {
    LoadDay(7);
    OpenFully();
    Press("Notebook Slot 1");  // the Ruby
    EXPECT_EQ(Shown(), "Charrly");
    engine.Step();
    EXPECT_TRUE(Model(1).ActiveSelf());
    EXPECT_FALSE(Model(0).ActiveSelf());
    engine::Animator& ruby = *Model(1).GetComponent<engine::Animator>();
    EXPECT_TRUE(ruby.IsState(Notebook::kShowState));
    RunSeconds(1.0);
    const float played = ruby.NormalizedTime();
    // The later check for a time below 0.1 shows a restart only if the animation had got well past
    // that, so the test stops here if it had not.
    ASSERT_GT(played, 0.2f);
    // The same slot again: reset, and a frame later hidden and shown again, from the start.
    Book().SelectModel(1);
    EXPECT_TRUE(Model(1).ActiveSelf());
    engine.Step();
    EXPECT_TRUE(Model(1).ActiveSelf());
    EXPECT_TRUE(ruby.IsState(Notebook::kShowState));
    EXPECT_LT(ruby.NormalizedTime(), 0.1f);
    // Outside the entries the page empties.
    Book().SelectModel(18);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Book().description->text, "");
}

TEST_F(NotebookTest, ThePageArrowsGoRoundTheUnlockedSlotsInTheirOrder) {
    LoadDay(7);
    OpenFully();  // the first page: the plant
    EXPECT_EQ(Book().lastSelected, 0);
    Press("Notebook Previous");
    EXPECT_EQ(Shown(), "Precious") << "back round to slot 7, the Crystal";
    for (const char* name : {"Shrubberloin", "Charrly", "Barfey", "Foot Soldier"}) {
        // Three frames between presses let the model change of the last page, which comes a frame
        // late, finish first.
        RunSeconds(0.05);
        Press("Notebook Next");
        EXPECT_EQ(Shown(), name);
    }
    // FindButton gives nothing for a locked slot, so Press could not reach it either.
    EXPECT_EQ(engine.GetSystem<engine::UiSystem>()->FindButton("Notebook Slot 8"), nullptr) << "locked";
}

TEST_F(NotebookTest, EveryControlIsAFingerWideOnAPhoneAndNoneOverlapsAnother) {
    for (const engine::Vec2 screen :
         {engine::Vec2{844, 390}, engine::Vec2{1280, 720}}) {  // a phone held sideways, a desktop
        SCOPED_TRACE(screen.x);
        // The size is set before the scene loads, and index 17 unlocks the last slot, so every
        // slot button is measured.
        engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        LoadDay(17);
        OpenFully();
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (const char* name : {"Notebook Button", "Notebook Close", "Notebook Previous", "Notebook Next"})
            controls.push_back(
                {name, engine::Scene::Current()->Find(name)->GetComponent<engine::RectTransform>()->ScreenBounds()});
        for (int slot = 0; slot < Notebook::kEntries; ++slot)
            controls.push_back({"slot " + std::to_string(slot),
                                Book().button[slot].button->GetComponent<engine::RectTransform>()->ScreenBounds()});
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const engine::Rect& a = controls[i].second;
            EXPECT_GE(std::min(a.width, a.height), 48) << controls[i].first;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const engine::Rect& b = controls[j].second;
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Edges that just touch pass, because the comparison is <=.
                const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
                EXPECT_TRUE(apart) << controls[i].first << " and " << controls[j].first;
            }
        }
        // The pause and speed buttons stay clear of the book's controls.
        const engine::Rect close = controls[1].second;
        for (const char* corner : {"Pause Button", "Speed Button"}) {
            const engine::Rect c =
                engine::Scene::Current()->Find(corner)->GetComponent<engine::RectTransform>()->ScreenBounds();
            EXPECT_TRUE(c.y >= close.YMax() || c.XMax() <= close.x || close.XMax() <= c.x) << corner;
        }
    }
    // The screen size is static and would otherwise carry over into later tests.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(NotebookTest, NamesAndTextsFollowTheLanguageAndAThirdOneReadsEnglish) {
    struct Case {
        int language;
        const char* name;
        TextLanguage texts;
    };
    const Case cases[] = {{10, "Champion", TextLanguage::English},
                          {28, "Campeão", TextLanguage::Portuguese},
                          {14, "Champion", TextLanguage::English}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LoadDay(11);
        // Set after the scene has started, so the page must take up a language that changes during
        // the battle.
        GameSettings::SetGameLanguage(c.language);
        OpenFully();
        Press("Notebook Slot 11");
        EXPECT_EQ(Shown(), c.name);
        EXPECT_EQ(Book().description->text, Texts::Get("notebook.champion.text", c.texts));
    }
    // Every page has its own name and text in both languages, and they fit their places on the page.
    engine::Label& name = *Book().nameText;
    engine::Label& text = *Book().description;
    for (int entry = 0; entry < Notebook::kEntries; ++entry) {
        for (TextLanguage language : {TextLanguage::English, TextLanguage::Portuguese}) {
            SCOPED_TRACE(std::string(NotebookModels::Id(entry)) + (language == TextLanguage::English ? " en" : " pt"));
            const std::string key = std::string("notebook.") + NotebookModels::Id(entry);
            ASSERT_TRUE(Texts::Has(key + ".name") && Texts::Has(key + ".text"));
            name.text = Texts::Get(key + ".name", language);
            text.text = Texts::Get(key + ".text", language);
            EXPECT_LE(name.Layout().lines.size(), 1u) << name.text;
            EXPECT_LE(text.Layout().size.y, text.GetComponent<engine::RectTransform>()->Size().y) << text.text;
        }
    }
}

TEST_F(NotebookTest, AStoredSlotOutOfRangeOrOfTheWrongKindIsReportedAndLosesNothing) {
    struct Case {
        const char* what;
        engine::MemoryPrefsStorage::Values stored;
        int slots;  // the highest slot the scene shows unlocked
    };
    // An index too high is cut to the last slot and one too low to -1, but a fraction is not
    // rounded: 6.5 opens no slot, not slots 0 to 6.
    const Case cases[] = {
        {"past the last slot", {{"notebookIndex", 40}}, 17},
        {"below none", {{"notebookIndex", -9}}, -1},
        {"a fraction", {{"notebookIndex", 6.5f}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> warnings;
        // Listens before the values are stored, so a warning counts whether it comes from the
        // settings' reset or from the scene's start. The listener holds a reference to `warnings`,
        // so it must be removed before that goes out of scope at the end of the case.
        const int listener =
            engine::Log::AddListener([&](engine::LogKind kind, std::string_view message, std::string_view) {
                if (kind == engine::LogKind::Warning || kind == engine::LogKind::Error) warnings.emplace_back(message);
            });
        Stored(c.stored);
        LoadDay(kKeepStored);
        engine::Log::RemoveListener(listener);
        EXPECT_EQ(Book().maxButtonIndex, c.slots);
        for (int slot = 0; slot < Notebook::kEntries; ++slot) EXPECT_EQ(Unlocked(slot), slot <= c.slots) << slot;
        bool named = false;
        for (const std::string& w : warnings) named = named || w.find("notebookIndex") != std::string::npos;
        EXPECT_TRUE(named) << "a message names the setting";
        // What was stored stays as it was until the player unlocks more.
        EXPECT_EQ(disk->Stored().at("notebookIndex"), c.stored.at("notebookIndex"));
    }
}

}  // namespace
}  // namespace kivalor::testing
