/*
 * Builds the chemist and the firebomb she throws, with everything the bomb turns into.
 * BuildChemist dresses a walker with her figure and aim, then gives her two recipes: the real bomb
 * and a bare body that flies ahead of it. The real bomb is built complete, with flask, fuse trail,
 * burst and burning ground under one root; the later stages are dormant until Enemy_Bomb starts
 * them through the handles stored here. Her numbers are copied into both the chemist's and the
 * bomb's recipes, so damage values travel with each bomb.
 */
#include "content/ChemistTemplates.h"

#include "battle/Templates.h"
#include "content/EnemyTemplates.h"
#include "enemies/BurningGround.h"
#include "enemies/ChemistRig.h"
#include "enemies/Enemy_Bomb.h"
#include "enemies/Enemy_Chemist.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "field/FieldLayers.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Height of the torso's origin above her feet; the legs hang from 0.03 above it, at 0.36, so the
// joint is hidden by the overlap.
constexpr float kHips = 0.33f;
const Color kScorch{0.55f, 0.25f, 0.15f, 1};
// The flask leaves her hand ahead of her and above her head. It sits behind the field (z 0.5) so a
// flying bomb never takes a tap meant for a meat drop.
constexpr Vec3 kFirePoint{0.25f, 0.55f, 0.5f};
// Above the ground flames at 320 and the burst at 325, so a flask in flight is never covered by
// fire already burning.
constexpr int kBombOrder = 330;
// The fire lies on the ground, behind what stands on the square's row; the flames rise in front of
// it.
constexpr int kScorchOrder = 8;
constexpr int kFlameOrder = 320;

// The order matters in one place: Dress builds the figure, and only then can the flask in her hand
// be found. The rest fills in fields of the walker that Enemy_Chemist reads.
void BuildChemist(GameObject& root, const ChemistNumbers& numbers) {
    auto& chemist = EnemyTemplates::Walker<Enemy_Chemist>(root, numbers.health);
    chemist.baseMoveSpeed = numbers.speed;
    chemist.attackInterval = numbers.attackInterval;
    chemist.attackDamage = numbers.attackDamage;
    chemist.renderLine = numbers.renderLine;
    chemist.rigidBody = root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
    EnemyTemplates::Dress(root, chemist, ChemistRig::kRig, ChemistTemplates::BuildFigure);
    // Gives her a hold on the flask she carries, which is a separate object from the bomb she
    // throws. If the path no longer matches the names in BuildFigure, heldBomb stays unset.
    if (engine::Transform* flask = root.transform().Find("Body/Arm/Flask")) chemist.heldBomb = flask->gameObject();

    // One call makes the fire point, the target mark and the flight line, which are then handed to
    // her separately.
    const EnemyTemplates::Aim aim = EnemyTemplates::BuildAim(root, kFirePoint);
    chemist.firePoint = aim.firePoint;
    chemist.targetSprite = aim.mark;
    chemist.lineYellow = aim.line;
    // The whole set of numbers goes along, because the explosion and fire damage belong to the
    // bomb. Her own attackDamage is set above and isn't used by the bomb's recipe.
    chemist.arrowPrefab = ChemistTemplates::Bomb(numbers);
    chemist.arrowPreview = ChemistTemplates::BombPreview();
    chemist.shout = EnemyTemplates::Clips(ChemistTemplates::kShouts);
    chemist.attack = EnemyTemplates::Clips(ChemistTemplates::kThrows);
    chemist.die = EnemyTemplates::Clips(ChemistTemplates::kDeaths);
}

// Common start of the bomb's effects, placed at the parent's origin. World space lets particles
// stay where they were thrown, which is what turns the fuse's sparks into a tail.
engine::ParticleSystem& Effect(GameObject& parent, const char* name, const char* sprite, int order) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    auto& fx = o.AddComponent<engine::ParticleSystem>();
    fx.sprite = &engine::Sprites::Get(sprite);
    fx.sortingOrder = order;
    fx.simulationSpace = engine::ParticleSpace::World;
    return fx;
}

