#include "content/BattleHud.h"

#include "battle/BattleRigs.h"
#include "battle/EnemySpawnByArrow.h"
#include "battle/GameStatus.h"
#include "content/FieldParts.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

constexpr int kBarOrder = 300;
constexpr int kHeraldOrder = 5;        // behind lane 5's characters, in front of the backdrop
constexpr int kMarchOrder = -65;       // on the back road, in front of the ground, the tree and the cave
constexpr int kArrowOrder = 90;        // over every lane's characters
constexpr float kHeraldScale = 0.72f;  // far back on the road
constexpr float kHeraldShift = -0.3f;  // clear of the corner buttons
constexpr float kMarcherScale = 0.5f;
// A foot soldier's frame (as the field's soldiers): the body's origin at the feet, the hips above.
constexpr float kFeet = -0.4f;
constexpr float kHips = 0.33f;
constexpr Vec2 kHeraldShoulder{0.02f, 0.74f};
constexpr Vec2 kHeraldCheek{0.15f, 0.8f};
constexpr Vec2 kHeraldEye{0.095f, 0.893f};
// From the shoulder, on the raised arm: the trumpet's bell, and where its banner hangs from the tube.
constexpr Vec2 kTrumpetBell{0.8f, 0.22f};
constexpr Vec2 kPennant{0.44f, 0.12f};

// A world picture whose middle stretches to `size` while its ends keep their shape.
SpriteRenderer& Sliced(GameObject& parent, const char* name, const char* sprite, Vec2 size, int order) {
    SpriteRenderer& r = FieldParts::Picture(parent, name, sprite, {0, 0, 0}, order);
    r.drawMode = SpriteRenderer::DrawMode::Sliced;
    r.size = size;
    return r;
}

GameObject& Group(engine::Scene& s, GameObject& parent, const char* name, Vec3 at, float scale, int order) {
    GameObject& o = s.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale({-scale, scale, 1});  // drawn facing right, looking left along the road
    o.AddComponent<engine::SortingGroup>().sortingOrder = order;
    return o;
}

GameObject& Child(engine::Scene& s, GameObject& parent, const char* name, Vec3 at) {
    GameObject& o = s.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    return o;
}

// A widget laid out in fractions of its parent (a window that grows from nothing).
GameObject& Fraction(engine::Scene& s, GameObject& parent, const char* name, Vec2 from, Vec2 to) {
    GameObject& o = s.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::RectTransform>();
    r.anchorMin = from;
    r.anchorMax = to;
    r.sizeDelta = {0, 0};
    return o;
}
}  // namespace

void BattleHud::BuildTimeBar(engine::Scene& s, GameStatus& status) {
    GameObject& bar = s.CreateObject("Time Bar");
    bar.transform().SetPosition({7.9f, 0.3f, 0});
    auto& rail = bar.AddComponent<SpriteRenderer>(&engine::Sprites::Get("battle/timebar_frame"));
    rail.drawMode = SpriteRenderer::DrawMode::Sliced;
    rail.size = {GameStatus::kBarWidth, GameStatus::kBarHeight};
    rail.sortingOrder = kBarOrder;
    status.timeBarFill =
        Sliced(bar, "Fill", "battle/timebar_fill", {GameStatus::kBarWidth, GameStatus::kBarHeight}, kBarOrder + 1);
    // The level status moves the marker along with the fill's end.
    GameObject& marker = Child(s, bar, "Marker", {GameStatus::kBarWidth + 0.05f, 0.2f, 0});
    FieldParts::Picture(marker, "Dragon Head", "battle/timebar_marker", {0, 0, 0}, kBarOrder + 3);
    bar.SetActive(false);
    status.timeBar = bar;
    status.barMarker = marker;
    status.waveMarkerPrefab = engine::Prefab("waveMarker", [](GameObject& root) {
        root.AddComponent<SpriteRenderer>(&engine::Sprites::Get("battle/timebar_flag")).sortingOrder = kBarOrder + 2;
    });
}

