/*
 * Holds RGBA images whose bytes are either given at once or produced by a stored maker when Pixels
 * first needs them. FromFileLater reads just the size and gives Later a closure that runs FromFile
 * on demand. Pixels is const yet fills the mutable rgba, and ReleasePixels empties it again, so an
 * image with a maker can go through that cycle repeatedly. Width and height are fixed before
 * decoding, and the bytes must match them.
 */
#include "engine/Texture.h"

#include <utility>

#include "engine/Log.h"

// stb_image is compiled here, with its functions kept private to this file, so other parts of the
// program can include their own copy without clashing.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

namespace engine {

Texture::Texture(int w, int h, std::vector<std::uint8_t> pixels, std::string textureName)
    : width(w), height(h), rgba(std::move(pixels)), name(std::move(textureName)) {
    // A bad size or byte count leaves a 0 x 0 image instead of throwing, so callers detect refusal
    // by the width. A 2 x 2 image needs exactly 16 bytes.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        width = 0;
        height = 0;
        rgba.clear();
    }
}

bool Texture::FromFile(const std::string& path, Texture& out, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes stb_image convert to RGBA whatever the file holds; channels receives the
    // file's own count and plays no part in the length below.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        error = "image '" + path + "' can't be read: " + (reason != nullptr ? reason : "unknown error");
        return false;
    }
    std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    out = Texture(w, h, std::move(pixels), path);
    return true;
}

bool Texture::FromFileLater(const std::string& path, Texture& out, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    if (stbi_info(path.c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
        const char* reason = stbi_failure_reason();
        error = "image '" + path + "' can't be read: " + (reason != nullptr ? reason : "unknown error");
        return false;
    }
    // The closure outlives this call, so it captures the path and size by value.
    out = Later(
        w, h,
        [path, w, h] {
            Texture decoded;
            std::string why;
            if (!FromFile(path, decoded, why)) {
                Log::Error(why);
                return std::vector<std::uint8_t>();
            }
            // The size from the header has already been handed out, so a file replaced by one of
            // other dimensions is refused. The empty result makes Pixels fall back to magenta.
            if (decoded.width != w || decoded.height != h) {
                Log::Error("image '" + path + "' changed size since it was first read");
                return std::vector<std::uint8_t>();
            }
            // A member isn't moved implicitly on return; without std::move the whole buffer would
            // be copied.
            return std::move(decoded.rgba);
        },
        path);
    // Set after Later, which returns a fresh Texture with an empty file.
    out.file = path;
    return true;
}

Texture Texture::Later(int w, int h, PixelMaker pixelMaker, std::string textureName) {
    Texture t;
    if (w <= 0 || h <= 0 || !pixelMaker) return t;
    t.width = w;
    t.height = h;
    t.name = std::move(textureName);
    t.maker = std::move(pixelMaker);
    return t;
}

// Runs the maker only while rgba is empty. Without a maker an empty image simply returns its empty
// buffer.
const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (!rgba.empty() || !maker) return rgba;
    rgba = maker();
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        // The magenta is stored like real pixels, so a failing maker isn't run again until
        // ReleasePixels has emptied them.
        rgba = Solid(width, height, Color(1, 0, 1, 1), name).rgba;  // the maker has said what went wrong
    }
    return rgba;
}

void Texture::ReleasePixels() {
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    // References obtained from Pixels no longer have valid elements afterwards.
    if (maker) std::vector<std::uint8_t>().swap(rgba);
}

Texture Texture::Solid(int w, int h, Color color, std::string textureName) {
    std::uint32_t c = color.ToRgba8();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red sits in the top byte of the packed colour: 0xFF00FFFF becomes FF, 00, FF, FF.
        pixels[i] = static_cast<std::uint8_t>(c >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(c >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(c >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(c);
    }
    return Texture(w, h, std::move(pixels), std::move(textureName));
}

bool Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> pixels) {
    if (newWidth <= 0 || newHeight <= 0 ||
        pixels.size() != static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4) {
        return false;
    }
    width = newWidth;
    height = newHeight;
    rgba = std::move(pixels);
    // With the old maker still set, ReleasePixels would drop the new pixels and Pixels would bring
    // back the old image.
    maker = nullptr;  // the pixels are these now
    file.clear();
    return true;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Transparent();
    // Four bytes per pixel, row by row: in an image 4 wide, x = 1, y = 2 starts at byte (2 * 4 +
    // 1) * 4 = 36.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    // May decode the file; the bounds check comes first, so a point outside never causes that.
    const std::vector<std::uint8_t>& p = Pixels();
    return Color::FromBytes(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

}  // namespace engine
