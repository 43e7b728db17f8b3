// The confetti of a celebration, the animation-event relay between a body and its owner, and the
// animation panel scene where developers look at the dragons' motions and the confetti.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/AnimationPanelScene.h"
#include "content/ConfettiBurst.h"
#include "content/Scenes.h"
#include "content/SoundBoardPiece.h"
#include "diagnostics/Confetti.h"
#include "diagnostics/DragonAnimationManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "field/AnimationEventRelay.h"
#include "progression/GameSettings.h"
#include "tests/game/BattleFixture.h"
#include "tests/game/QuietGame.h"

namespace kivalor::testing {
namespace {

// Collects the log's warnings while it lives.
class LogWatch {
public:
    // The listener holds this object's address, so the watch must stay where it was made until the
    // destructor removes the listener.
    LogWatch() {
        id = engine::Log::AddListener([this](engine::LogKind kind, std::string_view text, std::string_view) {
            // The text comes as a view, so a copy is kept to be read after the call.
            if (kind == engine::LogKind::Warning || kind == engine::LogKind::Error) lines.emplace_back(text);
        });
    }
    ~LogWatch() { engine::Log::RemoveListener(id); }
    // A copy would remove the same listener id a second time, and the listener would still write
    // to the first object's lines.
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    std::vector<std::string> lines;

private:
    int id = 0;
};

class CelebrationTest : public ::testing::Test {
protected:
    // The fixed seed makes the gaps and places of the bursts the same on every run. Captured
    // events are cleared last, so a test sees only those from its own scenes.
    void SetUp() override {
        StartQuietGame(0.05);
        engine::Random::Seed(11);
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        // Needed for AnimationPanelTest, which turns the developer environment on and inherits
        // this TearDown. Without it the override would reach the tests that follow.
        engine::Platform::ResetOverrides();
    }

    // An empty field with a sound board and a confetti maker.
    Confetti& LoadField() {
        Confetti* made = nullptr;
        // The build function has run by the time LoadSceneNow returns, which is why made can be
        // followed straight away.
        engine.LoadSceneNow(31, "party", [&](engine::Scene& s) {
            SoundBoardPiece::Build(s, "Theme_VictoryOut");
            made = &ConfettiBurst::AddTo(s.CreateObject("Confetti"));
        });
        return *made;
    }
    // Seconds become whole frames at 60 a second: 2.2 s is 132 frames, 0.1 s is 6.
    void RunSeconds(double seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }
    // Bursts are known by their object's name, so renaming them would leave this list empty and
    // let the checks for no bursts pass unnoticed. Those already marked destroyed but still listed
    // by the scene are left out.
    std::vector<engine::GameObject*> Bursts() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : engine.ActiveScene()->AllObjects())
            if (o->Name() == "Confetti Burst" && !o->IsDestroyed()) out.push_back(o);
        return out;
    }
    static std::vector<TraceEvent> Events(std::string_view name) { return CapturedEvents(name); }

    engine::Engine engine;
};

TEST_F(CelebrationTest, ConfettiPopsBurstAfterBurstOverTheFieldEachWithItsPoof) {
    Confetti& confetti = LoadField();
    engine.Step();
    EXPECT_TRUE(Bursts().empty());  // nothing until it is started
    confetti.StartConfetti();
    // Checked before any frame is run: the first burst is made inside StartConfetti itself.
    ASSERT_EQ(Bursts().size(), 1u);  // the first at once
    engine.Step();
    std::size_t scraps = 0;
    for (auto* p : Bursts()[0]->GetComponentsInChildren<engine::ParticleSystem>()) scraps += p->ParticleCount();
    EXPECT_GT(scraps, 40u);

    RunSeconds(30);
    auto bursts = Events("confetti_burst");
    // With gaps of at most 121 frames, the 1800 frames run here hold at least 14 bursts after the
    // first, so more than 12 is certain whatever the seed.
    ASSERT_GT(bursts.size(), 12u);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        float x = std::stof(bursts[i].Field("x"));
        float y = std::stof(bursts[i].Field("y"));
        EXPECT_TRUE(x >= Confetti::kXMin && x <= Confetti::kXMax && y >= Confetti::kYMin && y <= Confetti::kYMax)
            << x << ", " << y;
        if (i == 0) continue;
        const long gap = bursts[i].frame - bursts[i - 1].frame;
        EXPECT_GE(gap, 18);   // 0.3 s
        EXPECT_LE(gap, 121);  // 2 s and the frame it lands in
    }
    // A burst stays 2.3 s, so never more than eight are in the air.
    EXPECT_LE(Bursts().size(), 8u);
    // Other sounds may be traced as sfx too, so the poofs are picked out by their clip.
    auto poofs = Events("sfx");
    std::size_t poofCount = 0;
    for (const TraceEvent& e : poofs) poofCount += e.Field("clip") == ConfettiBurst::kPoofClip;
    EXPECT_EQ(poofCount, bursts.size());
    EXPECT_EQ(confetti.BurstCount(), static_cast<int>(bursts.size()));
}

