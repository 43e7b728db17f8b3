#include "content/FieldScene.h"

#include <string>

#include "battle/Templates.h"
#include "content/FieldParts.h"
#include "content/FieldTemplates.h"
#include "content/MascotParts.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/GridCursor.h"
#include "field/BarRigs.h"
#include "field/CancelButton.h"
#include "field/DefenderButton.h"
#include "field/DefenderTuning.h"
#include "field/Egg.h"
#include "field/FieldLayers.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MascotRig.h"
#include "field/PointManager.h"
#include "field/UIManager.h"

namespace kivalor {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 kGridCentre{5, 3, 0};
constexpr Vec2 kButtonSize{76, 76};
// Where a card takes presses: a fingertip on a phone (49 CSS pixels at 740 × 360), the pitch of the
// bar, reaching down from the top of the view more than the card does.
constexpr Vec2 kTouchSize{92, 92};
constexpr Vec2 kTouchAt{0, -6};
constexpr float kCardDrop = 0.05f;   // the bar sits this much under its points, clear of the top edge
constexpr float kCanvasUnits = 100;  // canvas units of the bar per world unit
constexpr int kLinesOrder = -58;     // over the backdrop's checkered squares, under its fire and fireflies

engine::Prefab TemplateOrNone(const char* id) {
    const TemplateInfo* info = Templates::Find(id);
    return info != nullptr ? info->prefab : engine::Prefab{};
}

// An edge of the field tagged like the cave's mouth: a shot that missed ends there.
void Edge(Scene& s, const char* name, Vec3 at) {
    GameObject& edge = s.CreateObject(name);
    edge.SetTag("Shredder");
    edge.transform().SetPosition(at);
    edge.AddComponent<engine::BoxCollider>(Vec2{0.5f, 6});
}

// A slot of the bar at a world point: the rectangle the button (which slides in from above) rests in.
GameObject& Slot(Scene& s, GameObject& bar, const std::string& name, Vec2 world, Vec2 size) {
    GameObject& slot = s.CreateObject(name + " Slot", &bar);
    slot.AddComponent<engine::RectTransform>().Place({0, 0}, world * kCanvasUnits, size);
    return slot;
}

// Where the slot-th piece of the bar (egg buttons, then the cancel button) rests, in world units.
Vec2 BarSlot(int slot) {
    return {FieldScene::kFirstButton.x + FieldScene::kButtonPitch * static_cast<float>(slot),
            FieldScene::kFirstButton.y - kCardDrop};
}

engine::RectTransform& Widget(Scene& s, GameObject& parent, const std::string& name, Vec2 size, Vec2 at = {0, 0}) {
    GameObject& o = s.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, at, size);
    return rect;
}

engine::Image& Picture(GameObject& o, const char* sprite, bool hits) {
    auto& image = o.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.raycastTarget = hits;
    return image;
}

// A clear picture around a card of the bar that takes its presses beyond its edges.
void TouchArea(Scene& s, GameObject& card) {
    Widget(s, card, card.Name() + " Touch", kTouchSize, kTouchAt).gameObject().AddComponent<engine::Image>().color =
        Color(0, 0, 0, 0);
}

}  // namespace

