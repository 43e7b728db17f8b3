// The GL renderer drawing into a real window (run under Xvfb): letterbox, placement, blending,
// tint and every material effect, read back pixel by pixel.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/DebugOverlay.h"
#include "engine/Log.h"
#include "engine/TextureRegistry.h"
#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"

using namespace engine;

namespace {
constexpr int kW = 320;
constexpr int kH = 240;  // 4:3, so a 16:9 viewport leaves bands of 30 pixels above and below

// A pixel as read back, without its alpha.
struct Rgb {
    int r, g, b;
};

// Opens one window and one renderer for the whole suite and gives each test a way to build a
// frame, draw it and probe pixels. A null renderer is the sign that there is no usable display;
// SetUp then skips the test instead of failing it.
class GlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = std::make_unique<GlfwWindow>();
        WindowOptions o;
        o.width = kW;
        o.height = kH;
        o.title = "renderer test";
        if (!window->Open(o)) {
            window.reset();
            return;
        }
        renderer = std::make_unique<GlRenderer>();
        if (!renderer->Init()) renderer.reset();
    }
    static void TearDownTestSuite() {
        // The renderer goes first, because its GL objects belong to the context that the window
        // owns.
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!renderer) GTEST_SKIP() << "no display with OpenGL ES 2 (run under tools/with-xvfb)";
        // The framebuffer can have more pixels than the window size asked for, so sizes are taken
        // from the window and not from kW and kH.
        fbW = window->PixelWidth();
        fbH = window->PixelHeight();
        renderer->SetFramebufferSize(fbW, fbH);
    }

    // An empty frame with a centred 16:9 viewport. The view is 12 by 6.75 units, also 16:9, so a
    // unit is 320 / 12 = 26.7 layout pixels both ways and world (0, 0) lands on pixel (160, 120).
    // World x = -4, for example, is pixel 160 - 107 = 53.
    DrawList Frame() const {
        DrawList list;
        list.screenWidth = fbW;
        list.screenHeight = fbH;
        float viewH = fbW * 9.0f / 16.0f;
        list.viewportPixels = Rect{0, (fbH - viewH) / 2, static_cast<float>(fbW), viewH};
        list.worldView = Rect{-6, -3.375f, 12, 6.75f};
        list.clearColor = Color(0, 0, 0.5f, 1);
        return list;
    }
    // Corners run counter-clockwise from the lower left and take the whole texture, 0 to 1. The
    // colour is packed as 0xRRGGBBAA, so 0xFFFFFF80 is white at half alpha.
    static void Quad(DrawList& list, Rect r, std::uint32_t rgba, DrawItem keys = {}) {
        const Vec2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
        list.AddQuad(keys, corners, 0, 0, 1, 1, rgba);
    }
    // Keys for an item placed in framebuffer pixels instead of world units, which is why the tests
    // scale such rectangles by fbW / kW and fbH / kH.
    static DrawItem Screen() {
        DrawItem k;
        k.space = DrawItem::Space::Screen;
        return k;
    }
    // Draws the list and reads the framebuffer back (origin lower-left).
    void Render(const DrawList& list) {
        renderer->Draw(list, TextureRegistry::Instance());
        pixels.assign(static_cast<size_t>(fbW) * static_cast<size_t>(fbH) * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The read must come before the swap: afterwards the contents of the back buffer are
        // undefined.
        glReadPixels(0, 0, fbW, fbH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        window->SwapBuffers();
    }
    // A pixel at a position given in the 320x240 layout (scaled if the framebuffer is larger).
    Rgb At(int x, int y) const {
        // On a 640x480 framebuffer, (160, 120) becomes (320, 240). Row 0 is the bottom one, so y
        // grows upwards here as it does in the world.
        int px = x * fbW / kW;
        int py = y * fbH / kH;
        const unsigned char* p =
            &pixels[(static_cast<size_t>(py) * static_cast<size_t>(fbW) + static_cast<size_t>(px)) * 4];
        return {p[0], p[1], p[2]};
    }

    static inline std::unique_ptr<GlfwWindow> window;
    static inline std::unique_ptr<GlRenderer> renderer;
    int fbW = kW;
    int fbH = kH;
    std::vector<unsigned char> pixels;
};

::testing::AssertionResult Near(Rgb a, int r, int g, int b, int tolerance) {
    // Each channel is compared by itself. Returning an AssertionResult lets EXPECT_TRUE print the
    // pixel found and not just "false".
    if (std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << a.r << ", " << a.g << ", " << a.b << ") is not (" << r << ", "
                                         << g << ", " << b << ") within " << tolerance;
}

TEST_F(GlRendererTest, LetterboxBandsStayBlackAndWorldItemsStayInTheViewport) {
    DrawList list = Frame();
    Quad(list, Rect{-100, -100, 200, 200}, 0xFFFFFFFFu);  // far larger than the view
    Render(list);
    EXPECT_TRUE(Near(At(160, 120), 255, 255, 255, 1));
    // Two points in the lower band (y below 30) and two in the upper one (y from 210). The
    // tolerance is 0: not even a trace of the white quad may leak there.
    for (auto [x, y] : {std::pair{160, 10}, {5, 25}, {160, 232}, {315, 215}}) {
        EXPECT_TRUE(Near(At(x, y), 0, 0, 0, 0));
    }
    DrawList empty = Frame();
    Render(empty);
    EXPECT_TRUE(Near(At(160, 120), 0, 0, 128, 1)) << "the camera's background fills the viewport";
    EXPECT_TRUE(Near(At(160, 10), 0, 0, 0, 0));
}

TEST_F(GlRendererTest, WorldUnitsMapThroughTheCameraView) {
    DrawList list = Frame();
    Quad(list, Rect{0, 0, 3, 3.375f}, 0x00FF00FFu);  // the upper-right quarter's lower-left half
    Render(list);
    // World x 0..3 is pixels 160..240; y 0..3.375 is 120..210 (the viewport is 30..210).
    EXPECT_TRUE(Near(At(200, 165), 0, 255, 0, 1));
    // This probe and the next lie two pixels inside opposite corners, and the four after them
    // three pixels outside the edges, so a small error in offset or scale shows up.
    EXPECT_TRUE(Near(At(162, 122), 0, 255, 0, 1));
    EXPECT_TRUE(Near(At(238, 208), 0, 255, 0, 1));
    EXPECT_TRUE(Near(At(157, 165), 0, 0, 128, 1));
    EXPECT_TRUE(Near(At(243, 165), 0, 0, 128, 1));
    EXPECT_TRUE(Near(At(200, 117), 0, 0, 128, 1));
    EXPECT_TRUE(Near(At(200, 213), 0, 0, 0, 0)) << "above the viewport is band";
}

TEST_F(GlRendererTest, ScreenItemsCoverTheWholeWindowAndRespectClips) {
    DrawList list = Frame();
    Quad(list, Rect{0, 0, 20.0f * fbW / kW, 20.0f * fbH / kH}, 0xFF0000FFu, Screen());
    DrawItem clipped = Screen();
    clipped.clipped = true;
    // The clip is the column x 100 to 120 at full height, and the quad a strip across the whole
    // window at y 100 to 110, so just their crossing may turn yellow.
    clipped.clip = Rect{100.0f * fbW / kW, 0, 20.0f * fbW / kW, static_cast<float>(fbH)};
    Quad(list, Rect{0, 100.0f * fbH / kH, static_cast<float>(fbW), 10.0f * fbH / kH}, 0xFFFF00FFu, clipped);
    Render(list);
    EXPECT_TRUE(Near(At(10, 10), 255, 0, 0, 1)) << "a screen item is drawn over the band";
    EXPECT_TRUE(Near(At(110, 105), 255, 255, 0, 1)) << "inside the clip";
    EXPECT_TRUE(Near(At(90, 105), 0, 0, 128, 1)) << "outside the clip";
    EXPECT_TRUE(Near(At(130, 105), 0, 0, 128, 1)) << "outside the clip";
}

TEST_F(GlRendererTest, ColourTintAndBlending) {
    DrawList list = Frame();
    list.clearColor = Color::Black();
    list.globalTint = Color(0.5f, 0.5f, 0.5f, 1);
    // Expected (255, 128, 0) times 0.5, which is (128, 64, 0).
    Quad(list, Rect{-6, 0, 2, 2}, 0xFF8000FFu);  // orange, darkened by the night tint
    // Half alpha over black gives 128, and the tint halves that to 64.
    Quad(list, Rect{-4, 0, 2, 2}, 0xFFFFFF80u);  // white at half alpha over black
    DrawItem additive;
    additive.material.additive = true;
    Quad(list, Rect{-2, 0, 2, 2}, 0x0000FFFFu);            // blue below...
    // The blue below is tinted to 128 while the red stays at 255; a tinted additive item would
    // give a red of 128.
    Quad(list, Rect{-2, 0, 2, 2}, 0xFF0000FFu, additive);  // ...plus red, not tinted
    Render(list);
    EXPECT_TRUE(Near(At(40, 150), 128, 64, 0, 2));
    EXPECT_TRUE(Near(At(93, 150), 64, 64, 64, 2)) << "half white, times the half tint";
    EXPECT_TRUE(Near(At(146, 150), 255, 0, 128, 2)) << "additive light adds to the tinted blue";
}

TEST_F(GlRendererTest, HueFrozenAndShineChangeTheColours) {
    DrawList list = Frame();
    list.clearColor = Color::Black();
    DrawItem hue;
    hue.material.hue = 120;
    DrawItem frozen;
    frozen.material.frozen = 1;
    Quad(list, Rect{-6, 0, 2, 2}, 0xFF0000FFu, hue);
    Quad(list, Rect{-4, 0, 2, 2}, 0xFF0000FFu, frozen);
    // The same red with default keys, right beside the other two, shows that a material does not
    // carry over to the next item.
    Quad(list, Rect{-2, 0, 2, 2}, 0xFF0000FFu);
    Render(list);
    Rgb turned = At(40, 150);
    // Loose bounds: green has to win clearly, but the exact result of the hue turn is left open.
    EXPECT_GT(turned.g, 150) << "red turned 120 degrees is green";
    EXPECT_LT(turned.r, 60);
    Rgb icy = At(93, 150);
    EXPECT_GT(icy.b, icy.r) << "frozen red is icy blue";
    EXPECT_GT(icy.b, 150);
    EXPECT_TRUE(Near(At(146, 150), 255, 0, 0, 1)) << "the default material leaves it alone";

    // The shine band: across a wide grey strip, some pixels are lit well above the base grey.
    DrawList shine = Frame();
    shine.clearColor = Color::Black();
    DrawItem shining;
    shining.material.shineWithTime = 1;
    Quad(shine, Rect{-6, -1, 12, 1}, 0x606060FFu, shining);
    Render(shine);
    int brightest = 0;
    int darkest = 255;
    // The whole row is scanned, so the test need not know where the band is at this moment. The
    // strip covers pixel rows 93 to 120, and row 110 is inside it.
    for (int x = 0; x < kW; ++x) {
        brightest = std::max(brightest, At(x, 110).r);
        darkest = std::min(darkest, At(x, 110).r);
    }
    EXPECT_GT(brightest, 0x60 + 80);
    EXPECT_NEAR(darkest, 0x60, 2) << "away from the band the sprite is as it was";
}

TEST_F(GlRendererTest, GlowLightsTheAlphaEdgeWithTheGlowColourOnly) {
    // A 16x16 texture: an opaque white 8x8 square in the middle, transparent around it.
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 0);
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            for (size_t c = 0; c < 4; ++c) rgba[static_cast<size_t>(y * 16 + x) * 4 + c] = 255;
        }
    }
    TextureId square = TextureRegistry::Create(16, 16, rgba, "glow test");
    // Both draws set the glow colour and differ in the glow amount alone, so the first also proves
    // that a colour without an amount lights nothing.
    auto draw = [&](bool glow) {
        DrawList list = Frame();
        list.clearColor = Color::Black();
        DrawItem k;
        k.texture = square;
        k.material.glow = glow ? 1 : 0;
        k.material.glowColor = Color(0, 8.474335f, 0, 1);  // an HDR green: saturates
        Quad(list, Rect{-2, -2, 4, 4}, 0xFFFFFFFFu, k);    // 4 world units = 16 texels over 106 pixels
        Render(list);
    };
    draw(false);
    EXPECT_TRUE(Near(At(160, 120), 255, 255, 255, 1));
    // One texel is 6.7 pixels, so this point is half a texel past the square's edge.
    EXPECT_TRUE(Near(At(160 + 30, 120), 0, 0, 0, 1)) << "outside the square, without glow: nothing";
    draw(true);
    EXPECT_TRUE(Near(At(160, 120), 255, 255, 255, 1)) << "the inside is unchanged";
    Rgb rim = At(160 + 36, 120);  // 1.4 texels outside the square's right edge (at 160 + 26.7)
    EXPECT_GT(rim.g, 120) << "the rim glows green";
    EXPECT_LT(rim.r, 40);
    // Still inside the quad, whose edge is at 160 + 53, but 3.5 texels from the square: it is
    // black because the glow ends, not because nothing is drawn there.
    EXPECT_TRUE(Near(At(160 + 50, 120), 0, 0, 0, 1)) << "far from the edge: no glow";
}

