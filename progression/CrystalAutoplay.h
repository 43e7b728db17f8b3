#pragma once
// What an autoplayed run does on the crystal screen, through the pointer like a person: it gives its
// crystals to the kinds it plays most and in the colours that help it most (the Ruby red, for the
// damage; the meat plant blue, for meat sooner; the next kind the day offers green), one crystal at a
// time (the crystal, then the kind's egg button, then the colour), and then presses play. While a
// lesson explains the screen (the mascot talking, the confirmation not shown yet) it only listens.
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
    // The pairings (kind, colour index) it aims at for the kinds a day offers, crystal by crystal.
    static std::vector<std::pair<int, int>> Wanted(const std::vector<int>& offeredKinds, int crystals);
};

}  // namespace kivalor
