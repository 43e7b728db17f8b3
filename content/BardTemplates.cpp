/*
 * Turns the bard's numbers into a prefab and registers it under the bard's id. When the prefab is
 * built, BuildBard creates the walking enemy first, because the later steps fill in that
 * component: the rig and figure, the note emitter, then the sound clips. The emitter is set not to
 * play on its own and is handed to the enemy component.
 */
#include "content/BardTemplates.h"

#include "battle/Templates.h"
#include "content/EnemyTemplates.h"
#include "enemies/BardRig.h"
#include "enemies/Enemy_Bard.h"
#include "engine/AudioClips.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;

constexpr float kHips = 0.3f;
constexpr Color kBackShade = EnemyTemplates::kBackShade;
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
    // With lives of 1.2 to 1.6 seconds, this keeps about 4 to 6 notes in the air at once.
    fx.rateOverTime = 3.5f;
    fx.gravityModifier = -0.02f;
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.12f;
    // A note appears at 40% of its size and is full-grown after a fifth of its life, 0.24 to 0.32
    // seconds.
    fx.sizeOverLifetime = engine::FloatCurve({{0, 0.4f}, {0.2f, 1}, {1, 1}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    // Notes already released keep their own place in the world instead of being dragged along as
    // the bard walks.
    fx.simulationSpace = engine::ParticleSpace::World;
    fx.sortingOrder = 22;
    bard.songNotes = fx;
}

void BuildBard(GameObject& root, const BardNumbers& numbers) {
    auto& bard = EnemyTemplates::Walker<Enemy_Bard>(root, numbers.health);
    bard.baseMoveSpeed = numbers.speed;
    EnemyTemplates::Dress(root, bard, BardRig::kRig, BardTemplates::BuildFigure);
    SongNotes(root, bard);
    for (const char* song : BardTemplates::kSongs) bard.songs.push_back(engine::AudioClips::Get(song));
    bard.scared = engine::AudioClips::Get(BardTemplates::kScaredSound);
    bard.dead = engine::AudioClips::Get(BardTemplates::kDeathSound);
}
}  // namespace

// Both legs share one picture, hung at 0.33, just above the torso's 0.3. The back arm and back leg
// take the back shade and the lowest orders, so the torso (5) covers them, while the lute (9) lies
// between the torso and the front arm (10).
void BardTemplates::BuildFigure(GameObject& root) {
    // The torso first: a lightning's shock clings to it.
    EnemyTemplates::BuildFigure(root,
                                {
                                    {"Torso", {0, kHips}, "enemies/bard/body", 5},
                                    {"ArmBack", {-0.03f, 0.68f}, "enemies/bard/arm_back", 1, nullptr, kBackShade},
                                    {"LegBack", {-0.07f, kHips + 0.03f}, "enemies/bard/leg", 2, nullptr, kBackShade},
                                    {"LegFront", {0.07f, kHips + 0.03f}, "enemies/bard/leg", 8},
                                    {"Lute", {0.1f, 0.48f}, "enemies/bard/lute", 9},
                                    {"Arm", {0.02f, 0.68f}, "enemies/bard/arm", 10},
                                });
}

engine::Prefab BardTemplates::Bard(const BardNumbers& numbers) {
    // The numbers are captured by value, so the prefab does not depend on the caller's reference
    // staying alive.
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildBard(root, numbers); });
}

void BardTemplates::Register(const BardNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Bard(numbers), false});
}

}  // namespace kivalor
