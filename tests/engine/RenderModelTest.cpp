// What the render system decides to draw: drawing order (orders, depth, creation, sorting groups),
// the quads of plain, mirrored and sliced sprites, line colours along gradients, materials, the
// night tint and lights, culling, batching on one atlas, and missing sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/AnimationBindings.h"
#include "engine/Gradient.h"
#include "engine/Light2D.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/NightLook.h"
#include "engine/SortingGroup.h"
#include "engine/Sprites.h"

using namespace engine;
using rendertest::LogCapture;
using rendertest::RenderFixture;

namespace {

// Averages the item's vertices. A quad's six vertices repeat both ends of one diagonal, but the
// middle of that diagonal is the quad's centre too, so the repeats don't shift the result. The
// item must have at least one vertex, because the sum is divided by the count.
Vec2 Centre(const DrawList& list, const DrawItem& item) {
    Vec2 sum;
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        sum += {list.vertices[item.firstVertex + i].x, list.vertices[item.firstVertex + i].y};
    }
    return sum / static_cast<float>(item.vertexCount);
}

// Sprites in these tests stand at x = 0, 1, 2, ...: the drawing order as those numbers.
std::vector<int> DrawnOrder(const DrawList& list) {
    // Rounding to the nearest whole number absorbs float error in the averaged centres, so sprites
    // must stand at distinct whole x for the result to name them. The first entry is the item
    // drawn first, which lies at the bottom.
    std::vector<int> out;
    for (const DrawItem& item : list.items) out.push_back(static_cast<int>(std::lround(Centre(list, item).x)));
    return out;
}

}  // namespace

// ---- drawing order ------------------------------------------------------------------------------

struct OrderCase {
    const char* name;
    std::vector<int> orders;  // sprite i stands at x = i
    // May be shorter than orders: a sprite without an entry stands at z = 0.
    std::vector<float> zs;
    // May be shorter than orders too: a sprite without an entry keeps the renderer's default
    // layer.
    std::vector<int> layers;
    // Sprite indices from the bottom of the picture to the top.
    std::vector<int> expected;
};

class DrawOrderTest : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

// The sprites are created in index order, so the index also serves as creation order when layer,
// order and depth are all equal. Each sprite's x is its index, which lets DrawnOrder read the
// result back from the vertices alone.
TEST_P(DrawOrderTest, SortsByLayerThenOrderThenFartherDepthThenCreation) {
    const OrderCase& c = GetParam();
    Draw([&](Scene& s) {
        for (std::size_t i = 0; i < c.orders.size(); ++i) {
            float z = i < c.zs.size() ? c.zs[i] : 0.0f;
            auto& r = AddSprite(s, "s" + std::to_string(i), {static_cast<float>(i), 0, z}, c.orders[i]);
            if (i < c.layers.size()) r.sortingLayer = c.layers[i];
        }
    });
    EXPECT_EQ(DrawnOrder(Frame()), c.expected);
}

