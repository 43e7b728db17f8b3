#include "content/DragonTemplates.h"

#include <string>

#include "combat/HealthControl.h"
#include "content/FieldParts.h"
#include "content/Templates.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Ruby.h"
#include "dragons/Defender_Topaz.h"
#include "dragons/EmeraldLavaBall.h"
#include "dragons/ProjectileControl.h"
#include "dragons/StandInDragon.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "field/AnimationEventRelay.h"
#include "field/DefenderTuning.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldLayers.h"

namespace kivalor {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kShotZ = 1.5f;  // shots fly behind the grid's collider, so they never take the pointer
constexpr float kModelY = -0.4f;

// What every dragon shares: the square collider the soldiers fight and the pointer presses (tag
// "Defender", on the taken-square layer), its health and bar, its drawing group, its animated
// "Model" (whose events go to the dragon), its square tint (a copy of it marks a move's
// destination) and its freeze effect. The kind's component is added by the caller, last.
struct DragonParts {
    GameObject* model = nullptr;
    GameObject* square = nullptr;
    HealthControl* health = nullptr;
    engine::SortingGroup* group = nullptr;
    engine::Animator* animator = nullptr;
};

DragonParts DragonBase(GameObject& root, int kind, const char* rig, float squareWidth) {
    const KindTuning& tuning = DefenderTuning::Current().Of(kind);
    engine::Scene& s = root.GetScene();
    DragonParts parts;
    root.SetTag("Defender");
    root.SetLayer(FieldLayers::kDefenderSquare);
    auto& collider = root.AddComponent<engine::BoxCollider>(engine::Vec2{squareWidth, 1});
    collider.offset = {-(squareWidth - 1) / 2, 0};
    parts.health = &root.AddComponent<HealthControl>();
    parts.health->maxHealth = tuning.health;
    parts.health->currentHealth = tuning.health;
    Defender::WireHealth(*parts.health);
    parts.group = &root.AddComponent<engine::SortingGroup>();
    parts.model = &s.CreateObject("Model", &root);
    parts.model->transform().SetLocalPosition({0, kModelY, 0});  // standing on its square, feet near the bottom
    parts.animator = &parts.model->AddComponent<engine::Animator>(rig);
    parts.model->AddComponent<AnimationEventRelay>();
    // The tint of its square (both squares of a large dragon), placed by the dragon's own square so a
    // copy of it at a destination covers the same squares there.
    const bool large = squareWidth > 1;
    parts.square = &s.CreateObject("Square", &root);
    parts.square->SetLayer(FieldLayers::kDefenderSquare);
    auto& tint = parts.square->AddComponent<engine::SpriteRenderer>(
        &engine::Sprites::Get(large ? "field/square_tint_large" : "field/square_tint"));
    tint.color = Color(1, 0, 0, 0.4f);
    tint.sortingOrder = -5;
    parts.square->AddComponent<engine::BoxCollider>(engine::Vec2{squareWidth, 1}).offset = {-(squareWidth - 1) / 2, 0};
    parts.square->SetActive(false);
    FieldParts::Burst(root, "Freeze", {0, 0.3f, 0}, Color(0.75f, 0.92f, 1), 24, 1.5f, 0.6f);
    return parts;
}

void FinishDragon(Defender& dragon, const DragonParts& parts, int kind) {
    dragon.animator = parts.animator;
    dragon.sortingGroup = parts.group;
    dragon.occupiedSquareMarker = parts.square;
    dragon.moveSpeed = DefenderTuning::Current().Of(kind).moveSpeed;
    dragon.material = engine::Material("Dragon");
}

engine::GameObject& Tagged(engine::SpriteRenderer& r) {
    r.gameObject().SetTag(Defender::kMaterialTag);
    return r.gameObject();
}

// One of a Ruby's two fireballs: a flight of fire that leaves a short trail, its burst on impact and
// the lava look of a red-crystal Ruby.
ProjectileControl& Fireball(GameObject& ruby, const std::string& name) {
    engine::Scene& s = ruby.GetScene();
    GameObject& shot = s.CreateObject(name, &ruby);
    shot.SetLayer(FieldLayers::kDragonShot);
    shot.transform().SetLocalPosition({0, 0, kShotZ});
    auto& control = shot.AddComponent<ProjectileControl>();
    control.defenderType = ProjectileControl::DefenderType::Ruby;
    control.speed = DefenderTuning::Current().projectileSpeed;
    auto& collider = shot.AddComponent<engine::CircleCollider>(0.15f);
    collider.SetEnabled(false);
    control.ballCollider = collider;
    auto flight = [&](const char* part, const char* sprite, Color tint) -> engine::ParticleSystem& {
        auto& p = FieldParts::Effect(shot, part, {0, 0, 0});
        p.looping = true;
        p.rateOverTime = 50;
        p.startLifetime = 0.14f;
        p.startSpeed = 0;
        p.startSize = 0.42f;
        p.startColor = tint;
        p.sprite = &engine::Sprites::Get(sprite);
        p.shape.kind = engine::ParticleShape::Kind::Point;
        p.simulationSpace = engine::ParticleSpace::World;
        p.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        p.sortingOrder = 70;
        return p;
    };
    control.defaultParticles = flight("Flight", "dragons/fireball", Color::White());
    auto& lava = flight("Lava Flight", "dragons/lava_ball", Color::White());
    lava.gameObject().SetActive(false);
    control.lavaParticles = lava;
    auto& impact = FieldParts::Burst(shot, "Impact", {0, 0, 0}, Color::FromBytes(255, 170, 60), 14, 2.2f, 0.35f);
    impact.playOnAwake = true;
    impact.sortingOrder = 71;
    impact.gameObject().SetActive(false);
    control.defaultFX = impact.gameObject();
    auto& lavaImpact = FieldParts::Burst(shot, "Lava Impact", {0, 0, 0}, Color::FromBytes(230, 70, 30), 18, 2.4f, 0.4f);
    lavaImpact.playOnAwake = true;
    lavaImpact.sortingOrder = 71;
    lavaImpact.gameObject().SetActive(false);
    control.lavaFX = lavaImpact.gameObject();
    return control;
}

}  // namespace

