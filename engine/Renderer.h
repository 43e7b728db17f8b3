#pragma once
// What every drawn component shares (sprites, lines, particles, lights): a sorting layer and order,
// and a place in the list the render system walks each frame, in the order renderers were added.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/RegistrationList.h"

namespace engine {

// What a renderer needs to know about the frame it draws into.
struct RenderContext {
    Rect worldView;     // the world rectangle the camera shows: things wholly outside are skipped
    bool cull = true;
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Drawn by an interface widget that shows it (a model on a canvas), not on the battlefield.
    bool drawnByInterface = false;

    Renderer() = default;
    Renderer(const Renderer&) = default;  // settings; the copy registers when it is attached
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // Appends this frame's items. Called only while the renderer is active and enabled.
    virtual void AppendDraw(DrawList& list, const RenderContext& context) const = 0;

    // Every renderer attached to an object, in the order they were attached.
    static const std::vector<Renderer*>& All();

protected:
    void OnAttach() override;
    void OnDetach() override;
    // The keys of an item of this renderer: its layer, order and depth.
    DrawItem Keys(float z) const;

private:
    void Unregister();
    RegistrationSlot slot;
};

}  // namespace engine