// The fuse's sparks streaming behind the flask.
void Trail(GameObject& root, Enemy_Bomb& bomb) {
    engine::ParticleSystem& fx = Effect(root, "Trail", "enemies/spark", kBombOrder - 1);
    fx.startColor = Color(1, 0.8f, 0.3f, 0.9f);
    fx.looping = true;
    fx.startLifetime = {0.15f, 0.3f};
    fx.startSpeed = {0.1f, 0.4f};
    fx.startSize = {0.05f, 0.1f};
    // At 0.225 seconds of average life, 40 a second keep about 9 sparks alive, enough for a short
    // tail.
    fx.rateOverTime = 40;
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 0.3f, 0.1f, 0));
    // Stored as an object and not as a particle system, so the whole trail can be switched off at
    // once.
    bomb.Trail = fx.gameObject();
}

// The burst: a flash of sparks and flame thrown out round the square.
void Burst(GameObject& root, Enemy_Bomb& bomb) {
    engine::ParticleSystem& fx = Effect(root, "Explosion", "enemies/chemist/flame", kFlameOrder + 5);
    // The effect is there from the moment the bomb is thrown, so it must not play by itself; the
    // bomb plays it through the explosion handle.
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 0.5f;
    fx.rateOverTime = 0;
    // All 22 pieces at time 0; with the rate at zero nothing follows them.
    fx.bursts = {{0, 22}};
    fx.startColor = Color(1, 0.85f, 0.35f, 1);
    fx.startLifetime = {0.3f, 0.6f};
    fx.startSpeed = {1.2f, 2.8f};
    fx.startSize = {0.18f, 0.36f};
    fx.startRotation = {0, 360};
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.15f;
    fx.sizeOverLifetime = engine::FloatCurve({{0, 1}, {1, 0.3f}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(0.9f, 0.2f, 0.05f, 0));
    bomb.explosion = fx;
}

// The burning ground: a scorched patch and flames licking up from it while the fire lasts.
void Ground(GameObject& root, Enemy_Bomb& bomb, const ChemistNumbers& numbers) {
    // The fire hangs under the bomb's root, so it is wherever the bomb has come to rest. The root
    // therefore has to outlive the flask, which is a child of its own and can be hidden
    // separately.
    engine::Scene& s = root.GetScene();
    GameObject& fireObject = s.CreateObject("Fire", &root);
    // Meets dragons and soldiers alike, and never takes a tap meant for a meat drop on its square.
    fireObject.SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto& ground = fireObject.AddComponent<BurningGround>();
    // Harm for each second spent in the fire, unlike explosionDamage, which the bomb holds itself.
    ground.fireDamage = numbers.fireDamage;
    ground.crackle = engine::AudioClips::Get(ChemistTemplates::kCrackleSound);
    auto& box = fireObject.AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.6f}, Vec2{0, 0});
    box.isTrigger = true;
    // The collider alone is disabled, not the object, so BurningGround stays active on it. Left
    // enabled, it would burn whatever the bomb passes over in flight.
    box.SetEnabled(false);
    ground.fireCollider = box;
    GameObject& scorch = s.CreateObject("Scorch", &fireObject);
    scorch.transform().SetLocalPosition({0, -0.3f, 0});
    // The contact shadow's soft ellipse, widened and burnt brown.
    scorch.transform().SetLocalScale({1.15f, 1.6f, 1});
    auto& patch = scorch.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/shadow"));
    patch.sortingOrder = kScorchOrder;
    patch.color = kScorch;
    // Hidden for the same reason: no burnt patch should travel under a flying flask.
    scorch.SetActive(false);
    engine::ParticleSystem& fx = Effect(fireObject, "Flames", "enemies/chemist/flame", kFlameOrder);
    // Waits for BurningGround to start it, together with the collider and the scorch.
    fx.playOnAwake = false;
    fx.looping = true;
    // With 0.6 seconds of average life this keeps about 20 tongues on the square.
    fx.rateOverTime = 34;
    fx.startColor = Color(1, 0.72f, 0.2f, 1);
    fx.startLifetime = {0.45f, 0.75f};
    fx.startSpeed = {0.5f, 0.9f};
    fx.startSize = {0.26f, 0.44f};
    // Tongues rising from the whole patch, shrinking and reddening as they go.
    fx.shape.kind = engine::ParticleShape::Kind::Box;
    // Slightly narrower than the 0.8 collider, so the flames are drawn inside the area that burns.
    fx.shape.boxSize = {0.7f, 0.12f};
    fx.sizeOverLifetime = engine::FloatCurve({{0, 0.7f}, {0.25f, 1}, {1, 0.25f}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(0.95f, 0.2f, 0.05f, 0.1f));
    // Lowers the flames' base to between -0.31 and -0.19, level with the scorch at -0.3, so they
    // rise from the ground and not from the square's middle.
    fx.gameObject().transform().SetLocalPosition({0, -0.25f, 0});
    ground.fire = fx;
    ground.scorch = scorch;
    // Last link of the chain: the bomb holds the ground, and the ground holds its own collider,
    // flames and scorch.
    bomb.fire = ground;
}
}  // namespace

