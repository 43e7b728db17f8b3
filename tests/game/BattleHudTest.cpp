// The battle's announcers and status as a day shows them: the herald's call and the column of far-off
// soldiers that marches away and fades before it is removed, the alarm blink on the arrow's sign, the
// defeat window that stays hidden until it opens at full size, and a dragon's life bar shortening
// from its right end inside its frame.
#include <algorithm>
#include <vector>

#include "BattleFixture.h"
#include "combat/HealthControl.h"
#include "content/FieldParts.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kivalor::testing {
namespace {

// Each test puts a scene together, steps the engine by whole frames and reads the objects that a
// player would see. The first three load a day through the fixture and let the opening finish,
// then wait for a condition before they measure anything. The last builds a bare scene holding one
// dragon, so no battle runs around it. Find and Marchers search whichever scene is current, so a
// scene must be loaded first, and pointers they return belong to that scene.
class BattleHudTest : public BattleFixture {
protected:
    static engine::GameObject* Find(const char* name) { return engine::Scene::Current()->Find(name); }
    static const engine::GameObject* Part(const engine::GameObject& root, const char* path) {
        // Part yields nullptr when the path doesn't exist, so a test can assert on a missing part
        // instead of reading through it.
        const engine::Transform* t = root.transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    static std::vector<engine::GameObject*> Marchers() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : engine::Scene::Current()->AllObjects()) {
            // Objects already marked destroyed are skipped, so a soldier on his way out of the
            // scene doesn't count as marching.
            if (o->Name() == "bgSoldier" && !o->IsDestroyed()) out.push_back(o);
        }
        return out;
    }
};

TEST_F(BattleHudTest, TheHeraldBlowsThenHisColumnMarchesLeftAndFadesBeforeItIsRemoved) {
    // Still walkers have speed 0, so neither can cross the field and end the day while the column
    // is being watched.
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
    // The handle turns false when the soldier is removed, which the last check needs; the plain
    // references and pointers to him can't tell.
    engine::Handle<engine::GameObject> marcher = first;
    const float startX = figure->transform().Position().x;
    // From his first sighting the checks fall at 90, 204 and 228 frames. His 3.6 s are 216 frames,
    // so the last two sit 12 frames before and 12 after his removal.
    RunSeconds(1.5);
    EXPECT_NEAR(torso->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f) << "in full view mid-march";
    RunSeconds(1.9);  // 3.4 s of his 3.6
    // The figure and torso belong to him, so the two checks below may read them only while he is
    // still there.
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
    // The limits start swapped so that the first sample replaces both. A steady alpha then gives a
    // difference of 0, and taking no sample gives -1; either fails the check for a blink.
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
    // The only enemy waits 60 s, longer than all the waits of this test together, so the defeat
    // comes from the TakeLife call and not from the field.
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    RunOpening();
    engine::GameObject& window = *Find("Game Over Window");
    // The list is taken once, before the defeat, so the very children found hidden are the ones
    // later expected to show.
    const std::vector<engine::Transform*> children = window.transform().Children();
    ASSERT_GE(children.size(), 4u) << "a face, a picture, a title and two buttons";
    for (const engine::Transform* child : children)
        EXPECT_FALSE(child->gameObject().ActiveSelf()) << child->gameObject().Name() << " shows before the defeat";

    Status().TakeLife();
    // The first child turning active marks the start of the opening. The size is read 66 frames
    // later, because the window is expected to have finished growing by then.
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

TEST_F(BattleHudTest, ALifeBarShortensFromItsRightEndInsideItsFrame) {
    struct Case {
        float width;   // a dragon's 0.6, a Topaz's 1.2
        float damage;  // of 100
    };
    const Case cases[] = {{0.6f, 0}, {0.6f, 50}, {0.6f, 90}, {1.2f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width << ", damage " << c.damage);
        HealthControl* health = nullptr;
        engine::GameObject* bar = nullptr;
        // Every case gets a fresh scene, so damage from one case can't carry into the next. The
        // builder has run by the time the call returns, which is why both pointers can be used
        // straight after it.
        engine.LoadSceneNow(99, "Life Bars", [&](engine::Scene& s) {
            engine::GameObject& dragon = s.CreateObject("Dragon");
            dragon.transform().SetPosition({3, 2, 0});
            health = &dragon.AddComponent<HealthControl>();
            bar = &FieldParts::LifeBar(dragon, *health, {0, -0.42f, 0}, c.width);
        });
        // One frame runs before the hit and one after it, so the bounds are read from a bar that
        // has had a frame to follow the new health.
        engine.Step();
        health->TakeDamage(c.damage);
        engine.Step();
        const engine::Rect frame = Part(*bar, "Back")->GetComponent<engine::SpriteRenderer>()->Bounds();
        const engine::Rect fill = Part(*bar, "Bar/Fill")->GetComponent<engine::SpriteRenderer>()->Bounds();
        // The left edge is 3 - 0.3 = 2.7 for the narrow bar and 3 - 0.6 = 2.4 for the wide one,
        // whatever the damage.
        EXPECT_NEAR(frame.x, 3 - c.width / 2, 1e-3f) << "centred under the dragon";
        EXPECT_NEAR(frame.width, c.width, 1e-3f) << "the frame keeps its length";
        // The left gap is taken for both ends, which also proves the side the bar shrinks from.
        // With a gap of 0.02, width 0.6 and damage 50, the fill must be 0.56 * 0.5 = 0.28 long.
        // Were it shrinking towards its middle, the gap would read 0.16 and the expected length
        // 0.14, so the check would fail.
        const float groove = fill.x - frame.x;
        EXPECT_GT(groove, 0.0f) << "the fill starts inside the frame";
        EXPECT_NEAR(fill.width, (c.width - 2 * groove) * (100 - c.damage) / 100, 1e-3f) << "in proportion to health";
        EXPECT_GE(fill.y, frame.y);
        EXPECT_LE(fill.y + fill.height, frame.y + frame.height) << "inside the frame's height";
        EXPECT_GE(frame.height * 58, 6.0f) << "at least 6 pixels tall on a phone";
    }
}

}  // namespace
}  // namespace kivalor::testing
