#pragma once
// What the player or a tool asked for on the command line.
#include <cstdint>
#include <string>

namespace kivalor {

struct Options {
    bool headless = false;
    int scene = 0;
    long frames = -1;  // -1: until the game quits (headless: a default length)
    bool seedGiven = false;
    std::uint64_t seed = 0;
    std::string prefsPath;
    bool dev = false;
    bool help = false;
    bool version = false;
    // Headless runs.
    enum class Until { Frames, Win, GameOver, DayEnd, Seconds };
    Until until = Until::Frames;  // Frames: the frame count (or the default length) decides
    double untilSeconds = 0;
    std::string inputPath;  // scripted input
    bool autoplay = false;  // the built-in player plays
    double autoplaySkill = 1;  // how well it plays, 0 to 1 (1: its best)
    std::string tracePath;  // JSON Lines of the game's events
    std::string statePath;  // JSON of the game's state when the run ends
    bool bench = false;
    bool checkData = false;
    // Window mode.
    std::string windowSize;  // "WxH"
    bool fullscreen = false;
    std::string screenshotPath;
    bool testInputEcho = false;
};

}  // namespace kivalor
