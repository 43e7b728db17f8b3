/*
 * Builds the rogue enemy from a recipe that the template registry keeps under its id. Registering
 * builds nothing: it stores a prefab whose function holds the numbers, and running that function
 * on a root adds the walker first, because each later step needs it. The figure and rig come next,
 * then the outline and the smoke burst, which are handed to the walker as handles, and last the
 * sounds. The figure can also be built alone, without health, sounds or effects.
 */
#include "content/RogueTemplates.h"

#include "battle/Templates.h"
#include "content/EnemyTemplates.h"
#include "enemies/Enemy_Rogue.h"
#include "enemies/RogueRig.h"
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

constexpr float kFeet = -0.4f;
constexpr float kHips = 0.3f;
constexpr Color kBackShade = EnemyTemplates::kBackShade;
// The outline's moonlight: pale, a little blue, added over the night rather than tinted by it.
const Color kMoonlight{0.86f, 0.92f, 1.0f, 0.2f};
const Color kSmoke{0.78f, 0.8f, 0.9f, 0.85f};

void Shimmer(GameObject& root, Enemy_Rogue& rogue) {
    GameObject& glow = root.GetScene().CreateObject(Enemy_Rogue::kShimmerName, &root);
    glow.transform().SetLocalPosition({0, kFeet, 0});
    auto& r = glow.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/rogue/shimmer"));
    r.sortingOrder = 14;
    r.color = kMoonlight;
    r.material.additive = true;
    // Starts hidden; the handle stored below lets the rogue's own code reach it.
    glow.SetActive(false);
    rogue.shimmer = glow;
}

// Its cover blown: a puff of grey smoke round it and a few sparks of moonlight.
void RevealPuff(GameObject& root, Enemy_Rogue& rogue) {
    GameObject& o = root.GetScene().CreateObject("RevealPuff", &root);
    o.transform().SetLocalPosition({0, 0.15f, 0});
    auto& fx = o.AddComponent<engine::ParticleSystem>();
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 0.6f;
    fx.rateOverTime = 0;
    // With a rate of zero, this burst is the whole effect: 16 particles at time 0 of each play.
    fx.bursts = {{0, 16}};
    fx.sprite = &engine::Sprites::Get("enemies/rogue/smoke");
    fx.startColor = kSmoke;
    fx.startLifetime = {0.45f, 0.8f};
    fx.startSpeed = {0.5f, 1.3f};
    fx.startSize = {0.22f, 0.42f};
    fx.startRotation = {0, 360};
    fx.angularVelocity = {-90, 90};
    fx.gravityModifier = -0.02f;
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.3f;
    // Scales each particle's start size: one of 0.4 appears at 0.2, is full at 30% of its life and
    // ends at 0.5, while the gradient below fades it out.
    fx.sizeOverLifetime = engine::FloatCurve({{0, 0.5f}, {0.3f, 1}, {1, 1.25f}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    // Released smoke stays where it was as the rogue moves on, though the emitter is its child.
    fx.simulationSpace = engine::ParticleSpace::World;
    fx.sortingOrder = 25;
    rogue.revealPuff = fx;
}

void BuildRogue(GameObject& root, const RogueNumbers& numbers) {
    auto& rogue = EnemyTemplates::Walker<Enemy_Rogue>(root, numbers.health, {0.5f, 0.85f}, {0, 0.03f});
    rogue.baseMoveSpeed = numbers.speed;
    rogue.attackInterval = numbers.attackInterval;
    rogue.attackDamage = numbers.attackDamage;
    EnemyTemplates::Dress(root, rogue, RogueRig::kRig, RogueTemplates::BuildFigure);
    Shimmer(root, rogue);
    RevealPuff(root, rogue);
    rogue.knifeSound = engine::AudioClips::Get(RogueTemplates::kStabSound);
    rogue.revealSound = engine::AudioClips::Get(RogueTemplates::kRevealSound);
}
}  // namespace

void RogueTemplates::BuildFigure(GameObject& root) {
    // The torso first: a lightning's shock clings to it.
    EnemyTemplates::BuildFigure(root,
                                {
                                    {"Torso", {0, kHips}, "enemies/rogue/body", 5},
                                    {"ArmBack", {-0.04f, 0.66f}, "enemies/rogue/arm", 1, nullptr, kBackShade},
                                    {"LegBack", {-0.07f, kHips + 0.03f}, "enemies/rogue/leg", 2, nullptr, kBackShade},
                                    {"LegFront", {0.07f, kHips + 0.03f}, "enemies/rogue/leg", 8},
                                    {"Arm", {0.03f, 0.68f}, "enemies/rogue/arm", 9},
                                });
}

engine::Prefab RogueTemplates::Rogue(const RogueNumbers& numbers) {
    // Captured by value, so the recipe can run after the caller's numbers are gone.
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildRogue(root, numbers); });
}

void RogueTemplates::Register(const RogueNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Rogue(numbers), true});
}

}  // namespace kivalor
