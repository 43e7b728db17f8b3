// How a frame's draw list becomes GPU vertices and draw calls.
#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/backend/glfw/SpriteBatch.h"

using namespace engine;

namespace {
// The corners go round the unit square from (0, 0), the order AddQuad is given them in throughout
// these tests.
const Vec2 kQuad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// An item with only its texture and space chosen; the material and clip keep their defaults until
// a test changes them.
DrawItem Keys(TextureId texture, DrawItem::Space space = DrawItem::Space::World) {
    DrawItem k;
    k.texture = texture;
    k.space = space;
    return k;
}
}  // namespace

// Nine quads go in and five batches come out, holding 4, 1, 1, 2 and 1 quads. Only neighbours in
// the list can share a batch, because drawing order must be kept.
TEST(SpriteBatchTest, BatchesBreakOnTextureSpaceAndClip_NotOnMaterial) {
    DrawList list;
    DrawItem frozen = Keys(3);
    frozen.material.frozen = 1;
    DrawItem glowing = Keys(3);
    glowing.material.glow = 1;
    glowing.material.glowColor = Color(8, 4, 0, 1);
    DrawItem additive = Keys(3);
    additive.material.additive = true;
    DrawItem clipA = Keys(3, DrawItem::Space::Screen);
    clipA.clipped = true;
    clipA.clip = Rect{0, 0, 100, 100};
    // Copied from clipA so that the clip rectangle is the only difference between them.
    DrawItem clipB = clipA;
    clipB.clip = Rect{0, 0, 50, 100};

    for (const DrawItem& k : {Keys(3), frozen, glowing, additive,  // one batch: materials ride in vertices
                              Keys(4),                             // texture change
                              Keys(4, DrawItem::Space::Screen),    // space change
                              clipA, clipA,                        // same clip: together
                              clipB}) {                            // another clip
        list.AddQuad(k, kQuad, 0, 0, 1, 1, 0xFFFFFFFFu);
    }
    SpriteBatch batch;
    batch.Build(list);
    ASSERT_EQ(batch.Batches().size(), 5u);
    const auto& b = batch.Batches();
    // Four quads at six indices and four vertices each: 24 and 16.
    EXPECT_EQ(b[0].indexCount, 24u);
    EXPECT_EQ(b[0].vertexCount, 16u) << "a quad is four vertices";
    EXPECT_TRUE(b[0].glow) << "a batch with a glowing item samples neighbours";
    EXPECT_FALSE(b[1].glow);
    EXPECT_EQ(b[1].texture, 4u);
    EXPECT_EQ(b[2].space, DrawItem::Space::Screen);
    EXPECT_EQ(b[3].indexCount, 12u);
    EXPECT_EQ(b[4].clip, (Rect{0, 0, 50, 100}));
    // Batches cover the vertices and indices end to end, in drawing order.
    std::uint32_t nextVertex = 0;
    std::uint32_t nextIndex = 0;
    // The batches start at vertices 0, 16, 20, 24 and 32 and end at 36; their indices start at 0,
    // 24, 30, 36 and 48 and end at 54.
    for (const Batch& x : b) {
        EXPECT_EQ(x.baseVertex, nextVertex);
        EXPECT_EQ(x.firstIndex, nextIndex);
        nextVertex += x.vertexCount;
        nextIndex += x.indexCount;
    }
    EXPECT_EQ(nextVertex, batch.Vertices().size());
    EXPECT_EQ(nextIndex, batch.Indices().size());
}

// The triangles the GPU gets, read back through the indices, are the draw list's own.
static void ExpectSameTriangles(const DrawList& list, const SpriteBatch& batch) {
    std::vector<GpuVertex> drawn;
    for (const Batch& b : batch.Batches()) {
        for (std::uint32_t i = 0; i < b.indexCount; ++i) {
            std::uint16_t index = batch.Indices()[b.firstIndex + i];
            // Indices count from their batch's first vertex, so baseVertex is added to find the
            // vertex. The check comes first because a larger index would read another batch's
            // vertex or run off the end. A failed ASSERT leaves only this helper, not the test
            // that called it.
            ASSERT_LT(index, b.vertexCount) << "an index past its batch";
            drawn.push_back(batch.Vertices()[b.baseVertex + index]);
        }
    }
    // k runs on across the items, so the comparison checks drawing order as well as content. The
    // list stores plain triangles, six vertices to a quad. Values are compared exactly because
    // batching should copy them, not compute them.
    size_t k = 0;
    for (const DrawItem& item : list.items) {
        for (std::uint32_t i = 0; i < item.vertexCount; ++i, ++k) {
            ASSERT_LT(k, drawn.size());
            const DrawVertex& want = list.vertices[item.firstVertex + i];
            EXPECT_EQ(drawn[k].x, want.x);
            EXPECT_EQ(drawn[k].y, want.y);
            EXPECT_EQ(drawn[k].u, want.u);
            EXPECT_EQ(drawn[k].v, want.v);
            EXPECT_EQ(drawn[k].rgba, want.rgba);
        }
    }
    // Nothing extra may be drawn after the list's last triangle.
    EXPECT_EQ(k, drawn.size());
}

