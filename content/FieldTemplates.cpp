#include "content/FieldTemplates.h"

#include <tuple>

#include "battle/Templates.h"
#include "combat/HealthControl.h"
#include "content/DragonTemplates.h"
#include "content/FieldParts.h"
#include "content/PlantParts.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/AnimationEventRelay.h"
#include "field/DefenderTuning.h"
#include "field/DefenderTuningLoader.h"
#include "field/FieldLayers.h"
#include "field/FieldPieceRigs.h"
#include "field/GridController.h"
#include "field/MeatDrop.h"
#include "field/MeatPlant.h"
#include "field/StoneEgg.h"

namespace kivalor {

using engine::Color;
using engine::GameObject;

namespace {
constexpr int kMarkerOrder = 5;  // over the checkerboard, under everything standing on the field

// The poison cloud a dying plant bursts into: its particles carry the tag the soldiers test, at the
// plant's own height, and hit everything but the field's own layers.
engine::ParticleSystem& Poison(GameObject& plant, const char* name, int count, float speed) {
    auto& p = FieldParts::Burst(plant, name, {0, 0.2f, 0}, Color(0.55f, 0.85f, 0.2f, 0.9f), count, speed, 0.8f);
    p.gameObject().SetTag("PlantPoison");
    p.sprite = &engine::Sprites::Get("field/plant_poison");  // puffs of gas, turned every way
    p.startRotation = {0, 360};
    p.startSize = {0.18f, 0.32f};
    p.collision.enabled = true;
    p.collision.collidesWith = FieldLayers::OutsideField();
    p.collision.radiusScale = 0.5f;
    p.sortingOrder = 80;
    return p;
}
}  // namespace

engine::Prefab FieldTemplates::MeatPlant() {
    return engine::Prefab("meat_plant", [](GameObject& root) {
        const DefenderTuning& tuning = DefenderTuning::Current();
        engine::Scene& s = root.GetScene();
        root.SetTag("Plant");
        root.SetLayer(FieldLayers::kDefenderSquare);
        root.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.9f});
        auto& health = root.AddComponent<HealthControl>();
        health.maxHealth = health.currentHealth = tuning.Of(Egg::Plant).health;
        MeatPlant::WireHealth(health);
        auto& group = root.AddComponent<engine::SortingGroup>();
        GameObject& model = s.CreateObject("Model", &root);
        model.transform().SetLocalPosition({0, -0.45f, 0});
        auto& animator = model.AddComponent<engine::Animator>(MeatPlantRig::kRig);
        model.AddComponent<AnimationEventRelay>();
        PlantParts::BuildPlant(model);
        auto& poison = Poison(root, "Poison", 40, 2.2f);
        auto& upgrade = Poison(root, "Poison Upgrade", 80, 3.2f);
        auto& green = FieldParts::Burst(root, "Green Hit", {0, 0.2f, 0}, Color(0.3f, 1, 0.4f), 16, 1.6f, 0.5f);
        GameObject& bar = FieldParts::LifeBar(root, health, {0, -0.47f, 0}, 0.6f);
        bar.SetActive(false);  // shown only with the green crystal
        health.showBar = false;
        auto& plant = root.AddComponent<kivalor::MeatPlant>();
        plant.animator = animator;
        plant.sortingGroup = group;
        plant.poisonExplosion = poison;
        plant.poisonExplosionUpgrade = upgrade;
        plant.greenCrystalHit = green;
        plant.healthBarHolder = bar;
        plant.growthTime = tuning.plantGrowthTime;
        plant.pointsPerMeat = tuning.plantPointsPerMeat;
    });
}

engine::Prefab FieldTemplates::StoneEgg() {
    return engine::Prefab("stone_egg", [](GameObject& root) {
        root.SetTag("Plant");  // the soldiers batter it as they batter a plant
        root.SetLayer(FieldLayers::kDefenderSquare);
        root.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.95f});
        auto& health = root.AddComponent<HealthControl>();
        health.maxHealth = health.currentHealth = DefenderTuning::Current().stoneEggHealth;
        StoneEgg::WireHealth(health);
        auto& group = root.AddComponent<engine::SortingGroup>();
        // The rig shakes and squashes its own object: a child, so the egg itself stays on its square.
        GameObject& model = root.GetScene().CreateObject("Model", &root);
        auto& animator = model.AddComponent<engine::Animator>(StoneEggRig::kRig);
        FieldParts::Picture(model, "Shadow", "enemies/shadow", {0, -0.4f, 0}, 0);
        FieldParts::Picture(model, "Stone", "field/stone_egg", {0, -0.4f, 0}, 1, {0.75f, 0.75f});
        FieldParts::Picture(model, "Crack", "field/stone_egg_crack", {0, -0.4f, 0}, 2, {0.75f, 0.75f})
            .gameObject()
            .SetActive(false);
        // What it breaks into, hidden until the rig's break: three tumbling pieces, the rubble left on
        // the square and a puff of dust (which plays when the rig shows it).
        for (auto [name, sprite, at] :
             {std::tuple{"PieceLeft", "field/stone_egg_piece_left", engine::Vec3{-0.14f, -0.13f, 0}},
              std::tuple{"PieceRight", "field/stone_egg_piece_right", engine::Vec3{0.16f, -0.13f, 0}},
              std::tuple{"PieceTop", "field/stone_egg_piece_top", engine::Vec3{0, 0.25f, 0}},
              std::tuple{"Rubble", "field/stone_egg_rubble", engine::Vec3{0, -0.4f, 0}}})
            FieldParts::Picture(model, name, sprite, at, 1, {0.75f, 0.75f}).gameObject().SetActive(false);
        auto& dust = FieldParts::Burst(model, "Dust", {0, -0.15f, 0}, Color::FromBytes(196, 182, 170), 18, 1.2f, 0.8f);
        dust.playOnAwake = true;
        dust.startSize = {0.12f, 0.24f};
        dust.gravityModifier = -0.02f;
        dust.sortingOrder = 3;
        dust.gameObject().SetActive(false);
        // Chips knocked off by a blow: the rig shows them on each hit, which plays them again.
        auto& chips = FieldParts::Burst(model, "Chips", {0.1f, 0, 0}, Color::FromBytes(163, 145, 138), 6, 1.4f, 0.45f);
        chips.playOnAwake = true;
        chips.gravityModifier = 0.5f;
        chips.sortingOrder = 3;
        chips.gameObject().SetActive(false);
        auto& egg = root.AddComponent<kivalor::StoneEgg>();
        egg.animator = animator;
        egg.sortingGroup = group;
    });
}

