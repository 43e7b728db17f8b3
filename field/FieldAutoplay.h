#pragma once
// The built-in player of `--autoplay` on a battle day: it plays as a simple person would, through the
// same pointer events a mouse makes — it taps every meat drop it can see, every rogue shimmering in
// sight at night (RogueSpotter) and every ripe plant, drags a dragon out of a chemist's mark or her
// fire (ChemistAutoplay), plants first on the back column, puts a Ruby
// on each lane a soldier is coming down (its alarm is enough; every lane while a wizard is about,
// WizardAutoplay), answers a singing bard (BardAutoplay) and puts more Rubies on the busiest lanes.
// It looks only at what the screen shows: the meat, which buttons can be pressed, the soldiers and
// alarms on each lane, which squares are taken.
#include <functional>
#include <string>

#include "engine/Vec2.h"

namespace kivalor {

class FieldAutoplay {
public:
    // Frames between two decisions, and the pause of a hand between a move and a press.
    static constexpr int kThinkFrames = 8;
    // Plants it keeps on the back column before spending on anything but an urgent Ruby.
    static constexpr int kPlants = 4;
    // Meat it keeps in hand before adding Rubies no soldier calls for yet.
    static constexpr int kSpareMeat = 50;

    // Once a frame, before the frame runs.
    static void Frame();
    // Forgets what it planned and what it saw (a new run).
    static void Reset();
    // What it did last, for the trace and tests: "tap meat", "place ruby 2 3", ...
    static const std::string& LastAction();

    // Someone who shows the player what to do (a lesson): asked every frame once the hand is free;
    // while it answers true it has the field, and the player's own choices wait.
    static inline std::function<bool()> guide;
    // A person's tap on a point of the battlefield, a click on a point of the screen, a drag along
    // the battlefield over some frames: planned now, played over the next frames.
    static void Tap(engine::Vec2 world, const std::string& what);
    static void ClickScreen(engine::Vec2 screen, const std::string& what);
    static void Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld, int frames, const std::string& what);
    // A planned tap, click or drag is still being played.
    static bool Busy();

private:
    static bool Decide();
    static bool Place(int kind, engine::Vec2 square);
};

}  // namespace kivalor
