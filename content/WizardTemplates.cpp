/*
 * Builds the prefabs for three colours of wizard and what each one uses. Register stores a Wizard
 * prefab under its colour's id, and that prefab's builder, BuildWizard, puts together the walker,
 * its figure, shield and scan probe before filling in the spell, sounds, sparks and crystal. The
 * type is the thread through it all: as a number it picks entries from several parallel arrays,
 * and in switches it picks the marker and the spell. The prefab lambdas capture their type and
 * numbers by value, so they don't depend on the caller's objects staying alive.
 */
#include "content/WizardTemplates.h"

#include "battle/Templates.h"
#include "content/CrystalScreenPiece.h"
#include "content/EnemyTemplates.h"
#include "content/FieldParts.h"
#include "enemies/Enemy_Spell_Fire.h"
#include "enemies/Enemy_Spell_Ice.h"
#include "enemies/Enemy_Spell_Lightning.h"
#include "enemies/MagicShield.h"
#include "enemies/WizardRig.h"
#include "engine/AudioClips.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "field/FieldLayers.h"
#include "progression/CrystalManager.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The hip line that legs and torso share: the robe sits at 0.33 and the legs at 0.33 - 0.05 =
// 0.28, so changing it moves the three parts together.
constexpr float kHips = 0.33f;
// Spells and markers are drawn over the characters, under the interface.
constexpr int kMarkerOrder = 8;
// The middle of the spells' own stack: trails go one below (319), sparks one above (321), and the
// green target marker two below (318).
constexpr int kSpellOrder = 320;
// The red scan's probe: the block of four squares round a grid corner.
constexpr Vec2 kRedScan{1.8f, 1.8f};
constexpr float kEmblemScale = 0.22f;  // the hat's mark: 0.22 units across

// The enum's value used as an array position, unchecked. Red, blue and green must stay 0, 1 and 2,
// in step with kRobes, kIds, kCasting, kSpellSounds and the crystal arrays; a new colour needs an
// entry in each.
int Index(WizardTemplates::Type type) { return static_cast<int>(type); }

// Robes a little softer than the crystals' pure colours, so the ink and the shading read.
constexpr Color kRobes[] = {{0.88f, 0.27f, 0.23f, 1}, {0.27f, 0.52f, 0.9f, 1}, {0.3f, 0.72f, 0.32f, 1}};

// The bubble of motes round the wizard and the burst when it breaks; its collider is what the
// Crystal dragon's headbutt recognises.
void BuildShield(GameObject& root, Enemy_Wizard::WizardType type, float health) {
    engine::Scene& s = root.GetScene();
    GameObject& holder = s.CreateObject("Shield", &root);
    holder.SetTag("MagicShield");
    holder.SetLayer(FieldLayers::kEnemy);
    holder.transform().SetLocalPosition({0, 0.2f, 0});
    // A trigger reports overlaps without pushing bodies apart, so the shield doesn't shove what
    // touches it.
    holder.AddComponent<engine::CircleCollider>(0.55f).isTrigger = true;
    auto& shield = holder.AddComponent<MagicShield>();
    shield.maxHealth = health;
    GameObject& bubbleObject = s.CreateObject("Bubble", &holder);
    bubbleObject.transform().SetLocalScale({MagicShield::kFullScale, MagicShield::kFullScale, 1});
    auto& bubble = bubbleObject.AddComponent<engine::ParticleSystem>();
    bubble.sprite = &engine::Sprites::Get("enemies/wizard/shield");
    bubble.looping = true;
    bubble.playOnAwake = true;
    // Moves the robe colour 45% of the way to white, so the bubble is paler than the robe it
    // surrounds: red's green channel goes from 0.27 to 0.27 + 0.73 * 0.45, about 0.6.
    bubble.startColor = engine::Mathf::Lerp(WizardTemplates::Palette(type), Color::White(), 0.45f);
    bubble.startLifetime = {0.5f, 0.8f};
    bubble.startSpeed = {0.0f, 0.2f};
    bubble.startSize = {0.7f, 1.2f};
    // With lives of 0.5 to 0.8 seconds, 90 motes a second keep roughly 45 to 72 in the air. Longer
    // lives or a higher rate thicken the bubble.
    bubble.rateOverTime = 90;
    bubble.shape.kind = engine::ParticleShape::Kind::Circle;
    bubble.shape.radius = 2.4f;
    // White at both ends, with only the alpha falling from 0.8 to 0, so motes fade out instead of
    // popping and the tint stays that of startColor.
    bubble.colorOverLifetime = engine::Gradient::Between(Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0));
    bubble.sortingOrder = 15;
    shield.shield = bubble;
    auto& burst = FieldParts::Burst(holder, "Burst", {0, 0, 0}, Color(0.85f, 0.95f, 1), 30, 2.2f, 0.5f);
    // One above the bubble's 15, so the burst is drawn over the motes.
    burst.sortingOrder = 16;
    shield.shieldBurst = burst;
}

