// The ending's scene played from its start to the start screen: its talk in order, the crown given
// in the cave with the sword and the shake, the four dragons walking out to their places two
// seconds apart before the queen comes out, the queen landing facing the field and looking at the
// player, the celebration, the fade and the closing thanks, then the start screen.
#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "content/EndingScene.h"
#include "content/Scenes.h"
#include "diagnostics/Confetti.h"
#include "engine/Animator.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "field/Defender.h"
#include "field/MascotBehavior.h"
#include "story/QueenRig.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

class EndingTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        RegisterScenes();
        GameSettings::SetGameLanguage(GameSettings::kEnglish);
        engine.LoadSceneNow(EndingScene::kDay);
        engine.Step();
    }
    // Runs until the condition holds, reading every sentence a moment after it shows.
    template <class Condition>
    bool RunReading(Condition condition, double maxSeconds) {
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            if (condition()) return true;
            if (!DialogueSystem::isClosed && f % 20 == 0) DialogueSystem::instance->DisplayNextSentence();
            engine.Step();
        }
        return condition();
    }
    static long FrameOf(std::string_view ev, std::string_view key = {}, std::string_view value = {}) {
        for (const TraceEvent& e : Events(ev)) {
            if (key.empty() || e.Field(key) == value) return e.frame;
        }
        return -1;
    }
    static int SceneIndex() { return engine::Scene::Current()->BuildIndex(); }
};

TEST_F(EndingTest, TheDragonsTakeTheirPlacesTheQueenComesOutAndTheGameThanksThePlayer) {
    Tutorial& driver = *Tutorial::instance;
    ASSERT_EQ(driver.defenders.size(), 4u);
    engine::Animator& queen = *driver.queen;
    engine::SpriteRenderer& crown =
        *engine::Scene::Current()->Find(EndingScene::kCrown)->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(crown.Enabled());
    EXPECT_FALSE(queen.gameObject().ActiveSelf()) << "in the depth of her cave";

    // Up to the celebration, watching the queen come out.
    bool queenOutBeforeTheWalks = false;
    ASSERT_TRUE(RunReading(
        [&] {
            queenOutBeforeTheWalks = queenOutBeforeTheWalks || (queen.gameObject().ActiveSelf() && Count("ending_walk") < 4);
            return FrameOf("ending", "step", "celebration") >= 0;
        },
        90));
    EXPECT_FALSE(queenOutBeforeTheWalks);

    std::vector<std::string> said;
    for (const TraceEvent& e : Events("dialogue")) said.push_back(e.Field("id"));
    std::vector<std::string> expected;
    for (int i = 0; i < 7; ++i) expected.push_back("lesson.day31_" + std::to_string(i));
    EXPECT_EQ(said, expected);

    // The crown, between the mascot's question in the cave and its joy at being crowned.
    const long crowned = FrameOf("ending", "step", "crown");
    EXPECT_GT(crowned, FrameOf("dialogue", "id", "lesson.day31_3"));
    EXPECT_LT(crowned, FrameOf("dialogue", "id", "lesson.day31_4"));
    EXPECT_EQ(FrameOf("sfx", "clip", "swordSFX1"), crowned);
    EXPECT_EQ(FrameOf("shake", "seconds", "0.3"), crowned);
    EXPECT_TRUE(crown.Enabled());

    // The walks: in their order, to their places, two seconds apart, all before the queen.
    struct Place {
        float x, y;
        bool faceLeft;
    };
    const Place places[] = {{2, 3, false}, {8, 3, true}, {7, 5, true}, {3, 5, false}};
    const std::vector<TraceEvent> walks = Events("ending_walk");
    ASSERT_EQ(walks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Place& p = places[i];
        EXPECT_EQ(walks[static_cast<size_t>(i)].Int("index"), i);
        if (i > 0) {
            EXPECT_EQ(walks[static_cast<size_t>(i)].frame - walks[static_cast<size_t>(i) - 1].frame, 120);
        }
        const Defender& d = *driver.defenders[static_cast<size_t>(i)];
        EXPECT_NEAR(d.transform().Position().x, p.x, 1e-4);
        EXPECT_NEAR(d.transform().Position().y, p.y, 1e-4);
        EXPECT_EQ(d.transform().LocalScale().x, p.faceLeft ? -1.0f : 1.0f);
    }
    EXPECT_LT(walks.back().frame, FrameOf("ending", "step", "queen"));

    // The queen: out of the cave in half a second, over to (4, 4) in another, facing the field.
    EXPECT_EQ(FrameOf("queen") - FrameOf("ending", "step", "queen"), 60);
    EXPECT_NEAR(queen.transform().Position().x, 4, 1e-4);
    EXPECT_NEAR(queen.transform().Position().y, 4, 1e-4);
    EXPECT_EQ(queen.transform().LocalScale().x, -1);
    EXPECT_TRUE(queen.GetBool(QueenRig::kLookPlayer));
    EXPECT_TRUE(queen.GetBool(QueenRig::kEnding));
    EXPECT_TRUE(MascotBehavior::instance->myAnimator->GetBool("ending"));
    EXPECT_EQ(FrameOf("sfx", "clip", "cheer"), FrameOf("ending", "step", "celebration"));
    EXPECT_EQ(FrameOf("music", "clip", "Theme_VictoryOut"), FrameOf("ending", "step", "celebration"));
    EXPECT_TRUE(engine::Scene::Current()->FindObjectOfType<Confetti>()->IsRunning());

    // Two seconds of it, five of fading, and the thanks; the start screen some 8 s after.
    ASSERT_TRUE(RunUntil([] { return FrameOf("ending", "step", "faded") >= 0; }, 10));
    EXPECT_NEAR(static_cast<double>(FrameOf("ending", "step", "faded") - FrameOf("ending", "step", "celebration")) / 60,
                7, 0.05);
    EXPECT_NEAR(Status().blockScreenBlack->GetComponent<engine::Image>()->color.a, 1, 1e-3);
    ASSERT_TRUE(RunUntil([] { return SceneIndex() == 0; }, 12));
    EXPECT_NEAR(static_cast<double>(FrameOf("scene", "index", "0") - FrameOf("ending", "step", "faded")) / 60, 8, 0.1);
    EXPECT_EQ(Count("scene_load"), 1u);
}

}  // namespace
}  // namespace kivalor::testing
