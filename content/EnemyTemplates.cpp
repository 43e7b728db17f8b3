/*
 * Builds the object trees of enemies and wraps them in prefabs, whose builders fill in a root
 * object when run. A foot soldier starts from the header's Walker, which puts its component,
 * health and trigger on the root; Dress then adds the drawing group, rig, figure, life bar and
 * effects, and relies on that health being there. Body parts are placed from the feet, while the
 * life bar, shadow and glow are placed from the root, 0.4 higher. Registration stores the finished
 * prefabs in Templates by id, whereas the aim and the shredder are built straight into a scene.
 */
#include "content/EnemyTemplates.h"

#include <string_view>
#include <utility>

#include "battle/Templates.h"
#include "combat/Enemy_Empty.h"
#include "combat/FootSoldierRig.h"
#include "combat/HealthControl.h"
#include "combat/Shredder.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "field/FieldLayers.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Where the parts of a rank sit: its shoulder (the arm's pivot) above the feet, and how big its
// trigger is. The body's origin is at the feet, 0.4 below the lane's centre line.
struct Look {
    // Measured from the body's origin at the feet, not from the root: a Knight's 0.79 ends up 0.39
    // above the root.
    Vec2 shoulder;
    // Width and height in the root's space. Walker centres the box 0.05 above the root by default,
    // so a height of 0.9 spans -0.4 to 0.5 and starts right at the feet.
    Vec2 trigger;
};

// Ranks without a case of their own get the default look, so a new rank still builds but with
// those measures.
Look LookOf(Enemy_Knight::KnightType rank) {
    switch (rank) {
        case Enemy_Knight::KnightType::Heavy:
            return {{0.0f, 0.77f}, {0.6f, 0.9f}};
        case Enemy_Knight::KnightType::Knight:
            return {{0.02f, 0.79f}, {0.55f, 0.95f}};
        case Enemy_Knight::KnightType::Paladin:
            return {{0.0f, 0.81f}, {0.6f, 1.0f}};
        default:
            return {{0.02f, 0.74f}, {0.5f, 0.9f}};
    }
}

constexpr float kFeet = -0.4f;
// Counted from the feet, like the shoulders: the torso's pivot lies at -0.4 + 0.33 = -0.07 from
// the root.
constexpr float kHips = 0.33f;
// Counted from the root rather than the feet, so the bar hangs 1.45 above the ground.
constexpr float kLifeBarHeight = 1.05f;
const Color kBuffColor{0.72f, 0.36f, 1.0f, 0.9f};
const Color kAuraColor{0.85f, 0.7f, 1.0f, 0.95f};
const Color kShockColor{1.0f, 0.93f, 0.35f, 1.0f};
// The aim line is drawn over the characters and under the interface's markers; the mark lies on
// the ground under the victim, behind the dragons of its row.
constexpr int kAimLineOrder = 340;
constexpr int kAimMarkOrder = 9;

}  // namespace

// Gives the part a z of 0, so what covers what within a figure is decided by the sorting order
// alone. The position is local to the parent, which lets a part follow whatever it hangs from.
GameObject& EnemyTemplates::Part(GameObject& parent, const char* name, Vec2 at, const std::string& sprite, int order) {
    GameObject& part = parent.GetScene().CreateObject(name, &parent);
    part.transform().SetLocalPosition({at, 0});
    auto& r = part.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get(sprite));
    r.sortingOrder = order;
    return part;
}

// The small bar over the head. Its parent is mirrored like the walker, so the bar reads left to
// right while the enemy faces left.
GameObject& EnemyTemplates::LifeBar(GameObject& root, HealthControl& health) {
    GameObject& bar = root.GetScene().CreateObject("LifeBar", &root);
    bar.transform().SetLocalPosition({0, kLifeBarHeight, 0});
    // The walker's root has an x scale of -1; a second -1 here multiplies back to +1. Changing one
    // without the other would flip the bar.
    bar.transform().SetLocalScale({-1, 1, 1});
    Part(bar, "Back", {-0.3f, 0}, "enemies/life_back", 12);
    // Health keeps hold of the fill alone, so the back stays as it is while the fill shows what is
    // left. The fill starts 0.02 further right than the back, which leaves a rim.
    health.bar = Part(bar, "Fill", {-0.28f, 0}, "enemies/life_fill", 13);
    bar.SetActive(false);
    return bar;
}

