#pragma once
// The names the mascot's code uses in its rig.
namespace kivalor {

// The mascot dragon that flies eggs onto the field.
struct MascotRig {
    static constexpr const char* kRig = "mascot";

    static constexpr const char* kFlyingNormal = "Flying Normal";    // state
    static constexpr const char* kFlyingEmerald = "Flying Emerald";  // state: carrying the emerald's fire

    static constexpr const char* kDropEgg = "drop egg";
    static constexpr const char* kScream = "scream";
    static constexpr const char* kWin = "win";
    static constexpr const char* kEmeraldLavaBall = "emeraldLavaBall";
    static constexpr const char* kStop = "stop";  // asked for first: a rig may do without it

    static constexpr const char* kLookPlayer = "lookPlayer";  // bools
    static constexpr const char* kLookSad = "lookSad";
    static constexpr const char* kEmeraldAttack = "emeraldAttack";
    static constexpr const char* kEnding = "ending";  // the ending's celebration

    static constexpr const char* kInstantiateDefender = "InstantiateDefender";  // the egg leaves the claws
    static constexpr const char* kAnimationEnd = "AnimationEnd";
    static constexpr const char* kShootLavaBall = "ShootLavaBall";
};

}  // namespace kivalor
