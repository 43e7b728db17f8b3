#pragma once
// How well the built-in player plays (`--autoplay-skill`, 0 to 1). At 1 it is the player it always
// was: it thinks every few frames, taps every drop it sees and lays each egg where it chose. Lower,
// it reacts later (more frames between two decisions), lets a share of the meat drops lie, and now
// and then lays an egg a moment later or a square off the one it meant. Its chance comes from a
// generator of its own, seeded with the run's seed: the game's chance is drawn exactly as without it,
// and a run replays from its seed whatever the skill.
#include <cstdint>
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class AutoplaySkill {
public:
    // The extra frames between two decisions at skill 0 (a second, with the usual eight).
    static constexpr int kSlowestExtraFrames = 52;
    // The shares of drops let lie, of eggs laid a square off and of eggs put off, at skill 0.
    static constexpr double kMostDropsMissed = 0.75;
    static constexpr double kMostEggsMisplaced = 0.6;
    static constexpr double kMostEggsPutOff = 0.3;

    // The skill (clamped to 0..1) and the seed of its chance; restarts the chance.
    static void Set(double skill, std::uint64_t seed);
    static double Level();

    // Frames the player waits on top of its usual pause before each decision.
    static int ExtraThinkFrames();
    // Whether the player lets this drop lie: decided once for the drop's id, the same each look.
    static bool MissesDrop(std::uint64_t dropId);
    // Whether the player puts off the egg it chose (to lay it, or another, at a later decision).
    static bool PutsOffEgg();
    // Where the player's hand actually lays an egg meant for `square`: usually there, now and then a
    // square along or across from it, one that `usable` accepts and inside the field (columns 1 to
    // 9, lanes 1 to 5). Without a free neighbour the square it meant.
    static engine::Vec2 Misplace(engine::Vec2 square, const std::function<bool(engine::Vec2)>& usable);
};

}  // namespace kivalor