// The glow of a bard's song around the soldier (played only while buffed).
void EnemyTemplates::MagicBuff(GameObject& root) {
    GameObject& o = root.GetScene().CreateObject("MagicBuff", &root);
    o.transform().SetLocalPosition({0, 0.1f, 0});
    auto& fx = o.AddComponent<engine::ParticleSystem>();
    fx.playOnAwake = false;
    fx.looping = true;
    fx.sprite = &engine::Sprites::Get("enemies/spark");
    fx.startColor = kBuffColor;
    fx.startLifetime = {0.6f, 1.0f};
    fx.startSpeed = {0.2f, 0.4f};
    fx.startSize = {0.08f, 0.16f};
    fx.rateOverTime = 14;
    fx.gravityModifier = -0.03f;
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.35f;
    fx.simulationSpace = engine::ParticleSpace::World;
    fx.sortingOrder = 20;
    // Rings that swell and fade round the feet: the spell reads by its shape, not only its colour.
    GameObject& ring = root.GetScene().CreateObject("Aura", &o);
    // The -0.1 cancels the parent's own height of 0.1, so the ring lies 0.02 above the feet, at
    // -0.38 from the root.
    ring.transform().SetLocalPosition({0, kFeet - 0.1f + 0.02f, 0});
    auto& aura = ring.AddComponent<engine::ParticleSystem>();
    aura.playOnAwake = false;
    aura.looping = true;
    aura.sprite = &engine::Sprites::Get("enemies/buff_aura");
    aura.startColor = kAuraColor;
    aura.startLifetime = 1.1f;
    aura.startSpeed = 0;
    aura.startSize = 0.62f;
    // At 1.6 rings a second, each living 1.1 seconds, one or two are visible at a time, so a new
    // one swells while the last fades.
    aura.rateOverTime = 1.6f;
    aura.sizeOverLifetime = engine::FloatCurve({{0, 0.75f}, {1, 1.25f}});
    aura.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    // Local space keeps the rings round the feet as the soldier walks, while the sparks above use
    // world space and trail behind.
    aura.simulationSpace = engine::ParticleSpace::Local;
    aura.sortingOrder = 1;
}

void EnemyTemplates::BuildFigure(GameObject& root, const std::vector<FigurePart>& parts) {
    GameObject& body = root.GetScene().CreateObject("Body", &root);
    body.transform().SetLocalPosition({0, kFeet, 0});
    // Remembers the parts made so far, so that a later one can hang from them. The names are
    // borrowed from the list, which outlives this vector.
    std::vector<std::pair<const char*, GameObject*>> built;
    for (const FigurePart& p : parts) {
        GameObject* parent = &body;
        if (p.on != nullptr) {
            // Names are compared by their text, not by pointer. There is no early exit, so the
            // last of several parts with the same name wins, and a name not built yet leaves the
            // part on the body.
            for (auto& [name, object] : built) {
                if (std::string_view(name) == p.on) parent = object;
            }
        }
        GameObject& part = Part(*parent, p.name, p.at, p.sprite, p.order);
        part.GetComponent<engine::SpriteRenderer>()->color = p.color;
        // Scaling the part also scales the parts hung from it later, along with their offsets.
        if (p.scale != 1) part.transform().SetLocalScale({p.scale, p.scale, 1});
        if (!p.shown) part.SetActive(false);
        // Hidden parts are recorded too, so others may hang from them, but they stay unseen as
        // long as that parent is inactive.
        built.emplace_back(p.name, &part);
    }
    // Hung from the root instead of the body, so a rig that moves the body leaves it on the
    // ground.
    Part(root, "Shadow", {0, kFeet}, "enemies/shadow", 0);
}

// Call it after Walker: the life bar is wired to the HealthControl found on the root, which is
// dereferenced without a check.
void EnemyTemplates::Dress(GameObject& root, Enemy& enemy, const std::string& rig,
                           const std::function<void(GameObject&)>& figure) {
    enemy.sortingGroup = root.AddComponent<engine::SortingGroup>();
    enemy.animator = root.AddComponent<engine::Animator>(rig);
    figure(root);
    enemy.myLifeBar = LifeBar(root, *root.GetComponent<HealthControl>());
    MagicBuff(root);
    // Kept as a prefab, not built into the tree, so the walker carries no shock particles until
    // one is spawned.
    enemy.shockFX = ShockEffect();
}

// The legs are one picture shared by all ranks; only the body and arm come from the id's own
// folder. The orders put the back leg (2) behind the torso (5), and the front leg (8) and arm (9)
// before it, all under the life bar's 12 and 13.
void EnemyTemplates::BuildFootSoldierFigure(GameObject& root, const std::string& id, Enemy_Knight::KnightType rank) {
    // Its first part is the torso, where a lightning's shock clings.
    const std::string art = "enemies/" + id + "/";
    BuildFigure(root, {
                          {"Torso", {0, kHips}, art + "body", 5},
                          {"LegBack", {-0.07f, kHips + 0.03f}, "enemies/leg", 2, nullptr, kBackShade},
                          {"LegFront", {0.07f, kHips + 0.03f}, "enemies/leg", 8},
                          {"Arm", LookOf(rank).shoulder, art + "arm", 9},
                      });
}