// Reduced motion: the bursts keep their rhythm and their places (and the game's chance runs as with
// confetti), but none is ever shown and no poof is heard.
TEST_F(CelebrationTest, WithReducedMotionNoConfettiIsSeenOrHeardAndTheGamesChanceRunsTheSame) {
    struct Run {
        std::vector<long> frames;
        std::size_t poofs = 0;
        std::size_t scraps = 0;
        float nextChance = 0;
    };
    // Index 0 is full motion, 1 reduced motion.
    Run runs[2];
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "reduced motion" : "full motion");
        GameSettings::ResetToInitialValues();
        GameSettings::SetReducedMotion(still);
        // Seeded anew before the scene is built, so both passes draw from the same point. The
        // captured events are cleared as well, or the second pass would count the first one's
        // bursts.
        engine::Random::Seed(11);
        engine::Trace::ClearCaptured();
        Confetti& confetti = LoadField();
        confetti.StartConfetti();
        Run& run = runs[still ? 1 : 0];
        for (int f = 0; f < 600; ++f) {
            engine.Step();
            for (engine::GameObject* burst : Bursts()) {
                // A burst may exist and be hidden. Only scraps in an active burst count, since the
                // test is about what is seen.
                if (!burst->ActiveInHierarchy()) continue;
                for (auto* p : burst->GetComponentsInChildren<engine::ParticleSystem>())
                    run.scraps += p->ParticleCount();
            }
        }
        // The two passes need not start at the same frame number, so each burst is placed by its
        // distance from the end: one at frame 130 of a pass ending at frame 600 is stored as -470.
        for (const TraceEvent& e : Events("confetti_burst")) run.frames.push_back(e.frame - engine::Time::FrameCount());
        for (const TraceEvent& e : Events("sfx")) run.poofs += e.Field("clip") == ConfettiBurst::kPoofClip;
        // One more draw shows where the generator stands: if one pass had drawn more or fewer
        // numbers than the other, the two values would differ.
        run.nextChance = engine::Random::Value();
    }
    // Reset before the checks, because a failed ASSERT leaves the test at once and would carry
    // reduced motion into the next one.
    GameSettings::ResetToInitialValues();
    EXPECT_GT(runs[0].scraps, 0u);
    EXPECT_EQ(runs[1].scraps, 0u) << "no scrap of paper on any frame";
    EXPECT_EQ(runs[0].poofs, runs[0].frames.size());
    EXPECT_EQ(runs[1].poofs, 0u);
    // Keeps the comparison of the two lists from passing because both are empty.
    ASSERT_GT(runs[0].frames.size(), 3u);
    EXPECT_EQ(runs[0].frames, runs[1].frames) << "the same bursts at the same frames (counted back from the end)";
    EXPECT_EQ(runs[0].nextChance, runs[1].nextChance);
}

