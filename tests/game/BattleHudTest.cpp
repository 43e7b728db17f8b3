// The battle's announcers and status as a day shows them: the herald's call and the column of far-off
// soldiers that marches away and fades before it is removed, the alarm blink on the arrow's sign, and
// the defeat window that stays hidden until it opens at full size.
#include <algorithm>
#include <vector>

#include "BattleFixture.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kivalor::testing {
namespace {

class BattleHudTest : public BattleFixture {
protected:
    static engine::GameObject* Find(const char* name) { return engine::Scene::Current()->Find(name); }
    static const engine::GameObject* Part(const engine::GameObject& root, const char* path) {
        const engine::Transform* t = root.transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    static std::vector<engine::GameObject*> Marchers() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : engine::Scene::Current()->AllObjects()) {
            if (o->Name() == "bgSoldier" && !o->IsDestroyed()) out.push_back(o);
        }
        return out;
    }
};

TEST_F(BattleHudTest, TheHeraldBlowsThenHisColumnMarchesLeftAndFadesBeforeItIsRemoved) {
    Load(Day({Wave({Enemy(1, kStill), Enemy(1, kStill)})}, 0));
    RunOpening();
    ASSERT_TRUE(RunUntil([] { return Count("wave") == 1; }, 5));
    const engine::GameObject* call = Part(*Find("Herald"), "Herald Figure/Body/Arm/Blast");
    ASSERT_NE(call, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(call->ActiveInHierarchy()) << "the call leaves the trumpet while he blows";

    ASSERT_TRUE(RunUntil([] { return !Marchers().empty(); }, 3));
    EXPECT_FALSE(call->ActiveInHierarchy()) << "the trumpet is silent once the column sets off";
    engine::GameObject& first = *Marchers().front();
    const engine::GameObject* figure = Part(first, "Figure");
    const engine::GameObject* torso = Part(first, "Figure/Body/Torso");
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(torso, nullptr);
    engine::Handle<engine::GameObject> marcher = first;
    const float startX = figure->transform().Position().x;
    RunSeconds(1.5);
    EXPECT_NEAR(torso->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f) << "in full view mid-march";
    RunSeconds(1.9);  // 3.4 s of his 3.6
    ASSERT_TRUE(marcher);
    EXPECT_LT(figure->transform().Position().x, startX - 1.5f) << "he marches left along the road by himself";
    EXPECT_LT(torso->GetComponent<engine::SpriteRenderer>()->color.a, 0.6f) << "fading out before he is removed";
    RunSeconds(0.4);
    EXPECT_FALSE(marcher) << "removed after his 3.6 s";
}

TEST_F(BattleHudTest, TheAlarmBlinksTheArrowsSign) {
    Load(Day({Wave({Enemy(4, kStill)})}, 0));
    RunOpening();
    ASSERT_TRUE(RunUntil([] { return Find("laneArrow") != nullptr; }, 12));
    const engine::GameObject& arrow = *Find("laneArrow");
    const engine::GameObject* sign = Part(arrow, "Arrow");
    ASSERT_NE(sign, nullptr);
    const auto* picture = sign->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->name, "battle/arrow_alarm");
    float low = 1;
    float high = 0;
    for (int f = 0; f < 90 && Find("laneArrow") != nullptr; ++f) {
        engine.Step();
        low = std::min(low, picture->color.a);
        high = std::max(high, picture->color.a);
        EXPECT_GT(picture->color.r, 5 * picture->color.g) << "tinted red";
    }
    EXPECT_GT(high - low, 0.2f) << "the sign itself blinks";
}

TEST_F(BattleHudTest, TheDefeatWindowIsHiddenUntilItOpensThenShowsItsPanelAtFullSize) {
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    RunOpening();
    engine::GameObject& window = *Find("Game Over Window");
    const std::vector<engine::Transform*> children = window.transform().Children();
    ASSERT_GE(children.size(), 4u) << "a face, a picture, a title and two buttons";
    for (const engine::Transform* child : children)
        EXPECT_FALSE(child->gameObject().ActiveSelf()) << child->gameObject().Name() << " shows before the defeat";

    Status().TakeLife();
    ASSERT_TRUE(RunUntil([&] { return children.front()->gameObject().ActiveSelf(); }, 20));
    RunSeconds(1.1);
    for (const engine::Transform* child : children)
        EXPECT_TRUE(child->gameObject().ActiveSelf()) << child->gameObject().Name() << " is missing from the window";
    const engine::Vec2 size = window.GetComponent<engine::RectTransform>()->Size();
    EXPECT_NEAR(size.x, GameStatus::kGameOverWindowSize.x, 0.5f);
    EXPECT_NEAR(size.y, GameStatus::kGameOverWindowSize.y, 0.5f);
    const auto* face = Part(window, "Window Face")->GetComponent<engine::Image>();
    ASSERT_NE(face->sprite, nullptr);
    EXPECT_EQ(face->sprite->name, "battle/gameover_panel");
}

}  // namespace
}  // namespace kivalor::testing