// The probe of the scan and, copied, the marker of where the spell will land: its look by colour.
void BuildScan(GameObject& root, Enemy_Wizard& wizard) {
    GameObject& scan = root.GetScene().CreateObject("Scan", &root);
    scan.SetLayer(engine::Physics::kIgnoreRaycastLayer);
    // The probe starts with the red scan's 1.8 by 1.8 box whatever the colour; only the picture
    // added below differs.
    auto& probe = scan.AddComponent<engine::BoxCollider>(kRedScan);
    probe.isTrigger = true;
    wizard.scanLocationCollider = probe;
    const Color tint = WizardTemplates::Palette(wizard.type);
    switch (wizard.type) {
        case Enemy_Wizard::WizardType::Red:
            FieldParts::Picture(scan, "Look", "enemies/wizard/area", {0, 0, 0}, kMarkerOrder);
            break;
        case Enemy_Wizard::WizardType::Blue:
            // Copied at x 3, the band runs from the cave's edge to the army's side.
            FieldParts::Picture(scan, "Look", "enemies/wizard/lane", {2, 0, 0}, kMarkerOrder).color =
                engine::Mathf::Lerp(tint, Color::White(), 0.3f);
            break;
        case Enemy_Wizard::WizardType::Green:
            // Unlike the other two markers, which sit at order 8, the green one is drawn at 318,
            // two below the bolt at 320.
            FieldParts::Picture(scan, "Look", "enemies/wizard/target", {0, 0, 0}, kSpellOrder - 2);
            break;
    }
    // The probe and its picture start switched off, so a newly built wizard shows no marker until
    // the scan is activated.
    scan.SetActive(false);
}

void BuildWizard(GameObject& root, Enemy_Wizard::WizardType type, const WizardNumbers& numbers) {
    const int i = Index(type);
    auto& wizard = EnemyTemplates::Walker<Enemy_Wizard>(root, numbers.health);
    // Set before BuildScan runs, because that function reads wizard.type for both the tint and the
    // marker.
    wizard.type = type;
    wizard.baseMoveSpeed = numbers.speed;
    wizard.spellCooldown = numbers.spellCooldown;
    EnemyTemplates::Dress(root, wizard, WizardRig::kRig,
                          [type](GameObject& r) { WizardTemplates::BuildFigure(r, type); });
    BuildShield(root, type, numbers.shield);
    BuildScan(root, wizard);
    // Only the spell of this colour is attached. Each spell recipe takes the whole set of numbers
    // and reads just the fields it needs.
    switch (type) {
        case Enemy_Wizard::WizardType::Red:
            wizard.spellPrefab = WizardTemplates::FireSpell(numbers);
            break;
        case Enemy_Wizard::WizardType::Blue:
            wizard.spellPrefab = WizardTemplates::IceSpell(numbers);
            break;
        case Enemy_Wizard::WizardType::Green:
            wizard.spellPrefab = WizardTemplates::LightningSpell(numbers);
            break;
    }
    // The casting hum and the spell's release are chosen by colour; the voices and the teleport
    // sound are shared by the three wizards.
    wizard.castingSFX = engine::AudioClips::Get(WizardTemplates::kCasting[i]);
    wizard.castVoice = engine::AudioClips::Get(WizardTemplates::kCastVoice);
    wizard.spellSFX = engine::AudioClips::Get(WizardTemplates::kSpellSounds[i]);
    wizard.shout = engine::AudioClips::Get(WizardTemplates::kShout);
    wizard.dead = engine::AudioClips::Get(WizardTemplates::kDeath);
    wizard.teleport = engine::AudioClips::Get(WizardTemplates::kTeleportSound);
    // teleportOn receives the vanishing sparks and teleportOff the others; swapping the flags
    // would swap the two effects.
    wizard.teleportOn = WizardTemplates::TeleportSparks(type, true);
    wizard.teleportOff = WizardTemplates::TeleportSparks(type, false);
    wizard.CrystalPrefab = WizardTemplates::AwardCrystal(type);
}
}  // namespace

Color WizardTemplates::Palette(Type type) { return kRobes[Index(type)]; }