// In LayerBeatsOrder, sprite 1 is alone on layer 1 and comes last despite its order 0; on layer 0,
// order -5 goes before 100, giving 2, 0, 1. In EqualOrderFartherFirst a larger z is farther away,
// so z = 2, 0, -1 gives 1, 0, 2. The lambda turns each case's name into part of the test's name,
// so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"HigherOrderOnTop", {5, -3, 0}, {}, {}, {1, 2, 0}},
                      OrderCase{"EqualOrderFartherFirst", {1, 1, 1}, {0, 2, -1}, {}, {1, 0, 2}},
                      OrderCase{"FullTieKeepsCreationOrder", {4, 4, 4}, {0, 0, 0}, {}, {0, 1, 2}},
                      OrderCase{"LayerBeatsOrder", {100, 0, -5}, {}, {0, 1, 0}, {2, 0, 1}},
                      OrderCase{"OrderBeatsDepth", {1, 0}, {-5, 5}, {}, {1, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RenderFixture, SortingGroupSortsItsPartsAsOneThing) {
    // Group A (order 5) holds parts ordered 100 and -100; a loose sprite has order 10; group B
    // (order 5, created later) holds a part of order 0. A's parts stay together below the loose
    // sprite however high their own orders, among themselves by their own orders; B follows A.
    Draw([&](Scene& s) {
        GameObject& a = s.CreateObject("group A");
        a.AddComponent<SortingGroup>().sortingOrder = 5;
        AddSprite(s, "a high", {0, 0, 0}, 100, &a);
        AddSprite(s, "loose", {1, 0, 0}, 10);
        // Created after the loose sprite although it belongs to A, so creation order alone could
        // not bring A's parts together.
        AddSprite(s, "a low", {2, 0, 0}, -100, &a);
        GameObject& b = s.CreateObject("group B");
        b.AddComponent<SortingGroup>().sortingOrder = 5;
        AddSprite(s, "b", {3, 0, 0}, 0, &b);
    });
    // Read by x: "a low", "a high", "b", "loose". Both groups have order 5, so the earlier created
    // A comes first, and the loose sprite's 10 puts it above both.
    EXPECT_EQ(DrawnOrder(Frame()), (std::vector<int>{2, 0, 3, 1}));
}

TEST_F(RenderFixture, NestedSortingGroupSortsAsOnePartOfItsParent) {
    // Outer group holds a part of order 1 and an inner group (order 0) whose parts have orders 50
    // and 60: the inner group sorts as one thing at order 0, below the outer's part of order 1.
    Draw([&](Scene& s) {
        GameObject& outer = s.CreateObject("outer");
        outer.AddComponent<SortingGroup>();
        AddSprite(s, "outer part", {0, 0, 0}, 1, &outer);
        GameObject& inner = s.CreateObject("inner", &outer);
        inner.AddComponent<SortingGroup>().sortingOrder = 0;
        AddSprite(s, "inner top", {1, 0, 0}, 60, &inner);
        AddSprite(s, "inner bottom", {2, 0, 0}, 50, &inner);
    });
    // From the bottom: "inner bottom", "inner top", "outer part". If the inner parts competed with
    // the outer one by their own orders, 1 would go below 50 and 60 and the result would be 0, 2,
    // 1.
    EXPECT_EQ(DrawnOrder(Frame()), (std::vector<int>{2, 1, 0}));
}

// With the group disabled the part competes with its own order 1 against 2 and is drawn first. Had
// the group's order 100 still counted, the part would come out on top and the result would be 1,
// 0.
TEST_F(RenderFixture, DisabledSortingGroupLeavesPartsLoose) {
    Draw([&](Scene& s) {
        GameObject& a = s.CreateObject("group");
        a.AddComponent<SortingGroup>().sortingOrder = 100;
        a.GetComponent<SortingGroup>()->SetEnabled(false);
        AddSprite(s, "part", {0, 0, 0}, 1, &a);
        AddSprite(s, "loose", {1, 0, 0}, 2);
    });
    EXPECT_EQ(DrawnOrder(Frame()), (std::vector<int>{0, 1}));
}

// ---- sprite quads --------------------------------------------------------------------------------

struct QuadCase {
    const char* name;
    Vec3 scale;
    // In degrees, anticlockwise: the case with 90 is a quarter turn.
    float rotation;
    bool flipX;
    Vec2 lowerLeft;  // where the sprite's lower-left corner (of its picture) lands
    Vec2 upperRight;
};

class SpriteQuadTest : public RenderFixture, public ::testing::WithParamInterface<QuadCase> {};

// The object stays at the origin and the pivot lands there, so before scaling and turning the
// picture covers x from 0 to 0.32 and y from -0.08 to 0.08. An off-centre pivot makes mirroring
// visible in the positions: the picture moves to the other side of x = 0.
TEST_P(SpriteQuadTest, PlacesThePictureAroundItsPivot) {
    const QuadCase& c = GetParam();
    // 0.32 × 0.16 units, pivot at the left middle.
    static Sprite leftPivot = Sprite::Create(Page(), {0, 0, 32, 16}, {0, 0.5f}, 100, "left pivot");
    Draw([&](Scene& s) {
        GameObject& o = s.CreateObject("o");
        o.transform().SetLocalScale(c.scale);
        o.transform().SetLocalRotationZ(c.rotation);
        // The renderer keeps a pointer to the sprite, and the fixture's engine with its scene
        // outlives this test body. The sprite is static so that the pointer stays valid until
        // then.
        auto& r = o.AddComponent<SpriteRenderer>(&leftPivot);
        r.flipX = c.flipX;
    });
    ASSERT_EQ(Frame().items.size(), 1u);
    const DrawItem& item = Frame().items[0];
    // Two triangles of three vertices. This is an ASSERT because the lookups below index into
    // these vertices.
    ASSERT_EQ(item.vertexCount, 6u);
    // AddQuad's first vertex is the picture's lower-left corner, its third the upper-right.
    const DrawVertex& ll = Frame().vertices[item.firstVertex];
    const DrawVertex& ur = Frame().vertices[item.firstVertex + 2];
    EXPECT_NEAR(ll.x, c.lowerLeft.x, 1e-5f);
    EXPECT_NEAR(ll.y, c.lowerLeft.y, 1e-5f);
    EXPECT_NEAR(ur.x, c.upperRight.x, 1e-5f);
    EXPECT_NEAR(ur.y, c.upperRight.y, 1e-5f);
    // Texture corners stay with the picture's corners whatever the mirroring.
    EXPECT_FLOAT_EQ(ll.u, 0);
    // Texture rows run downwards, so the picture's lower edge has the larger v: the sprite's 16
    // rows start at the top of the 64-pixel page, which puts the bottom at 16/64 and the top at 0.
    EXPECT_FLOAT_EQ(ll.v, 16.0f / 64);
    EXPECT_FLOAT_EQ(ur.u, 32.0f / 64);
    EXPECT_FLOAT_EQ(ur.v, 0);
}

// A quarter turn takes (x, y) to (-y, x), so the lower-left corner (0, -0.08) lands at (0.08, 0)
// and the upper-right (0.32, 0.08) at (-0.08, 0.32). When mirrored, the picture's lower-left
// corner stays at x = 0, on the pivot, and its upper-right goes to -0.32. That is why the corners
// are those of the picture and not of the box it covers on screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteQuadTest,
    ::testing::Values(QuadCase{"Plain", {1, 1, 1}, 0, false, {0, -0.08f}, {0.32f, 0.08f}},
                      QuadCase{"NegativeScaleMirrors", {-1, 1, 1}, 0, false, {0, -0.08f}, {-0.32f, 0.08f}},
                      QuadCase{"FlipMirrorsLikeNegativeScale", {1, 1, 1}, 0, true, {0, -0.08f}, {-0.32f, 0.08f}},
                      QuadCase{"BothCancel", {-1, 1, 1}, 0, true, {0, -0.08f}, {0.32f, 0.08f}},
                      QuadCase{"ScaledTwice", {2, 2, 1}, 0, false, {0, -0.16f}, {0.64f, 0.16f}},
                      QuadCase{"TurnedAQuarter", {1, 1, 1}, 90, false, {0.08f, 0}, {-0.08f, 0.32f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RenderFixture, SlicedSpriteKeepsItsBordersAtPixelSize) {
    // 60 × 60 px with 20 px borders at 100 px per unit, drawn 3.35 × 0.6 units: borders stay
    // 0.2 units, the middle stretches.
    static Sprite panel = [] {
        Sprite s = Sprite::Create(Page(), {4, 4, 60, 60}, {0.5f, 0.5f}, 100, "panel");
        s.border = {20, 20, 20, 20};
        return s;
    }();
    Draw([&](Scene& s) {
        auto& r = s.CreateObject("bar").AddComponent<SpriteRenderer>(&panel);
        r.drawMode = SpriteRenderer::DrawMode::Sliced;
        r.size = {3.35f, 0.6f};
    });
    ASSERT_EQ(Frame().items.size(), 1u);
    const DrawItem& item = Frame().items[0];
    // Nine cells of six vertices each.
    ASSERT_EQ(item.vertexCount, 54u);
    // Half of 3.35 is 1.675, and a 20 px border at 100 px per unit takes 0.2 of it, leaving the
    // inner cut at 1.475. The rows work the same way: 0.3 less 0.2 is 0.1.
    const float xs[4] = {-1.675f, -1.475f, 1.475f, 1.675f};
    const float ys[4] = {-0.3f, -0.1f, 0.1f, 0.3f};
    // The sprite covers pixels 4 to 64 of the page, so the cuts lie 20 px in from either side, at
    // 24 and 44. The texture cuts don't depend on the drawn size.
    const float us[4] = {4 / 64.0f, 24 / 64.0f, 44 / 64.0f, 64 / 64.0f};
    const float vs[4] = {64 / 64.0f, 44 / 64.0f, 24 / 64.0f, 4 / 64.0f};  // texture rows run downwards
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells are stored row by row from the bottom and from left to right within a row, so
            // cell (row, col) starts 6 * (row * 3 + col) vertices into the item.
            const DrawVertex* cell = &Frame().vertices[item.firstVertex + static_cast<std::uint32_t>(6 * (row * 3 + col))];
            SCOPED_TRACE("cell row " + std::to_string(row) + " column " + std::to_string(col));
            EXPECT_NEAR(cell[0].x, xs[col], 1e-5f);      // lower-left
            EXPECT_NEAR(cell[0].y, ys[row], 1e-5f);
            EXPECT_NEAR(cell[2].x, xs[col + 1], 1e-5f);  // upper-right
            EXPECT_NEAR(cell[2].y, ys[row + 1], 1e-5f);
            EXPECT_FLOAT_EQ(cell[0].u, us[col]);
            EXPECT_FLOAT_EQ(cell[0].v, vs[row]);
            EXPECT_FLOAT_EQ(cell[2].u, us[col + 1]);
            EXPECT_FLOAT_EQ(cell[2].v, vs[row + 1]);
        }
    }
}

// The left and right borders want 0.4 units together but the sprite is 0.2 wide, so they have to
// shrink to fit. The height of 1.0 has room for both of its borders and a middle row of 0.6, so
// the rows are unaffected.
TEST_F(RenderFixture, SlicedSpriteSmallerThanItsBordersSharesTheSize) {
    static Sprite panel = [] {
        Sprite s = Sprite::Create(Page(), {0, 0, 60, 60}, {0.5f, 0.5f}, 100, "panel");
        s.border = {20, 20, 20, 20};
        return s;
    }();
    Draw([&](Scene& s) {
        auto& r = s.CreateObject("thin").AddComponent<SpriteRenderer>(&panel);
        r.drawMode = SpriteRenderer::DrawMode::Sliced;
        r.size = {0.2f, 1.0f};  // narrower than the two 0.2 borders
    });
    ASSERT_EQ(Frame().items.size(), 1u);
    const DrawItem& item = Frame().items[0];
    // The middle column has no width left: two columns of three rows.
    ASSERT_EQ(item.vertexCount, 36u);
    // Start beyond any real position, so the first vertex sets both ends.
    float minX = 1e9f, maxX = -1e9f;
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        minX = std::min(minX, Frame().vertices[item.firstVertex + i].x);
        maxX = std::max(maxX, Frame().vertices[item.firstVertex + i].x);
    }
    // The outline must match the requested width of 0.2 around the centred pivot; borders kept at
    // full size would spread it to 0.4.
    EXPECT_NEAR(minX, -0.1f, 1e-5f);
    EXPECT_NEAR(maxX, 0.1f, 1e-5f);
}

