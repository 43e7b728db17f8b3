#pragma once
// What an autoplayed run does on the crystal screen, through the pointer like a person: it reads the
// day's army (the enemies every wave will bring, as the day's file lists them) and gives its crystals
// to the pairings that answer it best (docs/crystals.md has the table), one crystal at a time (the
// crystal, then the kind's egg button, then the colour), and then presses play. While a lesson
// explains the screen (the mascot talking, the confirmation not shown yet) it only listens.
#include <string>
#include <utility>
#include <vector>

namespace kivalor {

class CrystalAutoplay {
public:
    static constexpr int kFramesBetweenClicks = 6;

    // Once a frame, before it runs.
    static void Frame();
    static void Reset();
    // The crystal screen is up: the field waits for it.
    static bool Busy();
    // The pairings (kind, colour index) it aims at, crystal by crystal, for a day whose army is
    // `army` (one enemy template id per enemy to come) and whose bar offers `offeredKinds`.
    static std::vector<std::pair<int, int>> Wanted(const std::vector<std::string>& army,
                                                   const std::vector<int>& offeredKinds, int crystals);
};

}  // namespace kivalor
