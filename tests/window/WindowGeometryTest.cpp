// The window's coordinate conversions: window options, pointer positions, letterbox rectangles,
// projections and key codes.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "engine/backend/glfw/FrameGeometry.h"
#include "engine/backend/glfw/GlfwKeyMap.h"
#include "engine/backend/glfw/PointerMapping.h"
#include "engine/backend/glfw/WindowOptions.h"

using namespace engine;

// The whole text must be two plain numbers with an x or X between them: signs, spaces, fractions
// and anything left over are refused. 99999999999 doesn't fit a 32-bit int, so an overflow must be
// refused too rather than wrap to some small width.
TEST(WindowOptionsTest, ParseSize_AcceptsWidthByHeightOnly) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    for (Case c : {Case{"1280x900", true, 1280, 900}, Case{"844X390", true, 844, 390}, Case{"16x16", true, 16, 16},
                   Case{"1280", false, 0, 0}, Case{"x720", false, 0, 0}, Case{"1280x", false, 0, 0},
                   Case{"-1280x720", false, 0, 0}, Case{"1280x720x3", false, 0, 0}, Case{"12.5x720", false, 0, 0},
                   Case{"0x0", false, 0, 0}, Case{"99999x720", false, 0, 0}, Case{"99999999999x1", false, 0, 0},
                   Case{"", false, 0, 0}, Case{" 1280x720", false, 0, 0}}) {
        // Fresh options for each case, so a refused size can be checked against the default and
        // not against the case before.
        WindowOptions o;
        std::string error = o.ParseSize(c.text);
        EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
        if (c.ok) {
            EXPECT_EQ(o.width, c.w) << c.text;
            EXPECT_EQ(o.height, c.h) << c.text;
        } else {
            EXPECT_EQ(o.width, 1280) << "a refused size leaves the default: " << c.text;
            // For the empty text find returns 0, so that case asks only that there is a message.
            EXPECT_NE(error.find(c.text), std::string::npos) << "the message names the text: " << error;
        }
    }
}

// Each position is scaled by pixels per window unit and y is turned over. On the HiDPI row, y 180
// of 720 becomes (720 - 180) * 2 = 1080; on the phone row, (390 - 195) * 3 = 585. With no window
// size the scale is 1, so y 10 comes out as 0 - 10 = -10.
TEST(PointerMappingTest, TopLeftWindowUnitsBecomeLowerLeftFramebufferPixels) {
    struct Case {
        double x, y, winW, winH;
        int pxW, pxH;
        float outX, outY;
    };
    for (Case c : {Case{0, 0, 1280, 720, 1280, 720, 0, 720},        // top-left corner
                   Case{1280, 720, 1280, 720, 1280, 720, 1280, 0},  // bottom-right corner
                   Case{640, 180, 1280, 720, 1280, 720, 640, 540},
                   Case{640, 180, 1280, 720, 2560, 1440, 1280, 1080},  // HiDPI: 2 pixels per unit
                   Case{422, 195, 844, 390, 2532, 1170, 1266, 585},    // a phone at devicePixelRatio 3
                   Case{10, 10, 0, 0, 0, 0, 10, -10}}) {               // minimised: no division by zero
        Vec2 p = PointerMapping::ToScreenPixels(c.x, c.y, c.winW, c.winH, c.pxW, c.pxH);
        EXPECT_FLOAT_EQ(p.x, c.outX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.outY) << c.x << "," << c.y;
    }
}

// Clip space runs from -1 to 1, so a width of 1280 from 0 gives a scale of 2 / 1280 and an offset
// of -1. The third rectangle is off-centre, which catches an offset that ignores x and y.
TEST(FrameGeometryTest, ProjectionMapsTheShownRectangleOntoClipSpace) {
    for (Rect r : {Rect{-6, -3.375f, 12, 6.75f}, Rect{0, 0, 1280, 720}, Rect{2.5f, -1, 3, 9}}) {
        auto p = FrameGeometry::Onto(r);
        EXPECT_NEAR(r.x * p.scaleX + p.offsetX, -1, 1e-5);
        EXPECT_NEAR(r.y * p.scaleY + p.offsetY, -1, 1e-5);
        EXPECT_NEAR(r.XMax() * p.scaleX + p.offsetX, 1, 1e-5);
        EXPECT_NEAR(r.YMax() * p.scaleY + p.offsetY, 1, 1e-5);
    }
    auto flat = FrameGeometry::Onto(Rect{0, 0, 0, 5});
    EXPECT_EQ(flat.scaleX, 0) << "a degenerate view draws nothing rather than dividing by zero";
}