TEST_F(RenderFixture, WhatLiesOutsideTheCameraIsNotDrawn) {
    Draw([&](Scene& s) {
        AddSprite(s, "in view", {0, 0, 0}, 0);
        AddSprite(s, "far right", {20, 0, 0}, 0);
        AddSprite(s, "straddling the edge", {6.1f, 0, 0}, 0);  // view ends at x = 6, the sprite reaches 5.94
        // This sprite and the inactive one below stand at the origin, well inside the view, so
        // what keeps them out is the disabled component or the inactive object and not culling.
        s.CreateObject("hidden").AddComponent<SpriteRenderer>(&Chip()).SetEnabled(false);
        GameObject& off = s.CreateObject("inactive");
        off.AddComponent<SpriteRenderer>(&Chip());
        off.SetActive(false);
    });
    // The sprite in view and the one straddling the edge. Culling has to go by the sprite's
    // extent: judged by its centre at 6.1, the second would be lost.
    EXPECT_EQ(Frame().items.size(), 2u);
}

// ---- lines --------------------------------------------------------------------------------------

TEST(GradientTest, BlendInterpolatesAndFixedSteps) {
    // Colour and alpha have separate key lists, each entry a value and its time. Alpha falls from
    // 1 at time 0 to 0 at time 1 with no key at 0.5, so at t = 0.25 blending gives a colour
    // halfway from red to green but an alpha of 0.75.
    Gradient g({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.5f}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color blend;
        Color fixed;
    };
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 0.75f}, {0, 1, 0, 0}},  // fixed takes the next key: green, alpha of the key at 1
        {0.5f, {0, 1, 0, 0.5f}, {0, 1, 0, 0}},
        {0.75f, {0, 0.5f, 0.5f, 0.25f}, {0, 0, 1, 0}},
        {1.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},
        {7.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},  // beyond the range: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("t = " + std::to_string(c.t));
        g.SetMode(Gradient::Mode::Blend);
        Color b = g.Evaluate(c.t);
        EXPECT_NEAR(b.r, c.blend.r, 1e-5f);
        EXPECT_NEAR(b.g, c.blend.g, 1e-5f);
        EXPECT_NEAR(b.b, c.blend.b, 1e-5f);
        EXPECT_NEAR(b.a, c.blend.a, 1e-5f);
        g.SetMode(Gradient::Mode::Fixed);
        // Compared exactly, unlike the blended colours above: in fixed mode the result is a key's
        // own value with no arithmetic on it. A time that falls exactly on a key takes that key,
        // as t = 0 and t = 0.5 show.
        EXPECT_EQ(g.Evaluate(c.t), c.fixed);
    }
}

