#pragma once
// The window's renderer (GLES 2 natively, WebGL in the browser): draws a frame's sorted draw list
// in as few calls as its textures, spaces and clips allow. World items go through the camera's view
// into the letterboxed viewport, whose bands stay black; screen items cover the whole window.
#include <memory>

#include "engine/DrawList.h"
#include "engine/RenderBackend.h"
#include "engine/backend/glfw/GlProgram.h"
#include "engine/backend/glfw/GlTextureCache.h"
#include "engine/backend/glfw/SpriteBatch.h"

namespace engine {

class GlRenderer : public RenderBackend {
public:
    GlRenderer() = default;
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders in the current context; false, with the compiler's message logged,
    // when the driver refuses them.
    bool Init();
    // The size of the framebuffer drawn into, in pixels.
    void SetFramebufferSize(int width, int height);
    void Draw(const DrawList& list, const TextureRegistry& textures) override;
    // The debug overlay's text areas and labels, over the frame just drawn.
    void DrawOverlay(const DebugOverlay& overlay) override;

    struct FrameStats {
        int drawCalls = 0;  // the frame's and the overlay's
        int items = 0;
        int vertices = 0;
        double cpuMilliseconds = 0;    // time spent in Draw on the CPU (the GPU runs on after it)
        double batchMilliseconds = 0;  // of which building the vertices and batches
    };
    const FrameStats& LastFrame() const { return stats; }

private:
    struct Uniforms {
        int projection = -1;
        int shineScale = -1;
        int texture = -1;
        int tint = -1;
        int texel = -1;
        int shinePhase = -1;
        int glowRange = -1;
    };
    bool BuildProgram(GlProgram& program, Uniforms& uniforms, bool glow);
    void DrawItems(const DrawList& list);
    void DrawBatch(const Batch& batch, const DrawList& list);

    GlProgram plain;
    GlProgram glowing;
    Uniforms plainUniforms;
    Uniforms glowUniforms;
    GlTextureCache textureCache;
    SpriteBatch batcher;
    DrawList overlayList;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int framebufferW = 1;
    int framebufferH = 1;
    FrameStats stats;
};

}  // namespace engine
