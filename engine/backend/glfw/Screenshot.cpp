/*
 * Saves the framebuffer as a PNG: SaveBackBuffer reads the pixels, makes them opaque, flips the
 * rows and passes them to WritePng. It needs the window's context current and must run after
 * drawing but before the buffers are swapped, since a swap leaves the back buffer's contents
 * undefined.
 */
#include "engine/backend/glfw/Screenshot.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

void Screenshot::FlipRows(std::vector<unsigned char>& rgba, int width, int height) {
    if (width <= 0 || height <= 0) return;
    auto stride = static_cast<std::size_t>(width) * 4;
    // A buffer too short for the given size is left untouched.
    if (rgba.size() < stride * static_cast<std::size_t>(height)) return;
    // Swaps rows from the outside in: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        auto a = rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top));
        auto b = rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(bottom));
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(stride), b);
    }
}

bool Screenshot::WritePng(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("screenshot: nothing to save for " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("screenshot: could not write " + path);
        return false;
    }
    return true;
}

bool Screenshot::SaveBackBuffer(int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) {
        Log::Error("screenshot: the window has no pixels to save to " + path);
        return false;
    }
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Packs rows without padding, matching the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The window has no alpha channel worth keeping: a PNG of it is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // glReadPixels starts at the bottom row, a PNG at the top.
    FlipRows(rgba, width, height);
    return WritePng(rgba, width, height, path);
}

}  // namespace engine