const char* DragonTemplates::DragonId(int kind) {
    switch (kind) {
        case Egg::Ruby:
            return "ruby";
        case Egg::Crystal:
            return "crystal_dragon";
        case Egg::Tornado:
            return "tornado";
        case Egg::Topaz:
            return "topaz";
        default:
            return "";
    }
}

const char* DragonTemplates::EggId(int kind) {
    switch (kind) {
        case Egg::Ruby:
            return "ruby_egg";
        case Egg::Crystal:
            return "crystal_egg";
        case Egg::Tornado:
            return "tornado_egg";
        case Egg::Topaz:
            return "topaz_egg";
        default:
            return "";
    }
}

engine::Prefab DragonTemplates::Ruby() {
    return engine::Prefab("ruby", [](GameObject& root) {
        DragonParts parts = DragonBase(root, Egg::Ruby, "ruby", 1);
        Tagged(FieldParts::Picture(*parts.model, "Body", "dragons/ruby_body", {0, 0, 0}, 2));
        Tagged(FieldParts::Picture(*parts.model, "Wing", "dragons/ruby_wing", {-0.08f, 0.05f, 0}, 1));
        Tagged(FieldParts::Picture(*parts.model, "Head", "dragons/ruby_head", {0.12f, 0.28f, 0}, 3));
        // In hierarchy order the blue crystal's aura is the second effect, after the freeze.
        auto& aura = FieldParts::Effect(root, "Blue Aura", {0, 0.2f, 0});
        aura.looping = true;
        aura.rateOverTime = 12;
        aura.startLifetime = 0.8f;
        aura.startSpeed = 0.4f;
        aura.startSize = {0.06f, 0.12f};
        aura.startColor = Color(0.3f, 0.6f, 1);
        aura.shape.kind = engine::ParticleShape::Kind::Circle;
        aura.shape.radius = 0.35f;
        auto& green = FieldParts::Burst(root, "Green Hit", {0, 0.3f, 0}, Color(0.3f, 1, 0.4f), 16, 1.6f, 0.5f);
        GameObject& firepoint = root.GetScene().CreateObject("Fire Point", &root);
        firepoint.transform().SetLocalPosition({0.42f, 0.02f, kShotZ});  // the mouth
        auto& ruby = root.AddComponent<Defender_Ruby>();
        FinishDragon(ruby, parts, Egg::Ruby);
        ruby.attackInterval = DefenderTuning::Current().rubyAttackInterval;
        ruby.firepoint = firepoint;
        ruby.greenCrystalHit = green;
        ruby.projectile[0] = Fireball(root, "Fireball 1");
        ruby.projectile[1] = Fireball(root, "Fireball 2");
        FieldParts::LifeBar(root, *parts.health, {0, -0.42f, 0}, 0.6f);
    });
}