void ChemistTemplates::BuildFigure(GameObject& root) {
    // Each row gives name, offset, sprite and draw order. The back leg at 2 lies behind the torso
    // at 5, and the front leg, arm and flask lie before it. The flask names the arm as its parent,
    // so its offset counts from there: at rest it is at (0.40, 0.78) in the body, and it swings
    // with the arm.
    EnemyTemplates::BuildFigure(
        root, {
                  {"Torso", {0, kHips}, "enemies/chemist/body", 5},
                  {"LegBack", {-0.07f, kHips + 0.03f}, "enemies/leg", 2, nullptr, EnemyTemplates::kBackShade},
                  {"LegFront", {0.07f, kHips + 0.03f}, "enemies/leg", 8},
                  {"Arm", {0.04f, 0.74f}, "enemies/chemist/arm", 9},
                  {"Flask", {0.36f, 0.04f}, "enemies/chemist/flask", 10, "Arm"},
              });
}

// Copies the numbers into the recipe, since it runs long after this call has returned.
engine::Prefab ChemistTemplates::Chemist(const ChemistNumbers& numbers) {
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildChemist(root, numbers); });
}

engine::Prefab ChemistTemplates::Bomb(const ChemistNumbers& numbers) {
    return engine::Prefab(kBombId, [numbers](GameObject& root) {
        root.SetLayer(FieldLayers::kEnemyShot);
        auto& bomb = root.AddComponent<Enemy_Bomb>();
        bomb.explosionDamage = numbers.explosionDamage;
        // Dynamic, so once launched the physics carries it along its arc.
        bomb.body = root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic);
        GameObject& flask = root.GetScene().CreateObject("Flask", &root);
        flask.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/chemist/flask")).sortingOrder =
            kBombOrder;
        bomb.bombObject = flask;
        auto& fuse = root.AddComponent<engine::AudioSource>();
        fuse.clip = engine::AudioClips::Get(kFuseSound);
        // The hiss starts as soon as the bomb appears, with no call from Enemy_Bomb.
        fuse.playOnAwake = true;
        bomb.fuse = fuse;
        bomb.explosionSFX = engine::AudioClips::Get(kBurstSound);
        // Each of these three builds a child under the root and stores its handle in the bomb, so
        // Enemy_Bomb has to be added before them.
        Trail(root, bomb);
        Burst(root, bomb);
        Ground(root, bomb, numbers);
    });
}

// Has a dynamic body like the real bomb's, so the same launch gives the same kind of arc. It has
// no sprite, collider or damage, and so can trace the path without being seen or hitting anything.
engine::Prefab ChemistTemplates::BombPreview() {
    return engine::Prefab(kPreviewId,
                          [](GameObject& root) { root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic); });
}

// Only the chemist gets an entry; the bomb and its preview reach the field through the recipes she
// holds.
void ChemistTemplates::Register(const ChemistNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Chemist(numbers), false});
}

}  // namespace kivalor
