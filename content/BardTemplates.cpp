#include "content/BardTemplates.h"

#include "battle/Templates.h"
#include "combat/HealthControl.h"
#include "content/EnemyTemplates.h"
#include "enemies/BardRig.h"
#include "enemies/Enemy_Bard.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/BoxCollider.h"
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

constexpr float kFeet = -0.4f;
constexpr float kHips = 0.3f;
const Color kBackShade{0.8f, 0.8f, 0.8f, 1.0f};
const Color kNoteInk{0.98f, 0.95f, 1.0f, 1.0f};

// The notes of its song: dark-outlined quavers that float up from the lute and wobble as they go,
// fading near the top.
void SongNotes(GameObject& root, Enemy_Bard& bard) {
    GameObject& o = root.GetScene().CreateObject("SongNotes", &root);
    o.transform().SetLocalPosition({0.15f, 0.35f, 0});
    auto& fx = o.AddComponent<engine::ParticleSystem>();
    fx.playOnAwake = false;
    fx.looping = true;
    fx.sprite = &engine::Sprites::Get("enemies/bard/note");
    fx.startColor = kNoteInk;
    fx.startLifetime = {1.2f, 1.6f};
    fx.startSpeed = {0.35f, 0.55f};
    fx.startSize = {0.2f, 0.28f};
    fx.startRotation = {-15, 15};
    fx.angularVelocity = {-25, 25};
    fx.rateOverTime = 3.5f;
    fx.gravityModifier = -0.02f;
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.12f;
    fx.sizeOverLifetime = engine::FloatCurve({{0, 0.4f}, {0.2f, 1}, {1, 1}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    fx.simulationSpace = engine::ParticleSpace::World;
    fx.sortingOrder = 22;
    bard.songNotes = fx;
}

void BuildBard(GameObject& root, const BardNumbers& numbers) {
    root.SetTag("Enemy");
    root.SetLayer(FieldLayers::kEnemy);
    root.transform().SetLocalScale({-1, 1, 1});  // drawn facing right, walks left
    auto& bard = root.AddComponent<Enemy_Bard>();
    bard.baseMoveSpeed = numbers.speed;
    auto& health = root.AddComponent<HealthControl>();
    health.maxHealth = numbers.health;
    health.currentHealth = numbers.health;
    Enemy::WireHealth(health);
    root.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.9f}, Vec2{0, 0.05f}).isTrigger = true;
    bard.sortingGroup = root.AddComponent<engine::SortingGroup>();
    bard.animator = root.AddComponent<engine::Animator>(BardRig::kRig);
    BardTemplates::BuildFigure(root);
    bard.myLifeBar = EnemyTemplates::LifeBar(root, health);
    EnemyTemplates::MagicBuff(root);
    bard.shockFX = EnemyTemplates::ShockEffect();
    SongNotes(root, bard);
    for (const char* song : BardTemplates::kSongs) bard.songs.push_back(engine::AudioClips::Get(song));
    bard.scared = engine::AudioClips::Get(BardTemplates::kScaredSound);
    bard.dead = engine::AudioClips::Get(BardTemplates::kDeathSound);
}
}  // namespace

void BardTemplates::BuildFigure(GameObject& root) {
    GameObject& body = root.GetScene().CreateObject("Body", &root);
    body.transform().SetLocalPosition({0, kFeet, 0});
    // The torso first: a lightning's shock clings to it.
    EnemyTemplates::Part(body, "Torso", {0, kHips}, "enemies/bard/body", 5);
    EnemyTemplates::Part(body, "ArmBack", {-0.03f, 0.68f}, "enemies/bard/arm_back", 1)
        .GetComponent<engine::SpriteRenderer>()
        ->color = kBackShade;
    EnemyTemplates::Part(body, "LegBack", {-0.07f, kHips + 0.03f}, "enemies/bard/leg", 2)
        .GetComponent<engine::SpriteRenderer>()
        ->color = kBackShade;
    EnemyTemplates::Part(body, "LegFront", {0.07f, kHips + 0.03f}, "enemies/bard/leg", 8);
    EnemyTemplates::Part(body, "Lute", {0.1f, 0.48f}, "enemies/bard/lute", 9);
    EnemyTemplates::Part(body, "Arm", {0.02f, 0.68f}, "enemies/bard/arm", 10);
    EnemyTemplates::Part(root, "Shadow", {0, kFeet}, "enemies/shadow", 0);
}

engine::Prefab BardTemplates::Bard(const BardNumbers& numbers) {
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildBard(root, numbers); });
}

void BardTemplates::Register(const BardNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Bard(numbers), false});
}

}  // namespace kivalor
