#pragma once
// Turns the wall-clock time between display frames into a number of fixed 1/60 s simulation
// frames, so the game runs at the same pace on a 30, 60 or 144 Hz display.
namespace engine {

class FramePacer {
public:
    // Wall-clock jitter this close to a whole frame counts as that frame (vsync is never exact).
    static constexpr double kTolerance = 0.002;

    explicit FramePacer(int maxFramesPerDisplay = 5) : cap(maxFramesPerDisplay) {}

    // Adds the seconds since the previous display frame and returns how many simulation frames
    // to run now: the frames time asks for, at most the cap (the rest is dropped rather than
    // owed, so a long stall does not make the game race afterwards), times the speed (1..3).
    int Advance(double wallSeconds, int speed);
    void Reset() { owed = 0; }
    double Owed() const { return owed; }

private:
    int cap;
    double owed = 0;
};

}  // namespace engine
