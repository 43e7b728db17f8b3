// The dialogue box: typing (vowel beeps, pauses by character class, the hidden rest of the
// sentence), the high voice, continue, the player's language, the success window, day 19's place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/LevelLoader.h"
#include "content/Days.h"
#include "content/DialoguePiece.h"
#include "content/GameData.h"
#include "content/LoaderPiece.h"
#include "content/Scenes.h"
#include "content/SoundBoardPiece.h"
#include "engine/AudioClips.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameSettings.h"
#include "story/DialogueAutoplay.h"
#include "story/DialogueSystem.h"
#include "tests/game/QuietGame.h"

namespace kivalor {
namespace {

struct Beep {
    std::string clip;
    long frame;
};

class DialogueSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartQuietGame(0.05);  // data, silent board clips, first-start settings
        GameSettings::SetGameLanguage(GameSettings::kEnglish);
        RegisterScenes();  // the success window's next loads a scene of the campaign
        engine::Trace::SetCapture(true);
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        engine::Platform::ResetOverrides();
        DialogueSystem::isClosed = true;
    }
    void Load(int buildIndex = 2, bool mobile = false) {
        engine::PlatformOverrides overrides;
        overrides.mobile = mobile;
        engine::Platform::SetOverrides(overrides);
        engine.LoadSceneNow(buildIndex, "dialogue", [](engine::Scene& s) {
            engine::GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<engine::Camera>();
            LoaderPiece::Build(s);
            SoundBoardPiece::Build(s, "Theme_Battle");
            DialoguePiece::Build(s);
        });
        engine.Step();
        engine::Trace::ClearCaptured();
    }
    static DialogueSystem& Box() { return *DialogueSystem::instance; }
    static std::string Text() { return Box().textWindow->text; }
    // Opens a conversation and runs until its first sentence is being typed.
    void Open(std::vector<std::string> english, std::vector<std::string> portuguese = {}) {
        DialogueObject d;
        d.id = "test";
        d.englishSentences = std::move(english);
        d.sentences = std::move(portuguese);
        Box().StartSequence(Box().StartDialogue(d));
        for (int f = 0; f < 60 && !Box().isTyping; ++f) engine.Step();
    }
    void RunUntilTyped(int maxFrames = 600) {
        for (int f = 0; f < maxFrames && Box().isTyping; ++f) engine.Step();
    }
    static std::vector<Beep> Beeps() {
        std::vector<Beep> out;
        for (const std::string& line : engine::Trace::Captured()) {
            if (line.find("\"ev\":\"voice\"") == std::string::npos) continue;
            std::size_t at = line.find("\"clip\":\"") + 8;
            out.push_back(
                {line.substr(at, line.find('"', at) - at), std::atol(line.substr(line.find("\"f\":") + 4).c_str())});
        }
        return out;
    }

    engine::Engine engine;
};

TEST_F(DialogueSystemTest, TypingBeepsEachVowelPausesAtPunctuationAndNeverAtTheLastMark) {
    Load();
    Open({"Olá, rainha!"});
    // The first letter shows, the rest is laid out but hidden; an accented letter is one letter.
    EXPECT_EQ(Text(), "O<color=#00000000>lá, rainha!");
    engine.Run(3);
    EXPECT_EQ(Text(), "Olá<color=#00000000>, rainha!");
    RunUntilTyped();
    EXPECT_EQ(Text(), "Olá, rainha!<color=#00000000>");
    std::vector<Beep> beeps = Beeps();
    std::vector<std::string> clips;
    for (const Beep& b : beeps) clips.push_back(b.clip);
    EXPECT_EQ(clips,
              (std::vector<std::string>{"mascotBeepO", "mascotBeepA", "mascotBeepA", "mascotBeepI", "mascotBeepA"}));
    ASSERT_EQ(beeps.size(), 5u);
    // Desktop: a vowel takes two frames, a consonant one; the comma 0.1 s and the space 0.02 s, each
    // then a frame.
    EXPECT_EQ(beeps[1].frame - beeps[0].frame, 3);
    EXPECT_NEAR((beeps[2].frame - beeps[1].frame) / 60.0, 2 / 60.0 + 0.1 + 0.02 + 3 / 60.0, 2.5 / 60);
    EXPECT_EQ(beeps[3].frame - beeps[2].frame, 2);
    EXPECT_EQ(beeps[4].frame - beeps[3].frame, 4);
    // The final "!" takes a frame, not 0.3 s: the sentence is done three frames after the last beep.
    const long done = engine::Time::FrameCount();
    EXPECT_LE(done - beeps[4].frame, 4);
}