TEST_F(GlRendererTest, TexturesUploadWhenFirstUsedAndAgainWhenChanged) {
    Log::SetQuiet(true);
    TextureId id = TextureRegistry::Create(1, 1, {255, 0, 0, 255}, "changing");
    auto draw = [&](TextureId texture) {
        DrawList list = Frame();
        DrawItem k;
        k.texture = texture;
        Quad(list, Rect{-1, -1, 2, 2}, 0xFFFFFFFFu, k);
        Render(list);
        return At(160, 120);
    };
    EXPECT_TRUE(Near(draw(id), 255, 0, 0, 1));
    // The id stays the same while the pixels change, so a renderer that remembered uploads by id
    // alone would still show red.
    ASSERT_TRUE(TextureRegistry::Update(id, 1, 1, {0, 0, 255, 255}));
    EXPECT_TRUE(Near(draw(id), 0, 0, 255, 1));
    EXPECT_TRUE(Near(draw(999999), 255, 0, 255, 1)) << "an unknown texture draws as the magenta placeholder";
    // The quiet flag is shared by the whole process, so it is switched back for later tests.
    Log::SetQuiet(false);
}

TEST_F(GlRendererTest, DebugOverlayIsPlacedFromTheTopLeftOverTheFrame) {
    if (fbW != kW || fbH != kH) GTEST_SKIP() << "the overlay is laid out in framebuffer pixels";
    DebugOverlay overlay;
    overlay.TextArea(Rect{10, 10, 140, 50}, "frame 12\nlog: ok");  // rows 10..60 from the top
    overlay.Label(Rect{170, 150, 140, 40}, "WWWW", 30, Color(1, 0, 0, 1));
    DrawList list = Frame();
    // The steps of Render are spelled out here because the overlay has to be drawn between the
    // frame and the read-back.
    renderer->Draw(list, TextureRegistry::Instance());
    renderer->DrawOverlay(overlay);
    pixels.assign(static_cast<size_t>(fbW) * static_cast<size_t>(fbH) * 4, 0);
    glReadPixels(0, 0, fbW, fbH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    window->SwapBuffers();
    // The panel darkens what is below it (black band at the top, the view's blue lower down).
    EXPECT_TRUE(Near(At(12, 240 - 58), 0, 0, 51, 2)) << "the panel's lower-left corner, over the view";
    EXPECT_TRUE(Near(At(12, 240 - 65), 0, 0, 128, 1)) << "just below the panel";
    EXPECT_TRUE(Near(At(155, 240 - 30), 0, 0, 0, 0)) << "right of the panel: the band";
    int lit = 0;
    // Panel and background have no red at all, so a pixel with red above 150 can only come from a
    // letter.
    for (int y = 240 - 60; y < 240 - 10; ++y) {
        for (int x = 10; x < 150; ++x) lit += At(x, y).r > 150 ? 1 : 0;
    }
    int red = 0;
    for (int y = 240 - 190; y < 240 - 150; ++y) {
        for (int x = 170; x < 310; ++x) {
            Rgb c = At(x, y);
            // The limit on green keeps white or grey pixels out, so this counts red letters only.
            red += c.r > 150 && c.g < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20) << "the text area's letters are drawn";
    EXPECT_GT(red, 40) << "the label's letters in its colour";
}

TEST_F(GlRendererTest, ManyMixedMaterialsOnOneTextureAreOneDrawCall) {
    DrawList list = Frame();
    // The material settings repeat every 3, 5, 11 and 13 quads, so they fall in many combinations,
    // and the seven orders make the sort shuffle them further.
    for (int i = 0; i < 500; ++i) {
        DrawItem k;
        k.order = i % 7;
        k.material.hue = static_cast<float>((i % 3) * 30);
        k.material.frozen = i % 5 == 0 ? 1.0f : 0.0f;
        k.material.glow = i % 11 == 0 ? 1.0f : 0.0f;
        k.material.additive = i % 13 == 0;
        // Forty columns of 0.3 units fill the 12 units of the view; 500 quads take 13 rows, the
        // last one half full.
        const int column = i % 40;
        const int row = i / 40;
        Quad(list, Rect{-6.0f + static_cast<float>(column) * 0.3f, -3.0f + static_cast<float>(row) * 0.5f, 0.3f, 0.5f},
             0xFFFFFFFFu, k);
    }
    list.Sort();
    Render(list);
    // One call leaves no chance to change uniforms or blend state between quads, so the material,
    // additive light included, has to travel with the vertices.
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
    // 500 quads times 4; drawing separate triangles would need 6 each, or 3000.
    EXPECT_EQ(renderer->LastFrame().vertices, 2000) << "four vertices per quad";
}
}  // namespace