void BattleHud::BuildGameOverWindow(engine::Scene& s, GameObject& canvas, GameStatus& status) {
    GameObject& window = s.CreateObject("Game Over Window", &canvas);
    auto& rect = window.AddComponent<engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    status.gameOverWindow = rect;
    GameObject& face = s.CreateObject("Window Face", &window);
    face.AddComponent<engine::RectTransform>().Stretch();
    UiKit::Picture(face, "battle/gameover_panel", engine::Color::White());
    // Between the title and the buttons, fitted inside its place keeping its shape.
    GameObject& picture = Fraction(s, window, "Window Picture", {0.36f, 0.355f}, {0.64f, 0.59f});
    UiKit::Picture(picture, "battle/gameover_emblem", engine::Color::White()).preserveAspect = true;
    for (engine::Transform* child : window.transform().Children()) child->gameObject().SetActive(false);
}

void BattleHud::BuildHerald(engine::Scene& s, GameObject& herald) {
    GameObject& figure = Group(s, herald, "Herald Figure", {kHeraldShift, 0, 0}, kHeraldScale, kHeraldOrder);
    FieldParts::Picture(figure, "Shadow", "enemies/shadow", {0, kFeet, 0}, 0);
    GameObject& body = Child(s, figure, "Body", {0, kFeet, 0});
    FieldParts::Picture(body, "LegBack", "enemies/leg", {-0.07f, kHips + 0.03f, 0}, 2).color =
        engine::Color(0.8f, 0.8f, 0.8f);
    FieldParts::Picture(body, "Torso", "battle/herald_body", {0, kHips, 0}, 5);
    FieldParts::Picture(body, "LegFront", "enemies/leg", {0.07f, kHips + 0.03f, 0}, 8);
    FieldParts::Picture(body, "Lid", "battle/herald_lid", {kHeraldEye.x, kHeraldEye.y, 0}, 6)
        .gameObject()
        .SetActive(false);
    FieldParts::Picture(body, "Cheek", "battle/herald_cheek", {kHeraldCheek.x, kHeraldCheek.y, 0}, 10)
        .gameObject()
        .SetActive(false);
    GameObject& arm =
        FieldParts::Picture(body, "Arm", "battle/herald_arm", {kHeraldShoulder.x, kHeraldShoulder.y, 0}, 9)
            .gameObject();
    FieldParts::Picture(arm, "Pennant", "battle/herald_pennant", {kPennant.x, kPennant.y, 0}, 8);
    FieldParts::Picture(arm, "Blast", "battle/herald_blast", {kTrumpetBell.x, kTrumpetBell.y, 0}, 10)
        .gameObject()
        .SetActive(false);
}

engine::Prefab BattleHud::LaneArrow() {
    return engine::Prefab("laneArrow", [](GameObject& root) {
        root.AddComponent<EnemySpawnByArrow>();
        root.AddComponent<engine::Animator>(LaneArrowRig::kRig);
        FieldParts::Picture(root, "Arrow", "battle/arrow_alarm", {0, 0, 0}, kArrowOrder);
    });
}

engine::Prefab BattleHud::BackgroundSoldier() {
    return engine::Prefab("bgSoldier", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        root.AddComponent<engine::Animator>(BackgroundSoldierRig::kRig);
        GameObject& figure = Group(s, root, "Figure", {0, 0, 0}, kMarcherScale, kMarchOrder);
        FieldParts::Picture(figure, "Shadow", "enemies/shadow", {0, 0, 0}, 0).color = engine::Color(1, 1, 1, 0.6f);
        GameObject& body = Child(s, figure, "Body", {0, 0, 0});
        FieldParts::Picture(body, "LegBack", "battle/bg_soldier_leg", {-0.07f, kHips + 0.03f, 0}, 2).color =
            engine::Color(0.85f, 0.85f, 0.85f);
        FieldParts::Picture(body, "Torso", "battle/bg_soldier_body", {0, kHips, 0}, 5);
        FieldParts::Picture(body, "LegFront", "battle/bg_soldier_leg", {0.07f, kHips + 0.03f, 0}, 8);
    });
}

}  // namespace kivalor
