// Checks a screenshot of the showcase scene taken by `kivalor --frames N --screenshot FILE`:
// the picture is the window's size, the bands around the 16:9 view are black, the view itself is
// drawn, and the pure #00ff00 test square is where the camera puts it.
//
// usage: window_screenshot_check FILE WIDTH HEIGHT
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Texture.h"

namespace {
int gFailures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++gFailures;
}

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Texture& t, int x, int y) {  // x from the left, y from the top
    engine::Color c = t.PixelAt(x, y);
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

std::string Describe(int x, int y, Rgb c) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(c.r) + "," +
           std::to_string(c.g) + "," + std::to_string(c.b);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    engine::Texture shot;
    std::string error;
    if (!engine::Texture::FromFile(argv[1], shot, error)) {
        std::fprintf(stderr, "FAIL: %s\n", error.c_str());
        return 1;
    }
    if (shot.Width() != width || shot.Height() != height) {
        Fail("the screenshot is " + std::to_string(shot.Width()) + "x" + std::to_string(shot.Height()) +
             ", the window was " + std::to_string(width) + "x" + std::to_string(height));
        return 1;
    }

    // The 16:9 view, worked out here independently of the game's letterbox code.
    double viewW = width;
    double viewH = width * 9.0 / 16.0;
    if (viewH > height) {
        viewH = height;
        viewW = height * 16.0 / 9.0;
    }
    const double left = (width - viewW) / 2;
    const double top = (height - viewH) / 2;

    // Bands: every pixel sampled outside the view is black; just inside it, the scene is drawn.
    int bandPixels = 0;
    for (int y = 0; y < height; y += 3) {
        for (int x = 0; x < width; x += 3) {
            bool inBand = x < left - 1 || x > left + viewW || y < top - 1 || y > top + viewH;
            if (!inBand) continue;
            ++bandPixels;
            Rgb c = At(shot, x, y);
            if (c.r != 0 || c.g != 0 || c.b != 0) {
                Fail("band pixel " + Describe(x, y, c) + ", not black");
                x = width;  // one message per row is enough
            }
        }
    }
    if (width * 9 != height * 16 && bandPixels == 0) Fail("no band pixels were checked");
    for (auto [fx, fy] : {std::pair{0.02, 0.5}, {0.98, 0.5}, {0.5, 0.02}, {0.5, 0.98}}) {
        int x = static_cast<int>(left + fx * viewW);
        int y = static_cast<int>(top + fy * viewH);
        Rgb c = At(shot, x, y);
        if (c.r == 0 && c.g == 0 && c.b == 0) Fail("inside the view " + Describe(x, y, c) + ": nothing drawn");
    }

    // The test square: world box centred at (-4.5, -2.25), 1 x 1, in a view of -6..6 x -3.375..3.375.
    const double pixelsPerUnit = viewW / 12.0;
    const double cx = left + (-4.5 + 6) * pixelsPerUnit;
    const double cy = top + (3.375 - -2.25) * pixelsPerUnit;  // rows grow downwards
    const double half = 0.5 * pixelsPerUnit;
    int green = 0;
    int samples = 0;
    for (double dy = -0.8; dy <= 0.8; dy += 0.2) {
        for (double dx = -0.8; dx <= 0.8; dx += 0.2) {
            int x = static_cast<int>(cx + dx * half);
            int y = static_cast<int>(cy + dy * half);
            Rgb c = At(shot, x, y);
            ++samples;
            if (c.r == 0 && c.g == 255 && c.b == 0)
                ++green;
            else
                Fail("test square pixel " + Describe(x, y, c) + ", not #00ff00");
        }
    }
    for (auto [dx, dy] : {std::pair{-1.3, 0.0}, {1.3, 0.0}, {0.0, -1.3}, {0.0, 1.3}}) {
        int x = static_cast<int>(cx + dx * half);
        int y = static_cast<int>(cy + dy * half);
        Rgb c = At(shot, x, y);
        if (c.g == 255 && c.r == 0 && c.b == 0)
            Fail("beside the test square " + Describe(x, y, c) + ": too big or moved");
    }
    std::printf("%s: %dx%d, view %.0fx%.0f at (%.0f, %.0f), %d band samples black, test square %d/%d green\n", argv[1],
                width, height, viewW, viewH, left, top, bandPixels, green, samples);
    return gFailures == 0 ? 0 : 1;
}
