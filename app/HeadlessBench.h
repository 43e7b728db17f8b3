#pragma once
// `kivalor --headless --bench`: a stress day (waves of 30 foot soldiers, every lane busy) played for
// 10 game minutes without a window, timing every frame (the soldiers that cross the field are taken
// off it, so the day goes on). Its chance is seeded with kSeed (or --seed), so every run plays the
// same day. It prints the seed, what it measured and, last, the line
// "bench: frames=N fps=F p50_us=A p99_us=B".
#include <cstdint>

#include "app/Options.h"

namespace kivalor {

class HeadlessBench {
public:
    static constexpr int kEnemiesPerWave = 30;
    static constexpr int kWaves = 40;
    static constexpr long kFrames = 10L * 60L * 60L;  // 10 game minutes at 60 frames a second
    static constexpr int kBenchDay = 2;               // a day of the first kind: no script, no crystals
    static constexpr std::uint64_t kSeed = 1;

    static int Run(const Options& options);
};

}  // namespace kivalor