void FieldScene::BuildGrid(Scene& s, GameObject* backdropChecker) {
    FieldLayers::Install();
    GameObject& grid = s.CreateObject("Grid");
    grid.transform().SetPosition(kGridCentre);
    // The grid answers the pointer over columns 1 to 9 and rows 1 to 5, behind whatever stands there.
    grid.SetLayer(FieldLayers::kGrid);
    grid.AddComponent<engine::BoxCollider>(Vec2{9, 5});
    // The backdrop's own checkered overlay when the scene has one, else the field's.
    GameObject* board = backdropChecker;
    if (board == nullptr) {
        board = &s.CreateObject("Checkerboard", &grid);
        board->AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/checkerboard")).sortingOrder = -95;
    }
    GameObject& lines = s.CreateObject("Grid Lines", &grid);
    lines.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/grid_lines")).sortingOrder = kLinesOrder;
    lines.SetActive(false);
    GameObject& full = s.CreateObject("Grid Lines Full", &grid);
    auto& fullLines = full.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/grid_lines"));
    fullLines.sortingOrder = kLinesOrder;
    fullLines.color = Color(1, 0.85f, 0.6f, 1);
    full.SetActive(false);
    GameObject& lineObject = s.CreateObject("Move Line");
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startWidth = 0.08f;
    line.endWidth = 0.08f;
    line.sortingOrder = 350;
    line.SetEnabled(false);

    auto& controller = grid.AddComponent<GridController>();
    controller.checkerBoard = board;
    controller.gridMarker = lines;
    controller.gridMarkerFull = full;
    controller.lineMovement = line;
    controller.placeMarkerPrefab = TemplateOrNone("place_marker");
    controller.largePlaceMarkerPrefab = TemplateOrNone("large_place_marker");
    controller.redMarkerPrefab = TemplateOrNone("red_marker");
    controller.largeRedMarkerPrefab = TemplateOrNone("large_red_marker");
    controller.laneMarkerPrefab = TemplateOrNone("lane_marker");
    controller.areaMarkerPrefab = TemplateOrNone("area_marker");

    BuildCursor(s);

    Edge(s, "Right Edge", {12.5f, 3, 0});
    Edge(s, "Left Edge", {-1.5f, 3, 0});
    s.CreateObject("Egg Buttons").AddComponent<UIManager>();
}

void FieldScene::BuildCursor(Scene& s) {
    GameObject& root = s.CreateObject("Grid Cursor");
    auto& cursor = root.AddComponent<GridCursor>();
    GameObject& frame = s.CreateObject("Cursor Frame", &root);
    frame.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/cursor")).sortingOrder =
        GridCursor::kDrawOrder;
    // Its night light: the same frame again, added over it, so the night's tint leaves its band gold.
    GameObject& glow = s.CreateObject("Cursor Glow", &frame);
    auto& glowRenderer = glow.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/cursor"));
    glowRenderer.sortingOrder = GridCursor::kDrawOrder + 1;
    glowRenderer.material.additive = true;
    frame.SetActive(false);
    cursor.frame = frame;
    cursor.glow = glowRenderer;
}

GameObject& FieldScene::BuildMascot(Scene& s) {
    GameObject& mascot = s.CreateObject("Mascot");
    mascot.transform().SetPosition({MascotBehavior::insideCavePos, 0});
    mascot.transform().SetLocalScale({MascotBehavior::kInCaveScale, MascotBehavior::kInCaveScale, 1});
    auto& group = mascot.AddComponent<engine::SortingGroup>();
    group.sortingOrder = MascotBehavior::kOutOrder;
    auto& animator = mascot.AddComponent<engine::Animator>(MascotRig::kRig);
    const MascotParts::Built parts = MascotParts::Build(mascot);
    // The Emerald it carries can be shot at any height: a hit box on it that only arrows meet, set
    // behind the field (z 2) so it never takes a tap meant for what lies under the mascot.
    if (engine::Transform* emerald = mascot.transform().Find("Body/Emerald")) {
        GameObject& box = s.CreateObject("Hit Box", &emerald->gameObject());
        box.SetTag("Emerald");
        box.SetLayer(FieldLayers::kCarriedEmerald);
        box.transform().SetLocalPosition({0, 0, 2});
        box.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.45f}).isTrigger = true;
    }
    // The Emerald's breath: flames tagged as death for the soldiers under the mascot's way.
    auto& flames = FieldParts::Effect(mascot, "Flames", {-0.3f, -0.3f, 0});
    flames.gameObject().SetTag("Status: Death");
    flames.playOnAwake = true;
    flames.looping = true;
    flames.rateOverTime = 40;
    flames.startLifetime = 0.6f;
    flames.startSpeed = {2.5f, 3.5f};
    flames.startSize = {0.25f, 0.4f};
    flames.sprite = &engine::Sprites::Get("dragons/flame");
    flames.shape.angle = 15;
    flames.shape.rotation = 180;  // straight down from the mascot
    flames.simulationSpace = engine::ParticleSpace::World;
    flames.collision.enabled = true;
    flames.collision.collidesWith = FieldLayers::OutsideField();
    flames.gameObject().SetActive(false);
    GameObject& firePoint = s.CreateObject("Fire Point", &mascot);
    firePoint.transform().SetLocalPosition({-0.35f, 0.05f, 0});

    auto& behaviour = mascot.AddComponent<MascotBehavior>();
    behaviour.myAnimator = animator;
    behaviour.eggSpriteRenderer = *parts.carried;
    behaviour.mySortingGroup = group;
    behaviour.myShadow = *parts.shadow;
    behaviour.myShadowPlace = *parts.shadowPlace;
    behaviour.emeraldFirePoint = firePoint;
    behaviour.lavaBallPrefab = TemplateOrNone("lava_ball");
    behaviour.plantMaterial = engine::Material("Sprout");
    behaviour.defaultMaterial = engine::Material("Egg");
    behaviour.carriedSprites[Egg::Plant] = &engine::Sprites::Get("field/plant_sprout");
    for (int kind : {Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz})
        behaviour.carriedSprites[kind] = &engine::Sprites::Get(std::string("dragons/egg_") + Egg::Name(kind));
    behaviour.laidTemplates[Egg::Plant] = TemplateOrNone("meat_plant");
    behaviour.laidTemplates[Egg::Ruby] = TemplateOrNone("ruby_egg");
    behaviour.laidTemplates[Egg::Emerald] = TemplateOrNone("emerald_egg");  // laid only in its cut-scene
    behaviour.laidTemplates[Egg::Crystal] = TemplateOrNone("crystal_egg");
    behaviour.laidTemplates[Egg::Tornado] = TemplateOrNone("tornado_egg");
    behaviour.laidTemplates[Egg::Topaz] = TemplateOrNone("topaz_egg");
    return mascot;
}