TEST_F(RenderFixture, LineColoursFollowTheGradientAlongItsLength) {
    // A line from x = 0 to x = 4, red at the start, green halfway, blue at the end. Vertices are
    // cut where the gradient has keys, so the green lands exactly at x = 2.
    for (Gradient::Mode mode : {Gradient::Mode::Blend, Gradient::Mode::Fixed}) {
        SCOPED_TRACE(mode == Gradient::Mode::Blend ? "blend" : "fixed");
        Draw([&](Scene& s) {
            auto& line = s.CreateObject("line").AddComponent<LineRenderer>();
            line.SetPositions({{0, 0, 0}, {4, 0, 0}});
            line.startWidth = line.endWidth = 0.2f;
            // The single alpha key keeps the line opaque along its whole length.
            line.colorGradient = Gradient({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.5f}, {Color(0, 0, 1), 1}},
                                          {{1, 0}}, mode);
        });
        ASSERT_EQ(Frame().items.size(), 1u);
        const DrawItem& item = Frame().items[0];
        ASSERT_EQ(item.vertexCount, 12u);  // two pieces: 0..2 and 2..4
        // Finds the colour of a vertex of the given piece at the given x. The piece matters
        // because both pieces have their own vertices at x = 2, and in fixed mode those differ in
        // colour.
        auto colourAt = [&](std::uint32_t piece, float x) {
            for (std::uint32_t i = 0; i < 6; ++i) {
                const DrawVertex& v = Frame().vertices[item.firstVertex + piece * 6 + i];
                if (std::abs(v.x - x) < 1e-4f) return v.rgba;
            }
            // No vertex there. Zero differs from all three expected colours, so the comparison
            // fails instead of passing by accident.
            return 0u;
        };
        // Packed with red in the highest byte and alpha in the lowest.
        const std::uint32_t red = 0xFF0000FFu, green = 0x00FF00FFu, blue = 0x0000FFFFu;
        if (mode == Gradient::Mode::Blend) {
            EXPECT_EQ(colourAt(0, 0), red);
            EXPECT_EQ(colourAt(0, 2), green);
            EXPECT_EQ(colourAt(1, 2), green);
            EXPECT_EQ(colourAt(1, 4), blue);
        } else {
            // Each piece takes one colour, that of the key it runs up to.
            EXPECT_EQ(colourAt(0, 0), green);
            EXPECT_EQ(colourAt(0, 2), green);
            EXPECT_EQ(colourAt(1, 2), blue);
            EXPECT_EQ(colourAt(1, 4), blue);
        }
        // Width 0.2 across the line.
        float minY = 1e9f, maxY = -1e9f;
        for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
            minY = std::min(minY, Frame().vertices[item.firstVertex + i].y);
            maxY = std::max(maxY, Frame().vertices[item.firstVertex + i].y);
        }
        EXPECT_NEAR(maxY - minY, 0.2f, 1e-5f);
    }
}