TEST_F(DialogueSystemTest, OnAPhoneConsonantsTakeNoTimeAndVowelsOneFrame) {
    Load(2, true);
    Open({"Bravo dragão"});
    RunUntilTyped();
    std::vector<Beep> beeps = Beeps();
    ASSERT_EQ(beeps.size(), 5u);                    // a, o, a, ã, o: "Br", "v", "dr" and "g" cost nothing
    EXPECT_EQ(beeps[1].frame - beeps[0].frame, 1);  // a, v, o
    EXPECT_NEAR((beeps[2].frame - beeps[1].frame) / 60.0, 1 / 60.0 + 0.02, 1.5 / 60);  // o, space, d r a
    EXPECT_EQ(beeps[3].frame - beeps[2].frame, 1);                                     // a, g, ã
}

TEST_F(DialogueSystemTest, TheHighVoiceMarkerIsNeverShownAndItsPitchEndsWithItsSentence) {
    Load();
    Open({"/fHello", "Bye"});
    EXPECT_EQ(Box().currentSentence, "Hello");
    EXPECT_EQ(Box().pitchRange, DialogueSystem::kHighVoice);
    RunUntilTyped();
    EXPECT_EQ(Text(), "Hello<color=#00000000>");
    EXPECT_EQ(Box().pitchRange, engine::Vec2(0, 0));
    Box().DisplayNextSentence();
    EXPECT_EQ(Box().pitchRange, engine::Vec2(0, 0));
    EXPECT_EQ(Box().currentSentence, "Bye");
}

TEST_F(DialogueSystemTest, ContinueCompletesTheSentenceFirstThenShowsTheNextThenCloses) {
    Load();
    Open({"/fFirst sentence here.", "Second one.", "Third."});
    ASSERT_FALSE(DialogueSystem::isClosed);
    EXPECT_TRUE(Box().blockScreen->ActiveSelf());
    engine.Run(5);
    Box().DisplayNextSentence();  // while typing: the whole sentence at once, nothing skipped
    EXPECT_FALSE(Box().isTyping);
    EXPECT_EQ(Text(), "First sentence here.");
    EXPECT_EQ(Box().pitchRange, engine::Vec2(0, 0));
    EXPECT_EQ(Box().sentenceQueue.size(), 2u);
    Box().DisplayNextSentence();
    EXPECT_TRUE(Box().isTyping);
    EXPECT_EQ(Box().currentSentence, "Second one.");
    RunUntilTyped();
    Box().DisplayNextSentence();
    RunUntilTyped();
    EXPECT_FALSE(DialogueSystem::isClosed);
    Box().DisplayNextSentence();  // the queue is empty: the box closes
    EXPECT_TRUE(DialogueSystem::isClosed);
    EXPECT_FALSE(Box().blockScreen->ActiveSelf());
    EXPECT_EQ(Text(), "");
    engine.Run(30);
    EXPECT_FALSE(Box().textWindow->gameObject().ActiveInHierarchy());  // the window has shrunk away
}

TEST_F(DialogueSystemTest, WhilePausedTypingStopsAtTheNextSpaceOrMark) {
    Load();
    Open({"abc def"});
    engine::Time::SetTimeScale(0);
    engine.Run(120);
    // "abc" typed (frame waits go on), then the space's timed pause holds it.
    EXPECT_EQ(Text(), "abc <color=#00000000>def");
    engine::Time::SetTimeScale(1);
    RunUntilTyped();
    EXPECT_EQ(Text(), "abc def<color=#00000000>");
}

TEST_F(DialogueSystemTest, TheLanguageRuleOfTheBoxForEnglishPortugueseAndAThirdLanguage) {
    struct Case {
        int language;
        const char* sentence;
        const char* day;
        const char* thanks;
    };
    const Case cases[] = {
        {GameSettings::kEnglish, "Hi", "Day 2", "Thank you!"},
        {GameSettings::kPortuguese, "Oi", "Dia 2", "Obrigado!"},
        {static_cast<int>(engine::Language::French), "Oi", "Dia 2", "Obrigado!"},
    };
    for (const Case& c : cases) {
        GameSettings::SetGameLanguage(c.language);
        Load();
        EXPECT_EQ(Box().dayText->text, c.day);
        EXPECT_EQ(Box().thanksText->text, c.thanks);
        Open({"Hi"}, {"Oi"});
        RunUntilTyped();
        EXPECT_EQ(Box().currentSentence, c.sentence);
    }
}

TEST_F(DialogueSystemTest, ANewConversationOrTheSuccessWindowStopsASentenceStillBeingTyped) {
    for (bool success : {false, true}) {
        Load();
        Open({"/fA rather long first sentence that takes a while."});
        engine.Run(5);
        ASSERT_TRUE(Box().isTyping);
        if (success) {
            Box().SuccessDialogue("success.day1");
        } else {
            DialogueObject next;
            next.englishSentences = {"Next."};
            Box().StartSequence(Box().StartDialogue(next));
        }
        EXPECT_FALSE(Box().isTyping);
        EXPECT_EQ(Box().pitchRange, engine::Vec2(0, 0));
        engine.Run(10);
        // Nothing of the old sentence is typed into the window any more.
        EXPECT_EQ(Box().textWindow->text.find("rather long"), std::string::npos) << success;
    }
}

