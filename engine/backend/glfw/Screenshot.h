#pragma once
// Saves what the window has just drawn as a PNG file, right side up: the evidence the window
// and browser tests keep, and a player's screenshot.
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // Reads the back buffer (call after drawing, before the swap). False, with a logged message,
    // when the size is empty or the file cannot be written.
    static bool SaveBackBuffer(int width, int height, const std::string& path);
    // RGBA rows as GL reads them (bottom row first) turned top row first, in place.
    static void FlipRows(std::vector<unsigned char>& rgba, int width, int height);
    static bool WritePng(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path);
};

}  // namespace engine