TEST_F(CelebrationTest, EachBurstIsTakenAway2Point3SecondsAfterItPopped) {
    Confetti& confetti = LoadField();
    confetti.StartConfetti();
    // A handle reads as null once its object is gone, where a plain pointer would be left
    // dangling.
    engine::Handle<engine::GameObject> first = Bursts().at(0);
    RunSeconds(2.2);
    EXPECT_TRUE(first.Get() != nullptr && !first->IsDestroyed());
    // This makes 144 frames in all, six past the 138 a burst stays. The check before it stood six
    // frames short.
    RunSeconds(0.2);
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(CelebrationTest, StoppedConfettiMakesNoMoreBurstsAndThoseInTheAirFinish) {
    Confetti& confetti = LoadField();
    confetti.StartConfetti();
    confetti.StartConfetti();  // already running: changes nothing
    RunSeconds(3);
    confetti.StopConfetti();
    const int made = confetti.BurstCount();
    // The longest gap, about 2 s, is shorter than a burst's 2.3 s, so running confetti has at
    // least one in the air.
    ASSERT_FALSE(Bursts().empty());
    engine::Handle<engine::GameObject> last = Bursts().back();
    // The burst is still there only if it popped less than 1.8 s before the stop (2.3 less 0.5).
    // That depends on the seed, so a new seed may need another wait.
    RunSeconds(0.5);
    EXPECT_TRUE(last.Get() != nullptr);  // still falling
    RunSeconds(10);
    EXPECT_EQ(confetti.BurstCount(), made);
    EXPECT_TRUE(Bursts().empty());
    EXPECT_FALSE(confetti.IsRunning());
    std::string phases;
    for (const TraceEvent& e : Events("confetti")) phases += e.Field("phase") + " ";
    // A single start, though StartConfetti was called twice. The space at the end comes from the
    // joining.
    EXPECT_EQ(phases, "start stop ");

    confetti.StartConfetti();  // and it can start again
    EXPECT_EQ(confetti.BurstCount(), made + 1);
}

TEST_F(CelebrationTest, ConfettiEndsWithItsObject) {
    Confetti& confetti = LoadField();
    confetti.StartConfetti();
    engine.ActiveScene()->Destroy(confetti.gameObject());
    engine.Step();
    // Counted after the step that carries out the destruction. The 5 s that follow are longer than
    // two of the longest gaps and than a burst's stay, so a surviving timer or burst would show.
    const std::size_t made = Events("confetti_burst").size();
    RunSeconds(5);
    EXPECT_EQ(Events("confetti_burst").size(), made);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(CelebrationTest, ConfettiWithoutABurstTemplateSaysSoOnceAndMakesNothing) {
    Confetti& confetti = LoadField();
    confetti.confetti = {};
    // Watched only from here on, so warnings from loading the scene don't count.
    LogWatch watch;
    confetti.StartConfetti();
    confetti.StartConfetti();
    RunSeconds(3);
    EXPECT_FALSE(confetti.IsRunning());
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(watch.lines.size(), 1u);
}

// ---- the animation-event relay ----

// Writes down the animation events its object hears.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

TEST_F(CelebrationTest, TheRelayPassesEveryEventOnToTheOwnerOrToTheTargetItIsGiven) {
    Listener* owner = nullptr;
    Listener* other = nullptr;
    engine::GameObject* body = nullptr;
    engine.LoadSceneNow(1, "relay", [&](engine::Scene& s) {
        engine::GameObject& dragon = s.CreateObject("Dragon");
        owner = &dragon.AddComponent<Listener>();
        body = &s.CreateObject("Model", &dragon);
        body->AddComponent<AnimationEventRelay>();
        other = &s.CreateObject("Elsewhere").AddComponent<Listener>();
    });
    std::vector<std::string> all(AnimationEventRelay::kEvents.begin(), AnimationEventRelay::kEvents.end());
    all.emplace_back("AttackDamage");  // any other name a clip calls goes on too
    // Each event arrives within the call, so what was heard can be checked without running a
    // frame.
    for (const std::string& name : all) engine::Scene::SendAnimationEvent(*body, name);
    EXPECT_EQ(owner->heard, all);
    EXPECT_TRUE(other->heard.empty());

    body->GetComponent<AnimationEventRelay>()->target = &other->gameObject();
    engine::Scene::SendAnimationEvent(*body, "EndOfBirthAnimation");
    EXPECT_EQ(other->heard, std::vector<std::string>{"EndOfBirthAnimation"});
    // With a target set, the owner is passed over: its count stays as it was.
    EXPECT_EQ(owner->heard.size(), all.size());

    // A target that is gone reads as none: the owner hears again.
    engine.ActiveScene()->Destroy(other->gameObject());
    // The destruction takes effect in this step. From here on other must not be used, only owner.
    engine.Step();
    engine::Scene::SendAnimationEvent(*body, "ExtraEvent1");
    EXPECT_EQ(owner->heard.back(), "ExtraEvent1");
}

TEST_F(CelebrationTest, ARelayWithNowhereToSendItsEventsDropsThemWithOneLogLine) {
    engine::GameObject* body = nullptr;
    engine.LoadSceneNow(1, "relay", [&](engine::Scene& s) {
        body = &s.CreateObject("Loose Model");
        body->AddComponent<AnimationEventRelay>();
        body->AddComponent<Listener>();
    });
    LogWatch watch;
    for (std::string_view name : AnimationEventRelay::kEvents) engine::Scene::SendAnimationEvent(*body, name);
    ASSERT_EQ(watch.lines.size(), 1u);
    EXPECT_NE(watch.lines[0].find("Loose Model"), std::string::npos);
    // Its own object heard them once, from the clip: the relay did not send them round again.
    EXPECT_EQ(body->GetComponent<Listener>()->heard.size(), AnimationEventRelay::kEvents.size());
}

// ---- the animation panel ----

class AnimationPanelTest : public CelebrationTest {
protected:
    // The developer override comes before the scenes are registered and the panel is loaded. A
    // fatal failure in SetUp keeps the test body from running, so the tests use manager without
    // checking it.
    void SetUp() override {
        CelebrationTest::SetUp();
        engine::PlatformOverrides dev;
        dev.devEnvironment = true;
        engine::Platform::SetOverrides(dev);
        RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow(kAnimationPanelScene));
        RunSeconds(1);
        manager = engine.ActiveScene()->FindObjectOfType<DragonAnimationManager>();
        ASSERT_NE(manager, nullptr);
    }
    // Calls the button's handlers directly, without a pointer or a hit test, then runs six frames
    // for the animators to take up the new state. A failed ASSERT here leaves only Press, and the
    // test goes on.
    void Press(const char* button) {
        engine::GameObject* o = engine.ActiveScene()->Find(button);
        ASSERT_NE(o, nullptr) << button;
        auto* b = o->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << button;
        b->onClick.Invoke();
        RunSeconds(0.1);
    }
    // One entry for each dragon in the manager's order. A missing one keeps its place as "(gone)",
    // so the lists still line up when compared.
    std::vector<std::string> States() const {
        std::vector<std::string> out;
        for (auto& a : manager->objects) out.push_back(a.Get() != nullptr ? a->CurrentStateName() : "(gone)");
        return out;
    }
    static std::vector<std::string> All(const std::string& state) { return std::vector<std::string>(4, state); }

    DragonAnimationManager* manager = nullptr;
};

TEST_F(AnimationPanelTest, IsADeveloperSceneOffTheCampaign) {
    EXPECT_EQ(engine::SceneManager::SceneName(kAnimationPanelScene), kAnimationPanelSceneName);
    // The panel's index lies above the number of scenes counted, so walking the scenes by count
    // never reaches it.
    EXPECT_LT(engine::SceneManager::SceneCount(), kAnimationPanelScene);
}

TEST_F(AnimationPanelTest, ItsButtonsPlayOneMotionOnEveryDragonThatHasIt) {
    ASSERT_EQ(manager->objects.size(), 4u);  // the Ruby, the Crystal dragon, the Tornado, the Topaz
    EXPECT_EQ(States(), All("idle"));
    // Set up before the first press, so that asking the Tornado for the motion it lacks must pass
    // without a warning.
    LogWatch watch;
    Press("Attack");  // the Tornado flaps and bites instead: it has no "attack"
    EXPECT_EQ(States(), (std::vector<std::string>{"attack", "attack", "idle", "attack"}));
    RunSeconds(2);
    Press("Hurt");
    EXPECT_EQ(States(), All("hit"));
    RunSeconds(1);
    Press("Run");
    EXPECT_EQ(States(), All("run"));
    Press("Dead");
    EXPECT_EQ(States(), All("dead"));
    RunSeconds(2);
    Press("Idle");  // back on their feet
    EXPECT_EQ(States(), All("idle"));
    EXPECT_TRUE(watch.lines.empty()) << watch.lines.front();
    // Posing, they never fight: the Ruby's shots stay in its pocket.
    EXPECT_TRUE(Events("egg").empty());
}

TEST_F(AnimationPanelTest, ItsConfettiButtonStartsAndStopsTheConfettiAndNothingIsStored) {
    auto* confetti = engine.ActiveScene()->FindObjectOfType<Confetti>();
    ASSERT_NE(confetti, nullptr);
    Press("Confetti");
    EXPECT_TRUE(confetti->IsRunning());
    RunSeconds(3);
    // The same button turns the confetti off again, so the order of the two presses matters.
    Press("Confetti");
    EXPECT_FALSE(confetti->IsRunning());
    for (const char* button : {"Idle", "Attack", "Run", "Hurt", "Dead"}) Press(button);
    RunSeconds(3);
    // Capture began in SetUp before the panel was loaded, so a preference written while loading
    // would show here too.
    EXPECT_TRUE(Events("pref").empty());
}

}  // namespace
}  // namespace kivalor::testing
