#pragma once
// The recipes of the three wizards (one cut-out figure in three colours) and of what they bring: the
// magic shield's bubble, the scan probe and its spell-area marker, the fire, ice and lightning
// spells, the sparks of a teleport, and the crystal a wizard leaves on its colour's award day.
#include <string>

#include "enemies/Enemy_Wizard.h"
#include "engine/Color.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

// A colour's numbers, from data/enemies/wizard.toml (a spell value a colour has no use for stays 0).
struct WizardNumbers {
    float health = 300;
    float speed = 0.3f;
    float shield = 200;
    float spellCooldown = Enemy_Wizard::kDefaultCooldown;
    float spellDamage = 0;  // the fire's and the lightning's damage
    float spellSpeed = 0;   // the fireball's and the ice spike's speed
};

class WizardTemplates {
public:
    using Type = Enemy_Wizard::WizardType;
    static constexpr const char* kIds[] = {"wizard_red", "wizard_blue", "wizard_green"};
    // Their sounds: arrival and death voices, the casting hum and call, each spell's release, the
    // teleport's whoosh.
    static constexpr const char* kShout = "wizardShout";
    static constexpr const char* kDeath = "wizardDie";
    static constexpr const char* kCastVoice = "wizardCastVoice";
    static constexpr const char* kCasting[] = {"wizardCastFire", "wizardCastIce", "wizardCastLightning"};
    static constexpr const char* kSpellSounds[] = {"spellFire", "spellIce", "spellLightning"};
    static constexpr const char* kTeleportSound = "wizardTeleport";

    // The colour of each wizard's robe, orb, markers and crystal.
    static engine::Color Palette(Type type);
    static engine::Prefab Wizard(Type type, const WizardNumbers& numbers);
    // The figure under root (which plays the wizard's rig), robed in the colour.
    static void BuildFigure(engine::GameObject& root, Type type);
    static engine::Prefab FireSpell(const WizardNumbers& numbers);
    static engine::Prefab IceSpell(const WizardNumbers& numbers);
    static engine::Prefab LightningSpell(const WizardNumbers& numbers);
    static engine::Prefab TeleportSparks(Type type, bool vanishing);
    static engine::Prefab AwardCrystal(Type type);
    static void Register(Type type, const WizardNumbers& numbers);
};

}  // namespace kivalor
