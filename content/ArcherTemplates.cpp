#include "content/ArcherTemplates.h"

#include "battle/Templates.h"
#include "combat/HealthControl.h"
#include "content/EnemyTemplates.h"
#include "enemies/ArcherRig.h"
#include "enemies/Enemy_Archer.h"
#include "enemies/Enemy_Arrow.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/GameObject.h"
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

constexpr float kFeet = -0.4f;
constexpr float kHips = 0.33f;
const Color kBackLegShade{0.8f, 0.8f, 0.8f, 1.0f};
// Where the arrow leaves the bow, on her own (mirrored) side: ahead of her and at her chest. It sits
// behind the field (z 0.5) so a flying arrow never takes a tap meant for a meat drop.
constexpr Vec3 kFirePoint{0.3f, 0.4f, 0.5f};
// Drawn over the characters and under the interface's markers.
constexpr int kLineOrder = 340;
constexpr int kArrowOrder = 330;
// The mark lies on the ground under the victim, behind the dragons of its row.
constexpr int kMarkOrder = 9;

std::vector<engine::AudioClipRef> Clips(std::initializer_list<const char*> names) {
    std::vector<engine::AudioClipRef> out;
    for (const char* n : names) out.push_back(engine::AudioClips::Get(n));
    return out;
}

void BuildArcher(GameObject& root, const ArcherNumbers& numbers) {
    engine::Scene& s = root.GetScene();
    root.SetTag("Enemy");
    root.SetLayer(FieldLayers::kEnemy);
    root.transform().SetLocalScale({-1, 1, 1});  // drawn facing right, walks left
    auto& archer = root.AddComponent<Enemy_Archer>();
    archer.baseMoveSpeed = numbers.speed;
    archer.attackInterval = numbers.attackInterval;
    archer.attackDamage = numbers.attackDamage;
    auto& health = root.AddComponent<HealthControl>();
    health.maxHealth = numbers.health;
    health.currentHealth = numbers.health;
    Enemy::WireHealth(health);
    root.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.9f}, Vec2{0, 0.05f}).isTrigger = true;
    archer.rigidBody = root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
    archer.sortingGroup = root.AddComponent<engine::SortingGroup>();
    archer.animator = root.AddComponent<engine::Animator>(ArcherRig::kRig);
    ArcherTemplates::BuildFigure(root);
    archer.myLifeBar = EnemyTemplates::LifeBar(root, health);
    EnemyTemplates::MagicBuff(root);
    archer.shockFX = EnemyTemplates::ShockEffect();

    GameObject& fire = s.CreateObject("FirePoint", &root);
    fire.transform().SetLocalPosition(kFirePoint);
    archer.firePoint = fire;
    archer.arrowPrefab = ArcherTemplates::Arrow(numbers.arrowDamage);
    archer.arrowPreview = ArcherTemplates::ArrowPreview();
    archer.shout = Clips({ArcherTemplates::kShouts[0], ArcherTemplates::kShouts[1], ArcherTemplates::kShouts[2]});
    archer.aim = Clips({ArcherTemplates::kAims[0], ArcherTemplates::kAims[1]});
    archer.die = Clips({ArcherTemplates::kDeaths[0], ArcherTemplates::kDeaths[1], ArcherTemplates::kDeaths[2]});

    // Her mark and her line belong to the field's drawing, not to her group; she takes them with her.
    GameObject& mark = s.CreateObject("Target Mark");
    mark.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/archer/target")).sortingOrder = kMarkOrder;
    mark.transform().SetLocalScale({1.35f, 1.35f, 1});  // wider than a dragon's feet, so it shows round them
    mark.SetActive(false);
    archer.targetSprite = mark;
    GameObject& lineObject = s.CreateObject("Aim Line");
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startWidth = 0.06f;
    line.endWidth = 0.04f;
    line.sortingOrder = kLineOrder;
    archer.lineYellow = line;
}
}  // namespace

void ArcherTemplates::BuildFigure(GameObject& root) {
    GameObject& body = root.GetScene().CreateObject("Body", &root);
    body.transform().SetLocalPosition({0, kFeet, 0});
    EnemyTemplates::Part(body, "Torso", {0, kHips}, "enemies/archer/body", 5);
    EnemyTemplates::Part(body, "LegBack", {-0.07f, kHips + 0.03f}, "enemies/leg", 2)
        .GetComponent<engine::SpriteRenderer>()
        ->color = kBackLegShade;
    EnemyTemplates::Part(body, "LegFront", {0.07f, kHips + 0.03f}, "enemies/leg", 8);
    GameObject& arm = EnemyTemplates::Part(body, "Arm", {0.04f, 0.74f}, "enemies/archer/arm", 9);
    // The string at rest, or drawn with the nocked arrow: the rig shows one or the other.
    EnemyTemplates::Part(arm, "String", {0, 0}, "enemies/archer/string", 8);
    EnemyTemplates::Part(arm, "Drawn", {0, 0}, "enemies/archer/arm_drawn", 10).SetActive(false);
    EnemyTemplates::Part(root, "Shadow", {0, kFeet}, "enemies/shadow", 0);
}

engine::Prefab ArcherTemplates::Archer(const ArcherNumbers& numbers) {
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildArcher(root, numbers); });
}

engine::Prefab ArcherTemplates::Arrow(float damage) {
    return engine::Prefab(kArrowId, [damage](GameObject& root) {
        root.SetLayer(FieldLayers::kEnemyShot);
        auto& arrow = root.AddComponent<Enemy_Arrow>();
        arrow.damage = damage;
        arrow.body = root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic);
        auto& tip = root.AddComponent<engine::CircleCollider>(0.05f);
        tip.isTrigger = true;
        arrow.myCollider = tip;
        auto& look = root.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/archer/arrow"));
        look.sortingOrder = kArrowOrder;
        arrow.sprite = look;
        arrow.arrowHit = &engine::Sprites::Get("enemies/archer/arrow_hit");
        auto& voice = root.AddComponent<engine::AudioSource>();
        voice.clip = engine::AudioClips::Get(kLooseSound);
        voice.playOnAwake = true;
        arrow.audioSource = voice;
        arrow.hitSound = engine::AudioClips::Get(kHitSound);
        // A faint streak of air behind the fletching.
        GameObject& trail = root.GetScene().CreateObject("Trail", &root);
        trail.transform().SetLocalPosition({-0.3f, 0, 0});
        auto& fx = trail.AddComponent<engine::ParticleSystem>();
        fx.sprite = &engine::Sprites::Get("enemies/spark");
        fx.startColor = Color(1, 1, 0.9f, 0.55f);
        fx.looping = true;
        fx.startLifetime = {0.12f, 0.2f};
        fx.startSpeed = {0.0f, 0.1f};
        fx.startSize = {0.05f, 0.09f};
        fx.rateOverTime = 50;
        fx.simulationSpace = engine::ParticleSpace::World;
        fx.sortingOrder = kArrowOrder - 1;
        arrow.Trail = trail;
    });
}

engine::Prefab ArcherTemplates::ArrowPreview() {
    return engine::Prefab(kPreviewId, [](GameObject& root) { root.AddComponent<engine::Body2D>(engine::BodyType::Dynamic); });
}

void ArcherTemplates::Register(const ArcherNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Archer(numbers), false});
}

}  // namespace kivalor