// Rectangles are scaled from the list's size to the framebuffer's, rounded and cut to fit. The
// edges are rounded, not the size: 10.4 goes to 10 and 10.4 + 100.2 = 110.6 to 111, so the width
// is 101. Rectangles that share an edge therefore still meet without a gap.
TEST(FrameGeometryTest, ViewportAndClipsLandOnWholePixelsInsideTheFramebuffer) {
    struct Case {
        Rect r;
        int listW, listH, fbW, fbH;
        PixelBox out;
    };
    for (Case c : {
             // 1280x900 letterboxed to 16:9: 1280x720 centred, bands of 90 pixels.
             Case{{0, 90, 1280, 720}, 1280, 900, 1280, 900, {0, 90, 1280, 720}},
             // The same rectangle when the list was laid out for half the framebuffer (HiDPI).
             Case{{0, 90, 1280, 720}, 1280, 900, 2560, 1800, {0, 180, 2560, 1440}},
             // Fractional edges round to the nearest pixel boundary.
             Case{{10.4f, 10.6f, 100.2f, 50.3f}, 200, 200, 200, 200, {10, 11, 101, 50}},
             // Outside the framebuffer is cut off; negative sizes are turned around.
             Case{{-50, -50, 100, 100}, 100, 100, 100, 100, {0, 0, 50, 50}},
             Case{{80, 80, -30, -30}, 100, 100, 100, 100, {50, 50, 30, 30}},
             Case{{200, 200, 10, 10}, 100, 100, 100, 100, {100, 100, 0, 0}},
         }) {
        EXPECT_EQ(FrameGeometry::ToFramebuffer(c.r, c.listW, c.listH, c.fbW, c.fbH), c.out)
            << c.r.x << "," << c.r.y << " " << c.r.width << "x" << c.r.height;
    }
    // The overlap runs from (50, 60) to (100, 100), which leaves 50 x 40.
    EXPECT_EQ(FrameGeometry::Intersect({0, 0, 100, 100}, {50, 60, 100, 100}), (PixelBox{50, 60, 50, 40}));
    EXPECT_EQ(FrameGeometry::Intersect({0, 0, 10, 10}, {20, 20, 5, 5}).width, 0) << "disjoint clips draw nothing";
}

// The letters and digits are tried at the ends of their ranges, where an offset mistake would
// show. Both Enter keys give Return, and keys without a mapping, such as F1, give Unknown.
// GLFW_KEY_UNKNOWN is -1, so a negative code has to be accepted as well.
TEST(GlfwKeyMapTest, TheKeysTheGameReads) {
    struct Case {
        int glfw;
        Key key;
    };
    for (Case c :
         {Case{GLFW_KEY_A, Key::A}, Case{GLFW_KEY_Z, Key::Z}, Case{GLFW_KEY_D, Key::D}, Case{GLFW_KEY_0, Key::Num0},
          Case{GLFW_KEY_9, Key::Num9}, Case{GLFW_KEY_1, Key::Num1}, Case{GLFW_KEY_KP_ADD, Key::KeypadPlus},
          Case{GLFW_KEY_KP_0, Key::Keypad0}, Case{GLFW_KEY_F11, Key::F11}, Case{GLFW_KEY_ESCAPE, Key::Escape},
          Case{GLFW_KEY_SPACE, Key::Space}, Case{GLFW_KEY_ENTER, Key::Return}, Case{GLFW_KEY_KP_ENTER, Key::Return},
          Case{GLFW_KEY_LEFT, Key::Left}, Case{GLFW_KEY_F1, Key::Unknown}, Case{GLFW_KEY_KP_1, Key::Unknown},
          Case{GLFW_KEY_UNKNOWN, Key::Unknown}}) {
        EXPECT_EQ(GlfwKeyMap::FromGlfw(c.glfw), c.key) << c.glfw;
    }
}