engine::Prefab DragonTemplates::StandIn(int kind) {
    return engine::Prefab(DragonId(kind), [kind](GameObject& root) {
        const bool large = kind == Egg::Topaz;
        DragonParts parts = DragonBase(root, kind, "stand_in_dragon", large ? 2 : 1);
        const char* sprite = kind == Egg::Crystal   ? "dragons/crystal_body"
                             : kind == Egg::Tornado ? "dragons/tornado_body"
                                                    : "dragons/topaz_body";
        Tagged(FieldParts::Picture(*parts.model, "Body", sprite, {0, 0, 0}, 2));
        Defender* dragon = nullptr;
        if (kind == Egg::Topaz)
            dragon = &root.AddComponent<Defender_Topaz>();
        else if (kind == Egg::Crystal)
            dragon = &root.AddComponent<Defender_Crystal>();
        else
            dragon = &root.AddComponent<StandInDragon>();
        dragon->myDefenderType = kind;
        FinishDragon(*dragon, parts, kind);
        FieldParts::LifeBar(root, *parts.health, {large ? -0.5f : 0.0f, -0.42f, 0}, large ? 1.2f : 0.6f);
    });
}

engine::Prefab DragonTemplates::EggOf(int kind, const char* dragonId) {
    std::string id = EggId(kind);
    std::string dragon = dragonId;
    return engine::Prefab(id, [kind, dragon](GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<engine::Animator>("dragon_egg");
        std::string shell = std::string("dragons/egg_") + Egg::Name(kind);
        FieldParts::Picture(root, "Shell", shell, {0, -0.35f, 0}, 2, {0.7f, 0.7f});
        auto& broken = FieldParts::Picture(root, "Broken", "dragons/egg_broken", {0, -0.35f, 0}, 2, {0.7f, 0.7f});
        broken.gameObject().SetActive(false);
        auto& burst = FieldParts::Burst(root, "Shell Burst", {0, 0, 0}, Color::FromBytes(246, 236, 217), 14, 2, 0.5f);
        auto& egg = root.AddComponent<EggBehavior>();
        egg.templateKind = kind;
        egg.explosionParticles = burst;
        if (const TemplateInfo* info = Templates::Find(dragon)) egg.defenderPrefab = info->prefab;
    });
}

engine::Prefab DragonTemplates::LavaBall() {
    return engine::Prefab("lava_ball", [](GameObject& root) {
        FieldParts::Picture(root, "Ball", "dragons/lava_ball", {0, 0, 0}, 90, {0.6f, 0.6f});
        root.AddComponent<EmeraldLavaBall>();
    });
}

void DragonTemplates::RegisterAll() {
    // The dragons first: each egg takes its dragon's recipe when it is registered.
    Templates::Register("ruby", TemplateInfo{Ruby()});
    for (int kind : {Egg::Crystal, Egg::Tornado, Egg::Topaz})
        Templates::Register(DragonId(kind), TemplateInfo{StandIn(kind)});
    for (int kind : {Egg::Ruby, Egg::Crystal, Egg::Tornado, Egg::Topaz})
        Templates::Register(EggId(kind), TemplateInfo{EggOf(kind, DragonId(kind))});
    Templates::Register("lava_ball", TemplateInfo{LavaBall()});
}

}  // namespace kivalor