TEST_F(RenderFixture, LineWithTooFewPointsOrAPointSetOutOfRangeDrawsNothingAndSurvives) {
    // Must exist before Draw, since the out-of-range point is reported while the scene is being
    // built.
    LogCapture log;
    Draw([&](Scene& s) {
        auto& single = s.CreateObject("single").AddComponent<LineRenderer>();
        single.SetPositionCount(1);
        single.SetPosition(5, {1, 1, 0});  // logged, ignored
        auto& doubled = s.CreateObject("same point twice").AddComponent<LineRenderer>();
        // Two points, but no length and so no direction to give the line its width across.
        doubled.SetPositions({{1, 1, 0}, {1, 1, 0}});
    });
    EXPECT_TRUE(Frame().items.empty());
    // The one message is about the bad index; lines that are too short are skipped silently.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("point 5"), std::string::npos);
}

// ---- materials, tint and lights -----------------------------------------------------------------

TEST(MaterialTest, CopiesAreIndependentAndParametersMapToTheShader) {
    Material original;
    original.SetFloat(Material::kHue, 30);
    // The copy is taken after the original's hue is set and then changed, so a shared parameter
    // block would show up in the original's values below.
    Material copy = original;
    copy.SetFloat(Material::kHue, 90);
    copy.SetFloat(Material::kFrozen, 1);
    copy.SetColor(Material::kGlowColor, Color(8.47f, 0, 0));
    copy.SetColor(Material::kColor, Color(1, 1, 1, 0.03f));
    EXPECT_FLOAT_EQ(original.GetFloat(Material::kHue), 30);
    EXPECT_FLOAT_EQ(original.GetFloat(Material::kFrozen), 0);
    EXPECT_EQ(original.color, Color::White());

    MaterialParams p = copy.Params();
    EXPECT_FLOAT_EQ(p.hue, 90);
    EXPECT_FLOAT_EQ(p.frozen, 1);
    EXPECT_FLOAT_EQ(p.glowColor.r, 8.47f);  // glow intensities above 1 are kept for the shader
    // The colour property ends up in the material's color field, which is checked here separately
    // from the shader parameters.
    EXPECT_FLOAT_EQ(copy.color.a, 0.03f);
    for (const char* name : {"_Hue", "_Glow", "_GlowColor", "_Frozen", "_ShineWithTime", "_Color"}) {
        EXPECT_TRUE(copy.HasProperty(name)) << name;
    }
    EXPECT_FALSE(copy.HasProperty("_Bogus"));
}