// Rows give a part's name, place, sprite and drawing order, then optionally the part it hangs on
// and its tint. Each part named as a support is listed before what hangs on it, as in Arm, Staff,
// Orb; keep that order when adding parts. Only the torso, hat, arm and orb take the robe colour.
void WizardTemplates::BuildFigure(GameObject& root, Type type) {
    const Color robe = Palette(type);
    // The colour's mark on the cone is left untinted, so the three wizards differ by a shape as
    // well: the same marks as the crystals they leave.
    EnemyTemplates::BuildFigure(
        root, {
                  {"LegBack", {-0.07f, kHips - 0.05f}, "enemies/leg", 2, nullptr, EnemyTemplates::kBackShade},
                  {"LegFront", {0.08f, kHips - 0.05f}, "enemies/leg", 3},
                  {"Torso", {0, kHips}, "enemies/wizard/robe", 5, nullptr, robe},
                  {"Head", {0.02f, 0.82f}, "enemies/wizard/head", 7},
                  {"Hat", {-0.02f, 0.1f}, "enemies/wizard/hat", 8, "Head", robe},
                  {.name = "Emblem",
                   .at = {0.03f, 0.18f},
                   .sprite = CrystalManager::kMarkSprites[Index(type)],
                   .order = 9,
                   .on = "Hat",
                   .scale = kEmblemScale},
                  {"Arm", {0.06f, 0.66f}, "enemies/wizard/arm", 9, nullptr, robe},
                  {"Staff", {0.3f, 0.0f}, "enemies/wizard/staff", 10, "Arm"},
                  {"Orb", {-0.01f, 0.57f}, "enemies/wizard/orb", 11, "Staff", robe},
              });
}

engine::Prefab WizardTemplates::Wizard(Type type, const WizardNumbers& numbers) {
    return engine::Prefab(kIds[Index(type)], [type, numbers](GameObject& root) { BuildWizard(root, type, numbers); });
}

engine::Prefab WizardTemplates::FireSpell(const WizardNumbers& numbers) {
    return engine::Prefab("spell_fire", [numbers](GameObject& root) {
        engine::Scene& s = root.GetScene();
        auto& spell = root.AddComponent<Enemy_Spell_Fire>();
        // The same size as the red scan's probe, so the area the spell checks matches the area
        // that was scanned. Change both through kRedScan.
        spell.overlapBox = kRedScan;
        spell.damage = numbers.spellDamage;
        spell.speed = numbers.spellSpeed;
        GameObject& target = s.CreateObject("Target", &root);
        spell.target = target;
        // It comes down from the upper right, the way the army looks at the field.
        GameObject& ball = s.CreateObject("Fireball", &root);
        // Three across and four up puts the ball 5 units from the root, which is the distance to
        // cover at spellSpeed if it flies straight there.
        ball.transform().SetLocalPosition({3, 4, 0});
        ball.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("enemies/wizard/fireball")).sortingOrder =
            kSpellOrder;
        auto& trail = FieldParts::Effect(ball, "Trail", {0, 0, 0});
        trail.playOnAwake = true;
        trail.looping = true;
        trail.sprite = &engine::Sprites::Get("enemies/spark");
        trail.startColor = {Color(1, 0.62f, 0.23f, 1), Color(1, 0.88f, 0.54f, 1)};
        trail.startLifetime = {0.2f, 0.4f};
        trail.startSpeed = {0.1f, 0.4f};
        trail.startSize = {0.1f, 0.22f};
        trail.rateOverTime = 60;
        // Sparks stay where they were shed while the ball moves on, which is what draws the trail;
        // in local space they would travel along with it.
        trail.simulationSpace = engine::ParticleSpace::World;
        trail.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        trail.sortingOrder = kSpellOrder - 1;
        spell.fireball = ball;
        GameObject& explosion = s.CreateObject("Explosion", &root);
        FieldParts::Picture(explosion, "Flash", "enemies/wizard/fire_burst", {0, 0, 0}, kSpellOrder, {1.1f, 1.1f});
        auto& sparks = FieldParts::Burst(explosion, "Sparks", {0, 0, 0}, Color(1, 0.7f, 0.3f), 40, 2.5f, 0.7f);
        sparks.playOnAwake = true;
        sparks.sortingOrder = kSpellOrder + 1;
        // Kept inactive so that neither the flash nor the sparks, which play on awake, appear
        // while the ball is still falling.
        explosion.SetActive(false);
        spell.explosion = explosion;
    });
}

