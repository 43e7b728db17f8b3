#pragma once
// How the program wants its window: size, fullscreen, and the test modes that render a fixed
// number of frames to a screenshot or echo pointer input on the console.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    int framesToRun = -1;        // above 0: render this many frames, then exit
    std::string screenshotPath;  // with framesToRun: the last frame is saved here as PNG
    bool testInputEcho = false;  // prints "pointer: x y" lines (world units) for the browser test
    std::string title = "Kivalor";
    // Called before every simulation frame: scripted input and the built-in player plug in here.
    std::function<void()> beforeFrame;
    // Called once, when the first frame is on screen: work that can wait until the player sees the
    // game.
    std::function<void()> afterFirstFrame;

    // Reads "WxH" (e.g. "1280x900") into width and height. On bad text it leaves them as they
    // were and returns a message naming the problem; an empty string means it was accepted.
    std::string ParseSize(std::string_view text);
};

}  // namespace engine