TEST(MaterialTest, UnknownPropertyIsIgnoredAndLoggedOnce) {
    LogCapture log;
    Material m("dragon");
    m.SetFloat("_Wobble", 3);
    // A second write to the same unknown name must not add another message, or code that sets it
    // each frame would flood the log.
    m.SetFloat("_Wobble", 4);
    EXPECT_FLOAT_EQ(m.GetFloat("_Wobble"), 0);
    // The failed writes leave the shader parameters equal to those of a fresh material.
    EXPECT_EQ(m.Params(), Material("dragon").Params());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("_Wobble"), std::string::npos);
}

TEST_F(RenderFixture, CopiedObjectGetsItsOwnMaterialAndTheItemCarriesIt) {
    Draw([&](Scene& s) {
        auto& r = AddSprite(s, "dragon", {0, 0, 0}, 0);
        r.material.SetFloat(Material::kFrozen, 1);
        // Copied after the original was frozen, so the copy starts out frozen and the next lines
        // change only its own material. With a shared one, the first item would come out with
        // frozen 0 and hue 45.
        GameObject& copy = s.Instantiate(r.gameObject(), Vec3{1, 0, 0});
        copy.GetComponent<SpriteRenderer>()->material.SetFloat(Material::kFrozen, 0);
        copy.GetComponent<SpriteRenderer>()->material.SetFloat(Material::kHue, 45);
    });
    // Both sprites have the same order and depth, so the original, created first, is item 0.
    ASSERT_EQ(Frame().items.size(), 2u);
    EXPECT_FLOAT_EQ(Frame().items[0].material.frozen, 1);
    EXPECT_FLOAT_EQ(Frame().items[0].material.hue, 0);
    EXPECT_FLOAT_EQ(Frame().items[1].material.frozen, 0);
    EXPECT_FLOAT_EQ(Frame().items[1].material.hue, 45);
}

TEST_F(RenderFixture, NightTintGoesToTheFrameAndLightsAddUntinted) {
    Draw([&](Scene& s) {
        s.CreateObject("night").AddComponent<NightLook>().tint = Color(0.2f, 0.3f, 0.6f);
        auto& light = s.CreateObject("torch").AddComponent<Light2D>();
        light.color = Color(1, 0.5f, 0);
        light.intensity = 0.5f;
        AddSprite(s, "dragon", {1, 0, 0}, 0).color = Color(1, 0, 0, 0.5f);
    });
    // The tint travels once with the frame. The vertex colours checked below are the light's and
    // the sprite's own, not multiplied by it.
    EXPECT_EQ(Frame().globalTint, Color(0.2f, 0.3f, 0.6f));
    ASSERT_EQ(Frame().items.size(), 2u);
    EXPECT_TRUE(Frame().items[0].material.additive);
    // The light's colour times its intensity: (1, 0.5, 0) * 0.5 is (0.5, 0.25, 0).
    EXPECT_EQ(Frame().vertices[Frame().items[0].firstVertex].rgba, Color(0.5f, 0.25f, 0).ToRgba8());
    EXPECT_FALSE(Frame().items[1].material.additive);
    EXPECT_EQ(Frame().vertices[Frame().items[1].firstVertex].rgba, Color(1, 0, 0, 0.5f).ToRgba8());
}

