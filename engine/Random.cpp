/*
 * Produces repeatable random numbers from one 64-bit seed. The seed is stretched into four words
 * of shared state, and each draw moves that state on, so a result depends on the seed and on how
 * many draws came before it. The state has no lock, so calls from several threads must not
 * overlap.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine::Random {

namespace {
// splitmix64 seeds a xoshiro256** generator: small, fast and the same on every platform.
std::uint64_t gSeed = 0x5EED;
std::uint64_t gState[4];

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t Next() {
    std::uint64_t result = Rotl(gState[1] * 5, 7) * 9;
    std::uint64_t t = gState[1] << 17;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 45);
    return result;
}

// Without this, draws made before the first Seed call would run on an all-zero state, which yields
// zero forever.
struct AutoSeed {
    AutoSeed() { Seed(gSeed); }
} gAutoSeed;

// 24 random bits as a float in [0, 1], both ends reachable.
float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void Seed(std::uint64_t seed) {
    gSeed = seed;
    std::uint64_t x = seed;
    for (auto& s : gState) s = SplitMix(x);
}

std::uint64_t CurrentSeed() { return gSeed; }

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, too big
    // for an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float max) { return min + (max - min) * Unit(); }

float Value() { return Unit(); }

Vec2 InsideUnitCircle() {
    // Points in the square's corners are drawn again, so the number of draws used varies.
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine::Random
