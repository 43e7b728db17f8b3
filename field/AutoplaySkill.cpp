#include "field/AutoplaySkill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "field/FieldGeometry.h"

namespace kivalor {

namespace {

struct Chance {
    double skill = 1;
    std::uint64_t seed = 0;
    std::uint64_t state = 0;
};

Chance& C() {
    static Chance chance;
    return chance;
}

// splitmix64: small, fast and the same on every platform.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

double Unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

double Draw() {
    C().state = Mix(C().state);
    return Unit(C().state);
}

double Lack() { return 1.0 - C().skill; }

// A chance of `share` at skill 0, none at skill 1; no draw at full skill, so that player's choices
// are untouched.
bool Happens(double share) { return Lack() > 0 && Draw() < share * Lack(); }

}  // namespace

void AutoplaySkill::Set(double skill, std::uint64_t seed) {
    C().skill = std::isfinite(skill) ? std::clamp(skill, 0.0, 1.0) : 1.0;
    C().seed = seed;
    C().state = Mix(seed ^ 0x5EED5EED5EED5EEDULL);
}

double AutoplaySkill::Level() { return C().skill; }

int AutoplaySkill::ExtraThinkFrames() { return static_cast<int>(std::lround(kSlowestExtraFrames * Lack())); }

bool AutoplaySkill::MissesDrop(std::uint64_t dropId) {
    if (Lack() <= 0) return false;
    // A draw of the drop's own, so each look at it gives the same answer and a lower skill misses
    // every drop a higher one missed.
    return Unit(Mix(C().seed ^ Mix(dropId))) < kMostDropsMissed * Lack();
}

bool AutoplaySkill::PutsOffEgg() { return Happens(kMostEggsPutOff); }

engine::Vec2 AutoplaySkill::Misplace(engine::Vec2 square, const std::function<bool(engine::Vec2)>& usable) {
    if (!Happens(kMostEggsMisplaced)) return square;
    // One step forward or back along the lane, or onto the lane beside it, tried from a drawn start.
    static constexpr std::array<engine::Vec2, 4> kSteps = {
        engine::Vec2{1, 0}, engine::Vec2{0, 1}, engine::Vec2{-1, 0}, engine::Vec2{0, -1}};
    const auto first = static_cast<std::size_t>(Draw() * kSteps.size()) % kSteps.size();
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const engine::Vec2 at = square + kSteps[(first + i) % kSteps.size()];
        const bool inside = at.x >= 1 && at.x <= FieldGeometry::kColumns && FieldGeometry::IsLane(static_cast<int>(at.y));
        if (inside && (!usable || usable(at))) return at;
    }
    return square;
}

}  // namespace kivalor