TEST_F(RenderFixture, FrameTakesTheCameraViewAndColour) {
    // Replaces the size set in SetUp before the scene is loaded and drawn, so the viewport is
    // worked out from round numbers.
    Screen::SetSize(1000, 500);
    // Loads the scene directly instead of through Draw, which would add a second camera at the
    // origin.
    engine.LoadSceneNow(1, "camera", [&](Scene& s) {
        GameObject& cam = s.CreateObject("camera");
        cam.transform().SetPosition({2, 1, -10});
        auto& c = cam.AddComponent<Camera>();
        c.backgroundColor = Color(0.1f, 0.2f, 0.3f);
        c.viewport = {0.1f, 0, 0.8f, 1};
    });
    engine.Render();
    EXPECT_EQ(Frame().clearColor, Color(0.1f, 0.2f, 0.3f));
    // The viewport is given in fractions of the screen: 0.1 and 0.8 of 1000 are 100 and 800, and
    // the full height is 500.
    EXPECT_EQ(Frame().viewportPixels, Rect(100, 0, 800, 500));
    EXPECT_NEAR(Frame().worldView.height, 6.75f, 1e-5f);
    EXPECT_NEAR(Frame().worldView.Center().x, 2, 1e-5f);
    EXPECT_EQ(Frame().screenWidth, 1000);
    EXPECT_EQ(recorder.Frames(), 1);
}

// ---- batching and the draw hooks -----------------------------------------------------------------

TEST_F(RenderFixture, OneAtlasSceneDrawsInOneBatchUntilAMaterialOrTextureBreaksTheRun) {
    // Twelve sprites of one page at mixed orders sort into one run; a frozen one in the middle of
    // the order and a line (the white texture) on top split it.
    Draw([&](Scene& s) {
        // The orders run 0, 2, 4, 1, 3 and repeat, so creation order and drawing order differ. The
        // sprites are 0.1 apart and reach x = 1.1, which keeps them all in view and out of reach
        // of culling.
        for (int i = 0; i < 12; ++i) AddSprite(s, "part", {0.1f * static_cast<float>(i), 0, 0}, (i * 7) % 5);
    });
    EXPECT_EQ(recorder.ItemCount(), 12u);
    EXPECT_EQ(recorder.BatchCount(), 1u);

    Draw([&](Scene& s) {
        for (int i = 0; i < 12; ++i) AddSprite(s, "part", {0.1f * static_cast<float>(i), 0, 0}, (i * 7) % 5);
        // Ties with the plain sprites of order 2 and is created after them, so it is drawn last
        // among that order and splits the run in one place.
        AddSprite(s, "frozen", {0, 1, 0}, 2).material.SetFloat(Material::kFrozen, 1);
        auto& line = s.CreateObject("aim").AddComponent<LineRenderer>();
        line.SetPositions({{0, 0, 0}, {1, 1, 0}});
        line.sortingOrder = 50;
    });
    // Orders 0, 1 | frozen at 2 after the plain ones of order 2 | 3, 4 | the line.
    EXPECT_EQ(recorder.ItemCount(), 14u);
    // Eight plain sprites of orders 0 to 2, the frozen one, four of orders 3 and 4, then the line.
    // The counts describe the latest frame and don't add up over the two draws.
    EXPECT_EQ(recorder.BatchCount(), 4u);
}