TEST_F(DialogueSystemTest, AConversationWithNoSentencesInTheLanguageOpensAndClosesAgain) {
    Load();
    DialogueObject d;
    d.sentences = {"Só em português."};
    Box().StartSequence(Box().StartDialogue(d));
    EXPECT_FALSE(DialogueSystem::isClosed);
    engine.Run(30);  // the window's opening asks for the first sentence: there is none
    EXPECT_TRUE(DialogueSystem::isClosed);
}

TEST_F(DialogueSystemTest, TheSuccessWindowTypesItsLineAndItsNextAsksForTheNextSceneOnce) {
    Load();
    Box().SuccessDialogue("success.day2");
    EXPECT_TRUE(DialogueSystem::isClosed);  // a success window holds nothing up
    for (int f = 0; f < 60 && !Box().isTyping; ++f) engine.Step();
    ASSERT_TRUE(Box().isTyping);
    EXPECT_EQ(Box().textWindow, Box().successText);
    Box().SuccessWindowNext();  // completes the line
    EXPECT_FALSE(Box().isTyping);
    EXPECT_FALSE(Box().nextPressed);
    EXPECT_EQ(Box().successText->text, Box().currentSentence);
    Box().SuccessWindowNext();
    Box().SuccessWindowNext();
    EXPECT_TRUE(Box().nextPressed);
    engine::Scene* scene = engine::Scene::Current();
    int loads = 0;
    for (int f = 0; f < 300 && engine::Scene::Current() == scene; ++f) engine.Step();
    for (const std::string& line : engine::Trace::Captured())
        loads += line.find("\"ev\":\"scene_load\"") != std::string::npos;
    EXPECT_EQ(loads, 1);
}

// Every day's success window says a line, in both languages; a day whose line is missing says the
// line of any day rather than nothing.
TEST_F(DialogueSystemTest, EveryDaysSuccessWindowSaysALine) {
    auto said = [&](const std::string& key) {
        Load();
        Box().SuccessDialogue(key);
        for (int f = 0; f < 60 && !Box().isTyping; ++f) engine.Step();
        Box().SuccessWindowNext();  // completes the line
        return Box().successText->text;
    };
    for (int language : {GameSettings::kEnglish, GameSettings::kPortuguese}) {
        GameSettings::SetGameLanguage(language);
        for (int day = 1; day <= GameData::kDays; ++day) {
            SCOPED_TRACE("day " + std::to_string(day) + (language == GameSettings::kEnglish ? " in English" : ""));
            const DayData* data = Days::Get(day);
            ASSERT_NE(data, nullptr);
            EXPECT_NE(said(data->successDialogue), "");
        }
    }
    GameSettings::SetGameLanguage(GameSettings::kEnglish);
    EXPECT_EQ(said("success.day31"), "We did it! The queen's cave is safe for another day.");
}

TEST_F(DialogueSystemTest, AnAutoplayedRunPressesContinueThroughAConversationAndNextOnTheSuccessWindow) {
    Load();
    DialogueAutoplay::Reset();
    Open({"One, two.", "Three."});
    auto runAutoplayed = [this](int frames, auto done) {
        for (int f = 0; f < frames && !done(); ++f) {
            DialogueAutoplay::Frame();
            engine.Step();
        }
        return done();
    };
    EXPECT_TRUE(runAutoplayed(600, [] { return DialogueSystem::isClosed; }));
    int presses = 0;
    for (const std::string& line : engine::Trace::Captured())
        presses += line.find("\"press\":\"continue\"") != std::string::npos;
    EXPECT_EQ(presses, 2);  // typed quickly: the second sentence, then the close
    Box().SuccessDialogue("success.day1");
    EXPECT_TRUE(runAutoplayed(900, [] { return DialogueSystem::instance->nextPressed; }));
    // Nothing more to press: the next scene is on its way.
    const std::size_t lines = engine::Trace::Captured().size();
    for (int f = 0; f < 100; ++f) DialogueAutoplay::Frame();
    EXPECT_EQ(engine::Trace::Captured().size(), lines);
}

TEST_F(DialogueSystemTest, OnDay19TheWindowSitsLowFromTheFirstFrame) {
    for (int day : {18, 19}) {
        Load(day);
        engine::Vec2 at = Box().dialogueWindow->anchoredPosition;
        if (day == 19)
            EXPECT_EQ(at, DialogueSystem::kDay19WindowPosition);
        else
            EXPECT_NE(at, DialogueSystem::kDay19WindowPosition);
    }
}

}  // namespace
}  // namespace kivalor
