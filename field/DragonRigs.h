#pragma once
// The names the dragons' and their eggs' code uses in their rigs: what every dragon needs, each
// kind's own, and the egg's.
namespace kivalor {

// Any baby dragon on the field.
struct DefenderRig {
    static constexpr const char* kMoveSpeed = "moveSpeed";  // float: the run's pace
    static constexpr const char* kRun = "run";
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDead = "dead";
    static constexpr const char* kWin = "win";
    static constexpr const char* kFail = "fail";

    // The states in which a hit shows. Not every kind gets tired: the code only asks whether the
    // dragon is in that state, so a rig without it is fine.
    static constexpr const char* kIdleState = "idle";
    static constexpr const char* kTiredState = "tired";

    static constexpr const char* kEndOfBirthAnimation = "EndOfBirthAnimation";  // hatched: it takes its square
    static constexpr const char* kPlayAttackVoice = "AnimationPlayAttackVoice";
    static constexpr const char* kAttackEvent1 = "AnimationAttackEvent_1";
    static constexpr const char* kAttackEvent2 = "AnimationAttackEvent_2";
    static constexpr const char* kAttackEvent3 = "AnimationAttackEvent_3";
    static constexpr const char* kExtraEvent1 = "ExtraEvent1";
    static constexpr const char* kExtraEvent2 = "ExtraEvent2";
};

// The ruby dragon, which spits fireballs.
struct RubyRig : DefenderRig {
    static constexpr const char* kRig = "ruby";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kRunFast = "runFast";  // the run with the blue crystal
};

// The Emerald: hatched in its cut-scene, carried by the mascot in battle. Its rig spews while
// "vomit" (its show) or "emeraldAttack" is on, and shows the spew effect it names.
struct EmeraldRig : DefenderRig {
    static constexpr const char* kRig = "emerald";
    static constexpr const char* kAttack = "emeraldAttack";  // bool: breathing the flames
    static constexpr const char* kVomit = "vomit";           // bool: its cut-scene's spew
    static constexpr const char* kDead = "emeraldDead";      // trigger
    static constexpr const char* kLookSad = "lookSad";       // bool
    static constexpr const char* kSpew = "Spew";             // the gush's effect, at its lips
};

// The Crystal dragon: hard and shining while "harden" is on, a headbutt ("attack", its impact frame
// calls AnimationAttackEvent_1) and, with the red crystal, a shard shot ("rangedAttack", released at
// AnimationAttackEvent_2).
struct CrystalRig : DefenderRig {
    static constexpr const char* kRig = "crystal";
    static constexpr const char* kHarden = "harden";  // bool
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kRangedAttack = "rangedAttack";
    static constexpr const char* kRunFast = "runFast";
    static constexpr const char* kDust = "Dust";  // the blue crystal's dust trail, on the dragon itself
};

// The Tornado: it flaps while "attacking" (the wind-up releases the wind, then it keeps beating),
// slumps while "tired", and bites on "bite" (the bite's impact is its second attack event).
struct TornadoRig : DefenderRig {
    static constexpr const char* kRig = "tornado";
    static constexpr const char* kAttacking = "attacking";  // bool: flapping
    static constexpr const char* kTired = "tired";          // bool
    static constexpr const char* kBite = "bite";            // trigger
    static constexpr const char* kFlapStartState = "flapStart";
    static constexpr const char* kBiteState = "bite";
    static constexpr const char* kWind = "Wind";  // the gust it blows, in front of its wings
};

// The Topaz: its small pre-sneezes ("preSneeze") and the big sneeze ("sneezeAttack", whose bolt leaves
// at AnimationAttackEvent_2), both ending with AnimationAttackEvent_1, and its headbutt ("attack",
// whose impact frame calls HeadbuttAnimationCallDamage).
struct TopazRig : DefenderRig {
    static constexpr const char* kRig = "topaz";
    static constexpr const char* kPreSneeze = "preSneeze";
    static constexpr const char* kSneezeAttack = "sneezeAttack";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kHeadbuttEvent = "HeadbuttAnimationCallDamage";
    static constexpr const char* kBolt = "Lightning";  // the caster, at its nose
};

// A dragon's egg hatching on its square.
struct DragonEggRig {
    static constexpr const char* kRig = "dragon_egg";
    static constexpr const char* kPlayJump = "PlayJump";
    static constexpr const char* kPlayBreak = "PlayBreak";
    static constexpr const char* kSpawnDefender = "SpawnDefender";
};

}  // namespace kivalor
