// How a frame's draw list becomes GPU vertices and draw calls.
#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/backend/glfw/SpriteBatch.h"

using namespace engine;

namespace {
const Vec2 kQuad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

DrawItem Keys(TextureId texture, DrawItem::Space space = DrawItem::Space::World) {
    DrawItem k;
    k.texture = texture;
    k.space = space;
    return k;
}
}  // namespace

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
    EXPECT_EQ(b[0].vertexCount, 24u);
    EXPECT_TRUE(b[0].glow) << "a batch with a glowing item samples neighbours";
    EXPECT_FALSE(b[1].glow);
    EXPECT_EQ(b[1].texture, 4u);
    EXPECT_EQ(b[2].space, DrawItem::Space::Screen);
    EXPECT_EQ(b[3].vertexCount, 12u);
    EXPECT_EQ(b[4].clip, (Rect{0, 0, 50, 100}));
    // Batches cover the vertices end to end, in drawing order.
    std::uint32_t next = 0;
    for (const Batch& x : b) {
        EXPECT_EQ(x.firstVertex, next);
        next += x.vertexCount;
    }
    EXPECT_EQ(next, batch.Vertices().size());
}

TEST(SpriteBatchTest, VerticesKeepPositionsColoursAndTheirItemsMaterial) {
    DrawList list;
    DrawItem plain = Keys(1);
    DrawItem hued = Keys(1);
    hued.material.hue = 90;
    list.AddQuad(plain, kQuad, 0.25f, 0.5f, 0.75f, 1.0f, 0x11223344u);
    list.AddQuad(hued, kQuad, 0, 0, 1, 1, 0xFF0000FFu);
    SpriteBatch batch;
    batch.Build(list);
    const auto& v = batch.Vertices();
    ASSERT_EQ(v.size(), 12u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, list.vertices[i].x);
        EXPECT_EQ(v[i].u, list.vertices[i].u);
        EXPECT_EQ(v[i].rgba, 0x11223344u);
        EXPECT_EQ(v[i].hue, 0);
        EXPECT_EQ(v[i + 6].hue, 64) << "90 degrees is a quarter turn";
    }
}

TEST(SpriteBatchTest, PackMaterial_ClampsAndWraps) {
    struct Case {
        float hue;
        std::uint8_t packed;
    };
    for (Case c : {Case{0, 0}, Case{90, 64}, Case{360, 0}, Case{-90, 192}, Case{450, 64}, Case{std::nanf(""), 0}}) {
        MaterialParams m;
        m.hue = c.hue;
        GpuVertex v;
        SpriteBatch::PackMaterial(m, v);
        EXPECT_EQ(v.hue, c.packed) << c.hue;
    }
    MaterialParams m;
    m.frozen = 3;
    m.shineWithTime = -1;
    m.glow = 1;
    m.glowColor = Color(8.474335f, 0.5f, 40, 1);  // an HDR glow colour and one past the range
    GpuVertex v;
    SpriteBatch::PackMaterial(m, v);
    EXPECT_EQ(v.frozen, 255);
    EXPECT_EQ(v.shine, 0);
    EXPECT_EQ(v.glow, 255);
    EXPECT_NEAR(v.glowR / 255.0f * SpriteBatch::kGlowRange, 8.474335f, SpriteBatch::kGlowRange / 255.0f);
    EXPECT_EQ(v.glowB, 255) << "a colour brighter than the range saturates";
}

TEST(SpriteBatchTest, MalformedItemsAreDroppedNotReadPastTheEnd) {
    DrawList list;
    list.AddQuad(Keys(1), kQuad, 0, 0, 1, 1, 0xFFFFFFFFu);
    DrawItem past = Keys(1);
    past.firstVertex = 4;
    past.vertexCount = 6;  // runs past the six vertices there are
    list.items.push_back(past);
    DrawItem huge = Keys(1);
    huge.firstVertex = 0xFFFFFFF0u;
    huge.vertexCount = 0x20;  // wraps around if added carelessly
    list.items.push_back(huge);
    DrawItem ragged = Keys(1);
    ragged.firstVertex = 0;
    ragged.vertexCount = 5;  // not whole triangles: the last partial one is left out
    list.items.push_back(ragged);
    SpriteBatch batch;
    batch.Build(list);
    EXPECT_EQ(batch.Vertices().size(), 9u);
    ASSERT_EQ(batch.Batches().size(), 1u);
}
