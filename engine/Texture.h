#pragma once
// An image in memory, as the game's sprites, font atlases and generated textures keep it before the
// renderer uploads it: width × height RGBA pixels, 8 bits per channel, straight (not premultiplied)
// alpha, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

    // Reads a PNG (or any image stb_image knows). On failure returns false and says why in error,
    // naming the file.
    static bool FromFile(const std::string& path, Texture& out, std::string& error);
    // A plain image of one colour.
    static Texture Solid(int width, int height, Color color, std::string name);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    const std::vector<std::uint8_t>& Pixels() const { return rgba; }
    // Whether the renderer samples it smoothly (sprites) or takes the nearest pixel.
    bool Smooth() const { return smooth; }
    void SetSmooth(bool value) { smooth = value; }

    // Replaces the pixels (and possibly the size). Refuses a buffer of the wrong length.
    bool SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> pixels);
    // The colour of one pixel (x from the left, y from the top); transparent outside the image.
    Color PixelAt(int x, int y) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string name;
    bool smooth = true;
};

}  // namespace engine
