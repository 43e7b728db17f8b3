/*
 * Draws a DrawList with OpenGL ES 2. Init must succeed first: it builds a plain and a glowing
 * sprite program and sets the blend state. Draw clears the frame and hands the list to DrawItems,
 * which has the batcher turn it into vertices, indices and batches, uploads them and runs
 * DrawBatch on each. DrawOverlay sends a second list down the same path, so it has to follow Draw
 * to appear on top.
 */
#include "engine/backend/glfw/GlRenderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstddef>

#include "engine/DebugOverlay.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/backend/glfw/FrameGeometry.h"
#include "engine/backend/glfw/OverlayPainter.h"
#include "engine/backend/glfw/SpriteShader.h"

namespace engine {

namespace {
// The offset is taken from the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
// vertex buffer must be bound first. With normalized, bytes 0..255 reach the shader as 0..1.
void Attribute(GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
}

void Viewport(const PixelBox& b) { glViewport(b.x, b.y, b.width, b.height); }
void Scissor(const PixelBox& b) { glScissor(b.x, b.y, b.width, b.height); }
}  // namespace

GlRenderer::~GlRenderer() {
    if (vertexBuffer != 0) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer != 0) glDeleteBuffers(1, &indexBuffer);
}

bool GlRenderer::BuildProgram(GlProgram& program, Uniforms& u, bool glow) {
    std::string fragment = SpriteShader::FragmentSource(glow);
    if (!program.Build(glow ? "sprite (glow)" : "sprite", SpriteShader::VertexSource(), fragment.c_str(),
                       SpriteShader::Attributes())) {
        return false;
    }
    u.projection = program.Uniform("uProjection");
    u.shineScale = program.Uniform("uShineScale");
    u.texture = program.Uniform("uTexture");
    u.tint = program.Uniform("uTint");
    u.texel = program.Uniform("uTexel");
    u.shinePhase = program.Uniform("uShinePhase");
    u.glowRange = program.Uniform("uGlowRange");
    // glUniform calls write to the program in use, and the values stay with that program. That is
    // why these two are set once here and not for each batch.
    program.Use();
    glUniform1i(u.texture, 0);
    glUniform1f(u.glowRange, SpriteBatch::kGlowRange);
    return true;
}

bool GlRenderer::Init() {
    if (!BuildProgram(plain, plainUniforms, false) || !BuildProgram(glowing, glowUniforms, true)) return false;
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // mirrored sprites arrive wound the other way
    glEnable(GL_BLEND);
    // Premultiplied blending: the shader multiplies by alpha, additive items give alpha 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Matches the sampler value 0 set in BuildProgram.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void GlRenderer::SetFramebufferSize(int width, int height) {
    // At least one pixel each way, even if the window reports 0, so the clamps to the framebuffer
    // size keep a valid range.
    framebufferW = width > 0 ? width : 1;
    framebufferH = height > 0 ? height : 1;
}

