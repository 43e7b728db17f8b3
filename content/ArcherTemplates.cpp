/*
 * Describes the archer, her arrow and the arrow's preview as prefabs: each wraps a function that
 * fills an empty root object, with its numbers captured by value. Register files the archer under
 * her id; her builder in turn creates the two arrow prefabs and stores them on her component, so
 * they need no registration here. Her own attackDamage stays on that component, while arrowDamage
 * is fixed inside the arrow prefab and reaches Enemy_Arrow when an arrow is built.
 */
#include "content/ArcherTemplates.h"

#include "battle/Templates.h"
#include "content/EnemyTemplates.h"
#include "enemies/ArcherRig.h"
#include "enemies/Enemy_Archer.h"
#include "enemies/Enemy_Arrow.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/CircleCollider.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "field/FieldLayers.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Height of the torso; the legs sit 0.03 above it, at 0.36. The arm's 0.74 is not derived from it,
// so a change here moves the body and legs but leaves the arm and bow where they are.
constexpr float kHips = 0.33f;
// Where the arrow leaves the bow, on her own (mirrored) side: ahead of her and at her chest. It sits
// behind the field (z 0.5) so a flying arrow never takes a tap meant for a meat drop.
constexpr Vec3 kFirePoint{0.3f, 0.4f, 0.5f};
// Drawn over the characters and under the interface's markers.
constexpr int kArrowOrder = 330;

void BuildArcher(GameObject& root, const ArcherNumbers& numbers) {
    auto& archer = EnemyTemplates::Walker<Enemy_Archer>(root, numbers.health);
    archer.baseMoveSpeed = numbers.speed;
    archer.attackInterval = numbers.attackInterval;
    archer.attackDamage = numbers.attackDamage;
    // Kinematic, so gravity and forces leave her alone and she moves only as code tells her to;
    // the arrow's body is dynamic instead.
    archer.rigidBody = root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
    EnemyTemplates::Dress(root, archer, ArcherRig::kRig, ArcherTemplates::BuildFigure);

    // The fire point, target mark and line are made together and handed over as one bundle; the
    // archer keeps each of them for her aiming.
    const EnemyTemplates::Aim aim = EnemyTemplates::BuildAim(root, kFirePoint);
    archer.firePoint = aim.firePoint;
    archer.targetSprite = aim.mark;
    archer.lineYellow = aim.line;
    archer.arrowPrefab = ArcherTemplates::Arrow(numbers.arrowDamage);
    archer.arrowPreview = ArcherTemplates::ArrowPreview();
    archer.shout = EnemyTemplates::Clips(ArcherTemplates::kShouts);
    archer.aim = EnemyTemplates::Clips(ArcherTemplates::kAims);
    archer.die = EnemyTemplates::Clips(ArcherTemplates::kDeaths);
}
}  // namespace

// Order numbers layer the parts: back leg 2, torso 5, front leg 8, arm 9. String and Drawn both
// hang on Arm at its origin, so they turn with it; the resting string (8) lies behind the arm and
// the drawn one (10) in front. Drawn starts hidden, so a new figure shows the bow at rest.
void ArcherTemplates::BuildFigure(GameObject& root) {
    // The string at rest, or drawn with the nocked arrow: the rig shows one or the other.
    EnemyTemplates::BuildFigure(
        root, {
                  {"Torso", {0, kHips}, "enemies/archer/body", 5},
                  {"LegBack", {-0.07f, kHips + 0.03f}, "enemies/leg", 2, nullptr, EnemyTemplates::kBackShade},
                  {"LegFront", {0.07f, kHips + 0.03f}, "enemies/leg", 8},
                  {"Arm", {0.04f, 0.74f}, "enemies/archer/arm", 9},
                  {"String", {0, 0}, "enemies/archer/string", 8, "Arm"},
                  {.name = "Drawn",
                   .at = {0, 0},
                   .sprite = "enemies/archer/arm_drawn",
                   .order = 10,
                   .on = "Arm",
                   .shown = false},
              });
}

engine::Prefab ArcherTemplates::Archer(const ArcherNumbers& numbers) {
    // The numbers are copied into the lambda because it runs at a later time, when the caller's
    // reference may no longer be valid.
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildArcher(root, numbers); });
}

engine::Prefab ArcherTemplates::Arrow(float damage) {
    return engine::Prefab(kArrowId, [damage](GameObject& root) {
        root.SetLayer(FieldLayers::kEnemyShot);
        auto& arrow = root.AddComponent<Enemy_Arrow>();
        arrow.damage = damage;
        arrow.body = root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic);
        auto& tip = root.AddComponent<engine::CircleCollider>(0.05f);
        // A trigger reports what it touches without pushing it or bouncing off.
        tip.isTrigger = true;
        arrow.myCollider = tip;
        auto& look = root.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/archer/arrow"));
        look.sortingOrder = kArrowOrder;
        arrow.sprite = look;
        arrow.arrowHit = &engine::Sprites::Get("enemies/archer/arrow_hit");
        auto& voice = root.AddComponent<engine::AudioSource>();
        voice.clip = engine::AudioClips::Get(kLooseSound);
        // The loosing sound plays as the arrow comes into being, so it needs no separate call. The
        // hit sound is kept apart in hitSound because the source's clip is already taken.
        voice.playOnAwake = true;
        arrow.audioSource = voice;
        arrow.hitSound = engine::AudioClips::Get(kHitSound);
        // A faint streak of air behind the fletching.
        GameObject& trail = root.GetScene().CreateObject("Trail", &root);
        // A child placed at negative local x, so it stays at the tail whichever way the arrow
        // turns.
        trail.transform().SetLocalPosition({-0.3f, 0, 0});
        auto& fx = trail.AddComponent<engine::ParticleSystem>();
        fx.sprite = &engine::Sprites::Get("enemies/spark");
        fx.startColor = Color(1, 1, 0.9f, 0.55f);
        fx.looping = true;
        fx.startLifetime = {0.12f, 0.2f};
        fx.startSpeed = {0.0f, 0.1f};
        fx.startSize = {0.05f, 0.09f};
        // With lifetimes of 0.12 to 0.2 seconds, 50 a second keeps about 6 to 10 sparks alive at
        // once.
        fx.rateOverTime = 50;
        // In world space each spark stays where it was born while the arrow flies on, which draws
        // the streak; in local space they would travel along as a clump.
        fx.simulationSpace = engine::ParticleSpace::World;
        // 329, just under the arrow's 330, so the streak does not cover the shaft.
        fx.sortingOrder = kArrowOrder - 1;
        arrow.Trail = trail;
    });
}

// A dynamic body like the arrow's and nothing more: without a sprite it is not seen, and without a
// collider it touches nothing.
engine::Prefab ArcherTemplates::ArrowPreview() {
    return engine::Prefab(kPreviewId,
                          [](GameObject& root) { root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic); });
}

// Her numbers are fixed at this call; changing the caller's copy afterwards does not alter the
// registered archer.
void ArcherTemplates::Register(const ArcherNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Archer(numbers), false});
}

}  // namespace kivalor