engine::Prefab FieldTemplates::MeatDrop() {
    return engine::Prefab("meat_drop", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        // A world canvas of 100 units a world unit; the meat is placed where the enemy fell.
        root.transform().SetLocalScale({0.01f, 0.01f, 1});
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.mode = engine::Canvas::Mode::World;
        canvas.worldSize = {100, 100};
        auto& mainRect = root.AddComponent<engine::RectTransform>();
        GameObject& meat = s.CreateObject("Meat", &root);
        auto& meatRect = meat.AddComponent<engine::RectTransform>();
        meatRect.Place({0.5f, 0.5f}, {0, 0}, {55, 55});
        GameObject& shadow = s.CreateObject("Shadow", &meat);
        auto& shadowRect = shadow.AddComponent<engine::RectTransform>();
        shadowRect.Place({0.5f, 0.5f}, {6, -22}, {50, 20});
        shadow.transform().SetLocalRotationZ(40);  // stays level under the tilted meat
        auto& shadowImage = shadow.AddComponent<engine::Image>();
        shadowImage.SetSprite("field/meat_shadow");
        shadowImage.raycastTarget = false;
        PlantParts::BuildDropGlow(shadow);
        auto& meatImage = meat.AddComponent<engine::Image>();
        meatImage.SetSprite("field/meat");
        auto& drop = meat.AddComponent<kivalor::MeatDrop>();
        drop.canvas = canvas;
        drop.mainRect = mainRect;
        drop.meatRect = meatRect;
        drop.meatImage = meatImage;
        drop.shadowImage = shadowImage;
    });
}

engine::Prefab FieldTemplates::SquareMarker(bool large, bool red) {
    const char* id = large ? (red ? "large_red_marker" : "large_place_marker") : (red ? "red_marker" : "place_marker");
    return engine::Prefab(id, [large, red](GameObject& root) {
        // Told apart by shape as well as colour: corner brackets where the kind may go, a cross where
        // it may not, and a dot in the middle of the square a dragon is being moved to.
        const char* sprite = large ? (red ? "field/marker_large_blocked" : "field/marker_large")
                                   : (red ? "field/marker_blocked" : "field/marker");
        root.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get(sprite)).sortingOrder = kMarkerOrder;
        if (!red) {
            if (GridController::isChoosingMove)
                FieldParts::Picture(root, "Destination", "field/marker_dot", {0, 0, 0}, kMarkerOrder + 1);
            return;
        }
        // A red marker stands in front of the grid: the pointer and the Topaz's test meet it there.
        root.SetLayer(FieldLayers::kDefenderSquare);
        auto& c = root.AddComponent<engine::BoxCollider>(engine::Vec2{large ? 2.0f : 1.0f, 1});
        if (large) c.offset = {-0.5f, 0};
    });
}

engine::Prefab FieldTemplates::LaneMarker() {
    return engine::Prefab("lane_marker", [](GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/marker_lane")).sortingOrder =
            kMarkerOrder;
    });
}

engine::Prefab FieldTemplates::AreaMarker() {
    return engine::Prefab("area_marker", [](GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("field/marker_area")).sortingOrder =
            kMarkerOrder;
    });
}

void FieldTemplates::RegisterAll() {
    Templates::Register("meat_plant", TemplateInfo{MeatPlant()});
    Templates::Register("stone_egg", TemplateInfo{StoneEgg()});
    Templates::Register("meat_drop", TemplateInfo{MeatDrop()});
    for (bool large : {false, true}) {
        for (bool red : {false, true}) {
            engine::Prefab p = SquareMarker(large, red);
            std::string id = p.name;
            Templates::Register(id, TemplateInfo{std::move(p)});
        }
    }
    Templates::Register("lane_marker", TemplateInfo{LaneMarker()});
    Templates::Register("area_marker", TemplateInfo{AreaMarker()});
    DragonTemplates::RegisterAll();
}

std::vector<std::string> FieldTemplates::Load(const std::string& path) {
    DefenderTuningLoader::Result r = DefenderTuningLoader::LoadFile(path);
    if (r.Ok()) DefenderTuning::Current() = r.tuning;
    RegisterAll();
    return r.errors;
}

}  // namespace kivalor
