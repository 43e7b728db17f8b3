#pragma once
// Draws the scene: in the Animate phase it moves every particle effect on, in the Render phase it
// gathers what every active renderer draws through the main camera into the frame's draw list,
// lets the interface add its widgets and text, sorts it and hands it to the render backend.
#include <functional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/SortingGroupResolver.h"

namespace engine {

class RenderBackend;

class RenderSystem : public EngineSystem {
public:
    // Adds to the frame after the scene's renderers, before sorting (widgets, text, debug shapes).
    using DrawHook = std::function<void(Scene& scene, DrawList& list)>;

    // The backend that draws (not owned: it must outlive its use here, or be replaced by null).
    void SetBackend(RenderBackend* backend) { this->backend = backend; }
    RenderBackend* Backend() const { return backend; }

    int AddDrawHook(DrawHook hook);
    void RemoveDrawHook(int id);

    // Fills a draw list with the scene as the main camera sees it, sorted.
    void BuildFrame(Scene& scene, DrawList& list);
    // The last frame built by Render.
    const DrawList& LastFrame() const { return frame; }

    void Animate(Scene& scene, float gameStep, float realStep) override;
    void Render(Scene& scene, const DebugOverlay& overlay) override;

private:
    struct Hook {
        int id;
        DrawHook call;
    };
    RenderBackend* backend = nullptr;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    DrawList frame;
    SortingGroupResolver groups;
};

}  // namespace engine