namespace {
void BuildFootSoldier(GameObject& root, const std::string& id, Enemy_Knight::KnightType rank,
                      const FootSoldierNumbers& numbers) {
    // Walker comes first because it creates the component and the health that the following lines
    // and Dress fill in.
    auto& knight = EnemyTemplates::Walker<Enemy_Knight>(root, numbers.health, LookOf(rank).trigger);
    knight.type = rank;
    knight.baseMoveSpeed = numbers.speed;
    knight.attackInterval = numbers.attackInterval;
    knight.attackDamage = numbers.attackDamage;
    EnemyTemplates::Dress(root, knight, id,
                          [&](GameObject& r) { EnemyTemplates::BuildFootSoldierFigure(r, id, rank); });
    if (rank == Enemy_Knight::KnightType::Paladin) {
        knight.paladinShockWave = EnemyTemplates::PaladinShockWave();
        knight.shockWaveSound = engine::AudioClips::Get(EnemyTemplates::kShockWaveSound);
    }
}
}  // namespace

engine::Prefab EnemyTemplates::FootSoldier(const std::string& id, Enemy_Knight::KnightType rank,
                                           const FootSoldierNumbers& numbers) {
    // The captures are copies because the prefab runs its builder long after this call's reference
    // parameters may be gone.
    return engine::Prefab(id, [id, rank, numbers](GameObject& root) { BuildFootSoldier(root, id, rank, numbers); });
}

EnemyTemplates::Aim EnemyTemplates::BuildAim(GameObject& root, Vec3 firePoint) {
    engine::Scene& s = root.GetScene();
    GameObject& fire = s.CreateObject("FirePoint", &root);
    fire.transform().SetLocalPosition(firePoint);
    // Created without a parent, as is the line below, so neither is mirrored or moved with the
    // thrower; its owner has to place them and remove them.
    GameObject& mark = s.CreateObject("Target Mark");
    mark.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/archer/target")).sortingOrder =
        kAimMarkOrder;
    mark.transform().SetLocalScale({1.35f, 1.35f, 1});  // wider than a dragon's feet, so it shows round them
    mark.SetActive(false);
    GameObject& lineObject = s.CreateObject("Aim Line");
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startWidth = 0.06f;
    line.endWidth = 0.04f;
    line.sortingOrder = kAimLineOrder;
    return {fire, mark, line};
}

std::vector<engine::AudioClipRef> EnemyTemplates::Clips(std::span<const char* const> names) {
    std::vector<engine::AudioClipRef> out;
    for (const char* n : names) out.push_back(engine::AudioClips::Get(n));
    return out;
}

// Carries only its component and lane: it has no picture, health or trigger, and does not go
// through Walker or Dress.
engine::Prefab EnemyTemplates::Empty(int lane) {
    return engine::Prefab("empty", [lane](GameObject& root) { root.AddComponent<Enemy_Empty>().myLane = lane; });
}

engine::Prefab EnemyTemplates::PaladinShockWave() {
    return engine::Prefab("paladinShockWave", [](GameObject& root) {
        root.SetTag("Shockwave");
        root.AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.8f}).isTrigger = true;
        root.AddComponent<engine::Animator>(ShockWaveRig::kRig);
        GameObject& dust = Part(root, "Dust", {0, -0.45f}, "enemies/paladin/shockwave", 0);
        // Replaces the order 0 passed to Part just above, so 70 is the value that counts.
        dust.GetComponent<engine::SpriteRenderer>()->sortingOrder = 70;
    });
}

engine::Prefab EnemyTemplates::ShockEffect() {
    return engine::Prefab("shockFX", [](GameObject& root) {
        auto& fx = root.AddComponent<engine::ParticleSystem>();
        fx.sprite = &engine::Sprites::Get("enemies/spark");
        fx.startColor = {kShockColor, Color::White()};
        // Without looping, the sparks are emitted for 2 seconds at 30 a second, about 60 in all,
        // and the last are gone by 2.35 seconds.
        fx.duration = 2;
        fx.looping = false;
        fx.startLifetime = {0.15f, 0.35f};
        fx.startSpeed = {0.6f, 1.4f};
        fx.startSize = {0.1f, 0.22f};
        fx.startRotation = {0, 90};
        fx.rateOverTime = 30;
        fx.shape.kind = engine::ParticleShape::Kind::Circle;
        fx.shape.radius = 0.25f;
        fx.sortingOrder = 30;
    });
}

void EnemyTemplates::RegisterFootSoldier(const std::string& id, Enemy_Knight::KnightType rank,
                                         const FootSoldierNumbers& numbers) {
    Templates::Register(id, TemplateInfo{FootSoldier(id, rank, numbers), false});
}

void EnemyTemplates::RegisterEmpty(int lane) { Templates::Register("empty", TemplateInfo{Empty(lane), false}); }

// The box is centred on its position, so it covers x from -0.6 to -0.1 and y from 5.2 to 6.0 in
// the world.
GameObject& EnemyTemplates::BuildShredder(engine::Scene& scene) {
    GameObject& o = scene.CreateObject("Shredder");
    o.SetTag("Shredder");
    o.transform().SetPosition(kShredderAt);
    o.AddComponent<engine::BoxCollider>(kShredderSize).isTrigger = true;
    o.AddComponent<Shredder>();
    return o;
}

}  // namespace kivalor