TEST(SpriteBatchTest, IndexedTrianglesAreTheListsOwn_QuadsAndOtherShapes) {
    DrawList list;
    DrawItem plain = Keys(1);
    DrawItem hued = Keys(1);
    hued.material.hue = 90;
    list.AddQuad(plain, kQuad, 0.25f, 0.5f, 0.75f, 1.0f, 0x11223344u);
    // Four unequal sides: a quad need not be a rectangle to share its corners.
    const Vec2 skewed[4] = {{0, 0}, {2, 0.5f}, {2.5f, 3}, {-1, 2}};
    list.AddQuad(hued, skewed, 0, 0, 1, 1, 0xFF0000FFu);
    // A fan of three triangles (a line's joint, a particle): not a quad, kept vertex for vertex.
    std::vector<DrawVertex> fan;
    for (int i = 0; i < 3; ++i) {
        fan.push_back({0, 0, 0, 0, 0xFFFFFFFFu});
        fan.push_back({static_cast<float>(i), 1, 0.5f, 0.5f, 0x00FF00FFu});
        fan.push_back({static_cast<float>(i + 1), 1, 1, 1, 0x0000FFFFu});
    }
    list.AddTriangles(plain, fan);
    SpriteBatch batch;
    batch.Build(list);
    ExpectSameTriangles(list, batch);
    // Each quad shrinks from six vertices to four, and the fan keeps its 3 * 3 = 9.
    EXPECT_EQ(batch.Vertices().size(), 4u + 4u + 9u);
    const auto& v = batch.Vertices();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].hue, 0);
        // The hue is packed as 256 steps to the full circle, so 90 / 360 * 256 = 64.
        EXPECT_EQ(v[i + 4].hue, 64) << "90 degrees is a quarter turn, on every vertex of its item";
    }
}

TEST(SpriteBatchTest, BatchesSplitBeforeSixteenBitIndicesRunOut) {
    DrawList list;
    const int quads = 40000;  // 160,000 vertices on one texture: more than one batch can index
    for (int i = 0; i < quads; ++i) {
        // Each quad has its own x, so an index that points into the wrong quad or batch shows up
        // as a wrong position.
        const Vec2 c[4] = {{static_cast<float>(i), 0}, {i + 1.0f, 0}, {i + 1.0f, 1}, {static_cast<float>(i), 1}};
        list.AddQuad(Keys(2), c, 0, 0, 1, 1, 0xFFFFFFFFu);
    }
    SpriteBatch batch;
    batch.Build(list);
    // A 16-bit index reaches 65,536 vertices, and 160,000 / 65,536 is about 2.4, so three batches
    // are the least that will do.
    ASSERT_GE(batch.Batches().size(), 3u);
    for (const Batch& b : batch.Batches()) EXPECT_LE(b.vertexCount, SpriteBatch::kMaxBatchVertices);
    ExpectSameTriangles(list, batch);
}

TEST(SpriteBatchTest, PackMaterial_ClampsAndWraps) {
    struct Case {
        float hue;
        std::uint8_t packed;
    };
    // The hue wraps rather than clamps: 360 comes back to 0, -90 is 270 degrees and packs to 192,
    // and 450 is 90 again. A NaN packs as 0.
    for (Case c : {Case{0, 0}, Case{90, 64}, Case{360, 0}, Case{-90, 192}, Case{450, 64}, Case{std::nanf(""), 0}}) {
        MaterialParams m;
        m.hue = c.hue;
        GpuVertex v;
        SpriteBatch::PackMaterial(m, v);
        EXPECT_EQ(v.hue, c.packed) << c.hue;
    }
    MaterialParams m;
    // The strengths clamp to 0 to 1 before filling a byte, so 3 packs as 255 and -1 as 0.
    m.frozen = 3;
    m.shineWithTime = -1;
    m.glow = 1;
    m.glowColor = Color(8.474335f, 0.5f, 40, 1);  // an HDR glow colour and one past the range
    GpuVertex v;
    SpriteBatch::PackMaterial(m, v);
    EXPECT_EQ(v.frozen, 255);
    EXPECT_EQ(v.shine, 0);
    EXPECT_EQ(v.glow, 255);
    // Unpacking may be off by at most one step of the byte, which is kGlowRange / 255.
    EXPECT_NEAR(v.glowR / 255.0f * SpriteBatch::kGlowRange, 8.474335f, SpriteBatch::kGlowRange / 255.0f);
    EXPECT_EQ(v.glowB, 255) << "a colour brighter than the range saturates";
}

TEST(SpriteBatchTest, MalformedItemsAreDroppedNotReadPastTheEnd) {
    DrawList list;
    list.AddQuad(Keys(1), kQuad, 0, 0, 1, 1, 0xFFFFFFFFu);
    DrawItem past = Keys(1);
    // 4 + 6 = 10 is past the end although the start is inside, so checking the start alone isn't
    // enough.
    past.firstVertex = 4;
    past.vertexCount = 6;  // runs past the six vertices there are
    list.items.push_back(past);
    DrawItem huge = Keys(1);
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, an end that lies before its own start.
    huge.firstVertex = 0xFFFFFFF0u;
    huge.vertexCount = 0x20;  // wraps around if added carelessly
    list.items.push_back(huge);
    DrawItem ragged = Keys(1);
    ragged.firstVertex = 0;
    ragged.vertexCount = 5;  // not whole triangles: the last partial one is left out
    list.items.push_back(ragged);
    SpriteBatch batch;
    batch.Build(list);
    EXPECT_EQ(batch.Indices().size(), 9u) << "the good quad and one whole triangle of the ragged item";
    // Four for the quad and three for the ragged item's triangle. The dropped items leave no
    // vertices behind and don't split the batch.
    EXPECT_EQ(batch.Vertices().size(), 7u);
    ASSERT_EQ(batch.Batches().size(), 1u);
}
