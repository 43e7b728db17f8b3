#pragma once
// An image in memory, as the game's sprites, font atlases and generated textures keep it before the
// renderer uploads it: width × height RGBA pixels, 8 bits per channel, straight (not premultiplied)
// alpha, rows from the top.
//
// An image read from a file (or made by a function) knows its size at once and makes its pixels
// when they are first asked for (a run that draws nothing never decodes); once the renderer has its
// own copy the pixels can be let go and are made again if ever needed.
#include <cstdint>
#include <functional>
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
    // Reads only the size now (the same checks of the file's header); the pixels come later.
    static bool FromFileLater(const std::string& path, Texture& out, std::string& error);
    // An image whose pixels the maker gives (width × height × 4 bytes) when they are needed.
    using PixelMaker = std::function<std::vector<std::uint8_t>()>;
    static Texture Later(int width, int height, PixelMaker maker, std::string name);
    // A plain image of one colour.
    static Texture Solid(int width, int height, Color color, std::string name);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    // Made now if they weren't yet (or were let go). An image that can no longer be decoded gives
    // the magenta of a missing texture, with an error naming it.
    const std::vector<std::uint8_t>& Pixels() const;
    bool PixelsInMemory() const { return !rgba.empty(); }
    // The image file the pixels come from; empty for one made in memory.
    const std::string& File() const { return file; }
    // Frees the pixels of an image that can make them again; others keep theirs.
    void ReleasePixels();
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
    mutable std::vector<std::uint8_t> rgba;
    std::string name;
    std::string file;
    PixelMaker maker;
    bool smooth = true;
};

}  // namespace engine
