#include "content/ShowcaseArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Sprites.h"
#include "engine/TextureRegistry.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::Sprites;

constexpr int kAtlasW = 256;
constexpr int kAtlasH = 128;
constexpr float kPixelsPerUnit = 100;

// Regions of the atlas, in pixels from its top-left corner; 2 pixels of air between them so
// smooth sampling and the glow's neighbour reads never pick up the next picture.
constexpr Rect kEgg{2, 2, 64, 80};
constexpr Rect kDisc{70, 2, 64, 64};
constexpr Rect kWing{138, 2, 64, 32};
constexpr Rect kSpark{206, 2, 16, 16};
constexpr Rect kGreen{138, 40, 32, 32};

class AtlasPixels {
public:
    AtlasPixels() : pixels(static_cast<size_t>(kAtlasW * kAtlasH * 4), 0) {}
    // Paints every pixel of a region whose coverage (0..1, from the pixel centre's position in the
    // region, both in 0..1) is above 0, with the colour the painter gives.
    template <class Paint>
    void Fill(const Rect& region, Paint paint) {
        for (int y = 0; y < static_cast<int>(region.height); ++y) {
            for (int x = 0; x < static_cast<int>(region.width); ++x) {
                float u = (x + 0.5f) / region.width;
                float v = (y + 0.5f) / region.height;
                Color c = paint(u, v);
                size_t row = static_cast<size_t>(region.y) + static_cast<size_t>(y);
                size_t column = static_cast<size_t>(region.x) + static_cast<size_t>(x);
                size_t i = (row * kAtlasW + column) * 4;
                pixels[i + 0] = Byte(c.r);
                pixels[i + 1] = Byte(c.g);
                pixels[i + 2] = Byte(c.b);
                pixels[i + 3] = Byte(c.a);
            }
        }
    }
    std::vector<std::uint8_t> pixels;

private:
    static std::uint8_t Byte(float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
};

// A soft-edged inside test: 1 well inside, 0 outside, a pixel-wide ramp on the edge.
float Inside(float distanceOutside, float pixelSize) {
    return std::clamp(0.5f - distanceOutside / pixelSize, 0.0f, 1.0f);
}

Color PaintEgg(float u, float v) {
    // An egg, narrower at the top (v grows downwards in the atlas), cream with warm spots.
    float x = (u - 0.5f) * 2;
    float y = (v - 0.5f) * 2;
    float halfWidth = 0.74f + 0.14f * y;
    float d = std::hypot(x / halfWidth, y) - 0.94f;
    float a = Inside(d, 2.0f / 64);
    float shade = 0.72f + 0.28f * (1 - std::clamp(std::hypot(x + 0.35f, y + 0.4f) * 0.8f, 0.0f, 1.0f));
    struct Spot {
        float x, y, r;
    };
    constexpr Spot kSpots[] = {{-0.3f, -0.45f, 0.12f}, {0.25f, -0.2f, 0.16f}, {-0.15f, 0.15f, 0.1f},
                               {0.4f, 0.3f, 0.13f},    {-0.45f, 0.5f, 0.11f}, {0.05f, 0.62f, 0.14f},
                               {0.1f, -0.7f, 0.08f}};
    bool spot = false;
    for (const Spot& sp : kSpots) spot = spot || std::hypot(x - sp.x, y - sp.y) < sp.r;
    Color base = spot ? Color(0.86f, 0.45f, 0.18f) : Color(0.98f, 0.9f, 0.7f);
    return {base.r * shade, base.g * shade, base.b * shade, a};
}

Color PaintDisc(float u, float v) {
    float d = std::hypot(u - 0.5f, v - 0.5f) * 2 - 1;
    float light = 0.7f + 0.3f * (1 - std::clamp(std::hypot(u - 0.35f, v - 0.3f) * 2, 0.0f, 1.0f));
    return {light, light, light, Inside(d, 2.0f / 64)};
}

Color PaintWing(float u, float v) {
    // A membrane wing: a half ellipse with scalloped lower edge.
    float x = u;
    float y = v * 2 - 0.3f;
    float edge = 0.55f + 0.12f * std::cos(x * 18.85f);
    float d = std::max(std::hypot(x - 0.5f, (y - 0.5f) * 0.8f) * 2 - 1, y - edge - 0.6f);
    return {0.95f, 0.95f, 0.95f, Inside(d, 2.0f / 32)};
}

Color PaintSpark(float u, float v) {
    float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
    float a = std::clamp(1 - d, 0.0f, 1.0f);
    return {1, 1, 1, a * a};
}

const Sprite* gEgg = nullptr;
const Sprite* gDisc = nullptr;
const Sprite* gWing = nullptr;
const Sprite* gSpark = nullptr;
const Sprite* gGreen = nullptr;
}  // namespace

void ShowcaseArt::Ensure() {
    if (gEgg != nullptr) return;
    AtlasPixels canvas;
    canvas.Fill(kEgg, PaintEgg);
    canvas.Fill(kDisc, PaintDisc);
    canvas.Fill(kWing, PaintWing);
    canvas.Fill(kSpark, PaintSpark);
    canvas.Fill(kGreen, [](float, float) { return Color(0, 1, 0, 1); });
    engine::TextureId atlas =
        engine::TextureRegistry::Create(kAtlasW, kAtlasH, std::move(canvas.pixels), "showcase atlas");
    gEgg = &Sprites::Add(Sprite::Create(atlas, kEgg, {0.5f, 0.5f}, kPixelsPerUnit, "showcase/egg"));
    gDisc = &Sprites::Add(Sprite::Create(atlas, kDisc, {0.5f, 0.5f}, kPixelsPerUnit, "showcase/disc"));
    gWing = &Sprites::Add(Sprite::Create(atlas, kWing, {0.05f, 0.5f}, kPixelsPerUnit, "showcase/wing"));
    gSpark = &Sprites::Add(Sprite::Create(atlas, kSpark, {0.5f, 0.5f}, kPixelsPerUnit, "showcase/spark"));
    gGreen = &Sprites::Add(Sprite::Create(atlas, kGreen, {0.5f, 0.5f}, kGreen.width, "showcase/green"));
}

const Sprite& ShowcaseArt::Egg() { return Ensure(), *gEgg; }
const Sprite& ShowcaseArt::Disc() { return Ensure(), *gDisc; }
const Sprite& ShowcaseArt::Wing() { return Ensure(), *gWing; }
const Sprite& ShowcaseArt::Spark() { return Ensure(), *gSpark; }
const Sprite& ShowcaseArt::GreenSquare() {
    // The art build's own test sprite when the atlas is there, so the window tests see the whole
    // path from SVG to screen; the painted one otherwise.
    if (const Sprite* built = Sprites::Find("test/green_square")) return *built;
    return Ensure(), *gGreen;
}

}  // namespace kivalor