void FieldScene::BuildButton(Scene& s, GameObject& bar, int kind, int slot) {
    const KindTuning& tuning = DefenderTuning::Current().Of(kind);
    const std::string name = Egg::Name(kind);
    GameObject& holder = Slot(s, bar, name, BarSlot(slot), kButtonSize);
    // Named by its kind with a capital, so scripts can press "Ruby".
    std::string label = name;
    label[0] = static_cast<char>(label[0] - 'a' + 'A');
    engine::RectTransform& rect = Widget(s, holder, label, kButtonSize);
    GameObject& o = rect.gameObject();
    auto& face = Picture(o, "field/button", true);
    auto& button = o.AddComponent<engine::Button>();
    button.transition = engine::Selectable::Transition::None;
    auto& animator = o.AddComponent<engine::Animator>(EggButtonRig::kRig);
    const char* icon = kind == Egg::Plant ? "field/plant_sprout" : nullptr;
    std::string eggIcon = std::string("dragons/egg_") + Egg::Name(kind);
    Picture(Widget(s, o, "Icon", {44, 44}, {0, 10}).gameObject(), icon != nullptr ? icon : eggIcon.c_str(), false)
        .preserveAspect = true;
    // The grey cover (the button can't be pressed now) leaves the cost above it readable.
    engine::RectTransform& grey = Widget(s, o, "Grey", kButtonSize);
    Picture(grey.gameObject(), "field/button_locked", false);
    grey.gameObject().SetActive(false);
    // The cost on the card's gold plate, after a little meat; struck through while the meat is short.
    Picture(Widget(s, o, "Meat Icon", {20, 20}, {-20, -21}).gameObject(), "field/meat", false).preserveAspect = true;
    auto& cost = Widget(s, o, "Cost", {44, 20}, {9, -21}).gameObject().AddComponent<engine::Label>();
    cost.text = std::to_string(tuning.cost);
    cost.fontSize = 17;
    cost.alignment = engine::TextAnchor::MiddleCenter;
    cost.color = DefenderButton::kCostInk;
    GameObject& shortMark = Widget(s, o, "Short", {58, 22}, {0, -21}).gameObject();
    Picture(shortMark, "field/button_short", false);
    shortMark.SetActive(false);
    // The cooldown: a shade over the card that drains downwards, and a clock whose hand turns once.
    GameObject& shade = s.CreateObject("Cooldown", &o);
    auto& shadeRect = shade.AddComponent<engine::RectTransform>();
    shadeRect.Place({0.5f, 0}, {0, 6}, {kButtonSize.x - 10, kButtonSize.y - 12}, {0.5f, 0});
    Picture(shade, "field/button_shade", false).type = engine::Image::Type::Sliced;
    shade.SetActive(false);
    GameObject& clock = Widget(s, o, "Clock", {34, 34}, {0, 10}).gameObject();
    Picture(clock, "field/button_clock", false);
    Picture(Widget(s, clock, "Hand", {7, 23}, {0, 1}).gameObject(), "field/button_clock_hand", false);
    clock.SetActive(false);
    engine::RectTransform& selected = Widget(s, o, "Selected", {92, 98}, {0, -3});
    Picture(selected.gameObject(), "field/button_selected", false);
    selected.gameObject().SetActive(false);

    auto& egg = o.AddComponent<DefenderButton>();
    egg.myAnimator = animator;
    egg.myButton = button;
    egg.myImage = face;
    egg.myGreyOverlay = grey.gameObject();
    egg.myCostLabel = cost;
    egg.myShortMark = shortMark;
    egg.mySelectedMark = selected.gameObject();
    egg.myDefenderType = kind;
    egg.myDefenderCost = tuning.cost;
    egg.myGreenCrystalCost = tuning.greenCrystalCost;
    egg.myCoolDown = tuning.cooldown;
    button.onClick.Add(egg, [&egg] { egg.PassInfoToGridController(); });
    TouchArea(s, o);
}