TEST_F(RenderFixture, DrawHooksAddToTheFrameBeforeSorting) {
    // The returned id is what RemoveDrawHook needs later. The hook is registered before Draw so
    // that the first frame already contains its quad.
    int hook = render.AddDrawHook([](Scene&, DrawList& list) {
        DrawItem keys;
        keys.space = DrawItem::Space::Screen;
        Vec2 c[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        list.AddQuad(keys, c, 0, 0, 1, 1, 0xFFFFFFFFu);
    });
    Draw([&](Scene& s) { AddSprite(s, "world", {0, 0, 0}, 1000); });
    ASSERT_EQ(Frame().items.size(), 2u);
    EXPECT_EQ(Frame().items[0].space, DrawItem::Space::World);
    // The screen item comes last although the sprite has order 1000: the space is compared before
    // the sorting order, so what is drawn in screen space stays on top of the world.
    EXPECT_EQ(Frame().items[1].space, DrawItem::Space::Screen);
    render.RemoveDrawHook(hook);
    // Draws the same scene again without the hook, which leaves the sprite alone in the frame.
    engine.Render();
    EXPECT_EQ(Frame().items.size(), 1u);
}

// ---- sprites by name ------------------------------------------------------------------------------

TEST(SpritesTest, MissingSpriteGivesThePlaceholderAndOneLoggedMessage) {
    // Loaded before the capture starts, so that messages from loading the atlas are not counted
    // below.
    Sprites::EnsureDefaultAtlas();
    LogCapture log;
    const Sprite& a = Sprites::Get("soldier/no such part");
    const Sprite& b = Sprites::Get("soldier/no such part");
    EXPECT_EQ(&a, &Sprites::Placeholder());
    EXPECT_EQ(&b, &Sprites::Placeholder());
    EXPECT_EQ(a.texture, TextureRegistry::Placeholder());
    EXPECT_EQ(TextureRegistry::Get(a.texture)->PixelAt(0, 0), Color(1, 0, 1, 1));  // magenta
    EXPECT_NEAR(a.Size().x, 1, 1e-6f);
    // Two lookups of the same missing name give a single message.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("soldier/no such part"), std::string::npos);
    // Find answers a miss with null, where Get substitutes the placeholder, so callers of Find
    // must check the result.
    EXPECT_EQ(Sprites::Find("soldier/no such part"), nullptr);
}

TEST(SpritesTest, TheArtBuildsGreenSquareIsOneGreenWorldUnit) {
    ASSERT_TRUE(Sprites::EnsureDefaultAtlas()) << "the build's atlas is missing (target kivalor_art)";
    const Sprite* s = Sprites::Find("test/green_square");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Size().x, 1);
    EXPECT_FLOAT_EQ(s->Size().y, 1);
    const Texture* page = TextureRegistry::Get(s->texture);
    ASSERT_NE(page, nullptr);
    auto x = static_cast<int>(s->pixelRect.x);
    auto y = static_cast<int>(s->pixelRect.y);
    // The width also serves as the height in the loop below, because the sprite is square.
    auto w = static_cast<int>(s->pixelRect.width);
    // Its corners and the padding around it (edge pixels repeated) are all pure green.
    for (auto [px, py] : {std::pair{x, y}, std::pair{x + w - 1, y + w - 1}, std::pair{x - 2, y - 2}, std::pair{x + w + 1, y}}) {
        // The last two samples lie two pixels outside the sprite, above its corner and to its
        // right, so the padding must be at least two pixels wide on those sides.
        EXPECT_EQ(page->PixelAt(px, py), Color(0, 1, 0, 1)) << px << "," << py;
    }
    // A sliced sample keeps its border in pixels; a post drawn in world units stands on its foot.
    const Sprite* frame = Sprites::Find("test/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->border, (SpriteBorder{20, 20, 20, 20}));
    const Sprite* post = Sprites::Find("test/post");
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->pixelsPerUnit, 200);
    // One unit at 200 px per unit makes the post 200 px high.
    EXPECT_FLOAT_EQ(post->Size().y, 1);
    EXPECT_EQ(post->pivot, Vec2(0.5f, 0));
}

TEST(RenderBindingsTest, AnimatorsCanDriveSpriteColourSpriteAndTint) {
    engine::Engine e{Engine::Bare{}};
    e.LoadSceneNow(1, "bindings", [&](Scene& s) {
        s.CreateObject("a").AddComponent<SpriteRenderer>();
        s.CreateObject("b").AddComponent<NightLook>();
    });
    for (auto [component, property] : {std::pair{"SpriteRenderer", "sprite"}, std::pair{"SpriteRenderer", "color.a"},
                                       std::pair{"SpriteRenderer", "enabled"}, std::pair{"NightLook", "tint.b"},
                                       std::pair{"Light2D", "intensity"}}) {
        // The lookup goes by component and property name and not by object: the Light2D binding
        // must be found although this scene has no light.
        EXPECT_NE(AnimationBindings::Find(component, property), nullptr) << component << "." << property;
    }
    GameObject* a = e.ActiveScene()->Find("a");
    auto* r = a->GetComponent<SpriteRenderer>();
    const auto* alpha = AnimationBindings::Find("SpriteRenderer", "color.a");
    // The binding's find picks the component out of the object, and setNumber then writes to that
    // component. The result is dereferenced at once, so the object must have a SpriteRenderer.
    alpha->setNumber(*alpha->find(*a), 0.25f);
    EXPECT_FLOAT_EQ(r->color.a, 0.25f);
    const auto* sprite = AnimationBindings::Find("SpriteRenderer", "sprite");
    // Text properties carry a sprite's name, which the binding resolves to the sprite itself.
    sprite->setText(*r, "test/green_square");
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_EQ(r->sprite->name, "test/green_square");
    sprite->setText(*r, "");
    EXPECT_EQ(r->sprite, nullptr);
}
