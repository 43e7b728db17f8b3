#pragma once
// A chemist's throw, found by trial: the angle is fixed by the height of its hand over the target
// square and the distance to it, and the speed is corrected try after try until the bomb comes down
// to the target's height within 0.4 of it. The search is bounded: after 100 tries that settle
// nothing, or when no speed brings the bomb down at all (a world without gravity), it gives up and
// the chemist throws nothing.
namespace kivalor {

class ChemistThrow {
public:
    static constexpr float kStartSpeed = 10;
    static constexpr float kTolerance = 0.4f;       // how far from the square's centre a throw may land
    static constexpr int kTriesPerFrame = 5;        // the search spreads its work over frames
    static constexpr int kMaxTries = 100;
    static constexpr int kMaxRaises = 10000;        // speed raises for a bomb that cannot come down
    static constexpr float kDeg2Rad = 0.017453292f;

    float height = 0;    // the hand above the target
    float distance = 0;  // from the hand to the target, leftwards
    float g = 0;
    float angle = 0;     // degrees
    float angleRad = 0;
    float velocityRaw = kStartSpeed;
    float velX = 0;
    float velY = 0;
    float error = 0;     // where the last try came down, past the target (negative: short of it)
    float timeOfFlight = 0;
    int tries = 0;       // the counted ones
    int raises = 0;
    bool found = false;
    bool gaveUp = false;

    // The search from a hand `height` above a target `distance` to its left under gravity g.
    ChemistThrow(float height, float distance, float g);

    // The launch angle in degrees: 45 over a lower or level target, more over a higher one, and
    // steeper the nearer the target.
    static float Angle(float height, float distance);
    // One counted try (and the uncounted raises before it). False once the search is over.
    bool Try();
    bool Over() const { return found || gaveUp; }
    // Runs the whole search at once (tests, tools).
    void Run();
};

}  // namespace kivalor