// Sets a speed but no damage: spellDamage is not read for this colour. The picture, frost and
// collider are children of the spike, so moving the spike carries them together.
engine::Prefab WizardTemplates::IceSpell(const WizardNumbers& numbers) {
    return engine::Prefab("spell_ice", [numbers](GameObject& root) {
        engine::Scene& s = root.GetScene();
        auto& spell = root.AddComponent<Enemy_Spell_Ice>();
        spell.speed = numbers.spellSpeed;
        // The spike starts at the right of the field and runs to its left edge.
        GameObject& spike = s.CreateObject("Spike", &root);
        spike.transform().SetLocalPosition({8.5f, 0, 0});
        FieldParts::Picture(spike, "Look", "enemies/wizard/ice_spike", {0, -0.38f, 0}, kSpellOrder);
        auto& frost = FieldParts::Effect(spike, "Frost", {0.2f, -0.3f, 0});
        frost.playOnAwake = true;
        frost.looping = true;
        frost.sprite = &engine::Sprites::Get("enemies/spark");
        frost.startColor = {Color(0.75f, 0.92f, 1, 1), Color::White()};
        frost.startLifetime = {0.3f, 0.6f};
        frost.startSpeed = {0.1f, 0.3f};
        frost.startSize = {0.06f, 0.14f};
        frost.rateOverTime = 40;
        frost.simulationSpace = engine::ParticleSpace::World;
        frost.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        frost.sortingOrder = kSpellOrder - 1;
        GameObject& hit = s.CreateObject("Ice Collider", &spike);
        hit.SetTag("Ice");
        // The box is 0.5 wide and centred 0.3 to the right, so it covers x from 0.05 to 0.55
        // relative to the spike.
        hit.transform().SetLocalPosition({0.3f, 0, 0});
        hit.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.6f}).isTrigger = true;
        spell.spike = spike;
        spell.spellCollider = hit;
    });
}

// Nothing here travels, so spellSpeed is not read. The bolt and its sparks hang directly on the
// root and show as soon as the spell is made.
engine::Prefab WizardTemplates::LightningSpell(const WizardNumbers& numbers) {
    return engine::Prefab("spell_lightning", [numbers](GameObject& root) {
        auto& spell = root.AddComponent<Enemy_Spell_Lightning>();
        spell.damage = numbers.spellDamage;
        FieldParts::Picture(root, "Bolt", "enemies/wizard/bolt", {0, -0.3f, 0}, kSpellOrder, {1, 1.1f});
        auto& sparks = FieldParts::Burst(root, "Sparks", {0, -0.25f, 0}, Color(0.84f, 1, 0.47f), 28, 2.2f, 0.5f);
        sparks.playOnAwake = true;
        sparks.sortingOrder = kSpellOrder + 1;
    });
}

// Both directions share one recipe. Vanishing uses the larger burst values (36 and 1.6 against 24
// and 0.9) and a slightly negative gravity, so its sparks drift up while the others sink.
engine::Prefab WizardTemplates::TeleportSparks(Type type, bool vanishing) {
    return engine::Prefab(vanishing ? "teleport_on" : "teleport_off", [type, vanishing](GameObject& root) {
        auto& fx =
            FieldParts::Burst(root, "Sparks", {0, 0.2f, 0}, engine::Mathf::Lerp(Palette(type), Color::White(), 0.4f),
                              vanishing ? 36 : 24, vanishing ? 1.6f : 0.9f, 0.8f);
        fx.playOnAwake = true;
        fx.shape.radius = 0.35f;
        fx.gravityModifier = vanishing ? -0.05f : 0.05f;
        fx.sortingOrder = kSpellOrder;
    });
}

engine::Prefab WizardTemplates::AwardCrystal(Type type) {
    return engine::Prefab("award_crystal", [type](GameObject& root) {
        // Taken from the crystals' own colours and not from Palette, whose robe shades are softer.
        const Color color = CrystalManager::colors[static_cast<std::size_t>(Index(type))];
        GameObject& crystal = CrystalScreenPiece::BuildFieldCrystal(root.GetScene(), {0, 0, 0}, color);
        // The crystal is built in the scene and must then be hung under the prefab's root, or it
        // would not move or go away with it. The local position is zeroed afterwards to put it
        // exactly on the root.
        crystal.transform().SetParent(&root.transform(), false);
        crystal.transform().SetLocalPosition({0, 0, 0});
    });
}

// The numbers are copied into the stored prefab, so changing the caller's copy later has no effect
// on it.
void WizardTemplates::Register(Type type, const WizardNumbers& numbers) {
    Templates::Register(kIds[Index(type)], TemplateInfo{Wizard(type, numbers), false});
}

}  // namespace kivalor
