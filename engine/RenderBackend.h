#pragma once
// Where a finished frame goes: the window's GLES2/WebGL renderer, or the headless recorder of tests.
// The render system hands it the frame's draw list, already sorted into drawing order, and the
// texture registry to upload from.
namespace engine {

class DebugOverlay;
class DrawList;
class TextureRegistry;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one frame. Items come sorted (DrawList::Sort); consecutive items for which
    // DrawItem::BatchesWith holds can go in one draw call.
    virtual void Draw(const DrawList& list, const TextureRegistry& textures) = 0;
    // The debug text areas and labels, drawn on top after Draw (only while the overlay is visible).
    virtual void DrawOverlay(const DebugOverlay& /*overlay*/) {}
};

}  // namespace engine
