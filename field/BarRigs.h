#pragma once
// The names the button bar's code uses in its rigs: the egg buttons, the cancel button and the meat
// counter, which all come in with the same trigger when the day starts.
namespace kivalor {

// Any piece of the button bar.
struct BarPieceRig {
    static constexpr const char* kStart = "start";  // the day starts: the piece comes in
};

// An egg button of the bar, with its cooldown.
struct EggButtonRig : BarPieceRig {
    static constexpr const char* kRig = "egg_button";
    static constexpr const char* kCooldownSpeed = "CDmod";  // float: 1 / the cooldown's seconds
    static constexpr const char* kReady = "ready";
    static constexpr const char* kHiddenState = "hidden";  // off the bar until the day starts
    static constexpr const char* kIdleState = "idle";
    static constexpr const char* kCooldownState = "cooldown";
    static constexpr const char* kEndCooldown = "EndCooldown";
    // While the crystal screen is open: the card of a kind that holds a crystal pops forward, and
    // is set back (going on to idle) when it no longer does or the screen closes.
    static constexpr const char* kScrollUpState = "scroll up";
    static constexpr const char* kScrollDownState = "scroll down";
};

// The bar's cancel button.
struct CancelButtonRig : BarPieceRig {
    static constexpr const char* kRig = "cancel_button";
};

// The bar's meat counter.
struct MeatCounterRig : BarPieceRig {
    static constexpr const char* kRig = "meat_counter";
    static constexpr const char* kPopState = "pop";  // the count changed
};

}  // namespace kivalor