void FieldScene::BuildCancel(Scene& s, GameObject& bar, int slot) {
    GameObject& holder = Slot(s, bar, "Cancel", BarSlot(slot), kButtonSize);
    engine::RectTransform& rect = Widget(s, holder, "Cancel", kButtonSize);
    GameObject& o = rect.gameObject();
    Picture(o, "field/cancel", true);
    auto& button = o.AddComponent<engine::Button>();
    button.transition = engine::Selectable::Transition::None;
    auto& animator = o.AddComponent<engine::Animator>(CancelButtonRig::kRig);
    auto& cancel = o.AddComponent<CancelButton>();
    cancel.myButton = button;
    cancel.myAnimator = animator;
    button.onClick.Add(cancel, [&cancel] { cancel.Cancel(); });
    TouchArea(s, o);
}

void FieldScene::BuildCounter(Scene& s, GameObject& bar, int startingMeat) {
    // On the cards' line, so the counter and the cards read as one bar.
    GameObject& holder = Slot(s, bar, "Meat Counter", {kCounterAt.x, BarSlot(0).y}, {150, 60});
    engine::RectTransform& rect = Widget(s, holder, "Meat Counter", {150, 60});
    GameObject& o = rect.gameObject();
    Picture(o, "field/counter", false);
    auto& animator = o.AddComponent<engine::Animator>(MeatCounterRig::kRig);
    Picture(Widget(s, o, "Meat", {42, 42}, {-46, 2}).gameObject(), "field/meat", false);
    auto& text = Widget(s, o, "Count", {84, 40}, {24, 1}).gameObject().AddComponent<engine::Label>();
    text.fontSize = 30;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = DefenderButton::kCostInk;
    auto& points = o.AddComponent<PointManager>();
    points.myAnimator = animator;
    points.pointText = text;
    points.startingPoints = startingMeat;
    points.meatDropPrefab = TemplateOrNone("meat_drop");
}

void FieldScene::BuildBar(Scene& s, const std::vector<int>& kinds, int startingMeat) {
    GameObject& mascot = BuildMascot(s);
    if (auto* grid = s.FindObjectOfType<GridController>(true)) grid->mascot = mascot.GetComponent<MascotBehavior>();
    // The bar is a panel on the battlefield, over the field and under the mascot, laid out in world
    // units (100 canvas units each) from the view's lower-left corner.
    GameObject& bar = s.CreateObject("Egg Bar");
    bar.transform().SetPosition({0, 0, -2});
    bar.transform().SetLocalScale({1 / kCanvasUnits, 1 / kCanvasUnits, 1});
    auto& canvas = bar.AddComponent<engine::Canvas>();
    canvas.mode = engine::Canvas::Mode::World;
    canvas.worldSize = {1200, 700};
    canvas.worldPivot = {0, 0};
    canvas.sortingOrder = kBarOrder;
    bar.AddComponent<engine::RectTransform>();
    BuildCounter(s, bar, startingMeat);
    int slot = 0;
    for (int kind : kinds) {
        if (Egg::IsKind(kind)) BuildButton(s, bar, kind, slot++);
    }
    BuildCancel(s, bar, slot);
}

}  // namespace kivalor