void GlRenderer::DrawBatch(const Batch& batch, const DrawList& list) {
    // World batches are mapped from the camera's world view into its viewport and take the global
    // tint. Others cover the full framebuffer, measured in the list's screen pixels, and stay
    // untinted.
    const bool world = batch.space == DrawItem::Space::World;
    const GlProgram& program = batch.glow ? glowing : plain;
    const Uniforms& u = batch.glow ? glowUniforms : plainUniforms;
    program.Use();

    PixelBox whole{0, 0, framebufferW, framebufferH};
    PixelBox viewport = world ? FrameGeometry::ToFramebuffer(list.viewportPixels, list.screenWidth, list.screenHeight,
                                                             framebufferW, framebufferH)
                              : whole;
    PixelBox scissor = viewport;
    if (batch.clipped) {
        // The clip is cut to the viewport, so a clipped world batch cannot paint over the bands
        // beside it.
        scissor = FrameGeometry::Intersect(
            viewport,
            FrameGeometry::ToFramebuffer(batch.clip, list.screenWidth, list.screenHeight, framebufferW, framebufferH));
    }
    // An empty box shows nothing, so the batch is skipped and not counted as a draw call.
    if (viewport.width == 0 || viewport.height == 0 || scissor.width == 0 || scissor.height == 0) return;
    Viewport(viewport);
    Scissor(scissor);

    Rect shown = world ? list.worldView
                       : Rect{0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)};
    FrameGeometry::Projection p = FrameGeometry::Onto(shown);
    glUniform4f(u.projection, p.scaleX, p.scaleY, p.offsetX, p.offsetY);
    glUniform1f(u.shineScale, 1.0f / (world ? SpriteShader::kShineSpacingWorld : SpriteShader::kShineSpacingPixels));
    Color tint = world ? list.globalTint : Color::White();
    glUniform4f(u.tint, tint.r, tint.g, tint.b, tint.a);
    double phase = std::isfinite(list.timeSeconds) ? list.timeSeconds / SpriteShader::kShinePeriodSeconds : 0.0;
    // Sends only the fraction of the current period, worked out in double: 2.25 periods become
    // 0.25. A float holding the full time would lose precision in a long session.
    glUniform1f(u.shinePhase, static_cast<float>(phase - std::floor(phase)));

    GlTextureCache::Bound texture = textureCache.Bind(batch.texture);
    // The step from one texel to the next in texture coordinates, 1/256 for a texture 256 wide.
    glUniform2f(u.texel, 1.0f / static_cast<float>(texture.width), 1.0f / static_cast<float>(texture.height));
    // The batch's indices count from its first vertex: point the attributes there.
    const std::size_t base = batch.baseVertex * sizeof(GpuVertex);
    // Locations 0 to 4 must follow the order of SpriteShader::Attributes(). The last three each
    // read four bytes in a row from the named member, so the member order in GpuVertex matters
    // too.
    Attribute(0, 2, GL_FLOAT, false, base + offsetof(GpuVertex, x));
    Attribute(1, 2, GL_FLOAT, false, base + offsetof(GpuVertex, u));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, base + offsetof(GpuVertex, rgba));
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, base + offsetof(GpuVertex, hue));
    Attribute(4, 4, GL_UNSIGNED_BYTE, true, base + offsetof(GpuVertex, glowR));
    // Indices are 16 bits and reach no further than 65535; shifting the attributes by the base
    // vertex lets later batches lie beyond that in the same buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint16_t)));  // NOLINT: an offset
    ++stats.drawCalls;
}

void GlRenderer::Draw(const DrawList& list, const TextureRegistry& /*textures: the registry is static*/) {
    auto start = std::chrono::steady_clock::now();
    // Reset here but not in DrawOverlay, so the overlay's draw calls and batching time add to the
    // frame's, while items and vertices count the main list alone.
    stats = {};

    // Black bands, then the camera's background inside its viewport.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferW, framebufferH);
    glClearColor(0, 0, 0, 1);
    // glClear ignores the viewport but obeys the scissor: this clear needs the scissor off to
    // reach the bands, and the next needs it on to stay inside the viewport.
    glClear(GL_COLOR_BUFFER_BIT);
    PixelBox viewport = FrameGeometry::ToFramebuffer(list.viewportPixels, list.screenWidth, list.screenHeight,
                                                     framebufferW, framebufferH);
    if (viewport.width > 0 && viewport.height > 0) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(viewport);
        glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawItems(list);
    stats.items = static_cast<int>(list.items.size());
    // Read before any overlay is drawn, since DrawOverlay rebuilds the same batcher with its own
    // list.
    stats.vertices = static_cast<int>(batcher.Vertices().size());
    stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GlRenderer::DrawOverlay(const DebugOverlay& overlay) {
    if (overlay.Items().empty()) return;
    OverlayPainter::Paint(overlay, framebufferW, framebufferH, overlayList);
    DrawItems(overlayList);
}

void GlRenderer::DrawItems(const DrawList& list) {
    auto start = std::chrono::steady_clock::now();
    batcher.Build(list);
    stats.batchMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto& vertices = batcher.Vertices();
    if (!vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // A fresh store each frame: the driver need not wait for last frame's draws to finish.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        const auto& indices = batcher.Indices();
        // Must stay bound while the batches are drawn: glDrawElements takes firstIndex as a byte
        // offset into this buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STREAM_DRAW);
        glEnable(GL_SCISSOR_TEST);
        // With depth testing off, the batcher's order alone decides what covers what.
        for (const Batch& batch : batcher.Batches()) DrawBatch(batch, list);
    }
    // The last batch's box is still set and would cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
