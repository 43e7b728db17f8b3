#pragma once
// The names the battle's code uses in its rigs: the wave herald, the lane arrows, the soldiers
// marching past behind the field and the night look.
namespace kivalor {

// The herald who trumpets each wave in.
struct HeraldRig {
    static constexpr const char* kRig = "herald";
    static constexpr const char* kAnnounceWave = "AnnounceWave";  // state
    static constexpr const char* kPlayHornSound = "PlayHornSound";
    static constexpr const char* kPlayWaveSound = "PlayWaveSound";
};

// The arrow that runs along a lane before an enemy comes.
struct LaneArrowRig {
    static constexpr const char* kRig = "lane_arrow";
    static constexpr const char* kSpeed = "speed";  // float: 1 / the run-in's seconds
    static constexpr const char* kSpawnEnemy = "SpawnEnemy";
};

// A soldier of a wave marching past behind the field.
struct BackgroundSoldierRig {
    static constexpr const char* kRig = "bg_soldier";
};

// The backdrop's fall of night.
struct NightLookRig {
    static constexpr const char* kRig = "night_look";
    static constexpr const char* kNight = "night";       // bool
    static constexpr const char* kNightState = "Night";  // a scene that starts at night
};

}  // namespace kivalor
