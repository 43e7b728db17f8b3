/*
 * Flattens the scene's canvases into one list of elements in drawing order, where each CanvasRange
 * marks its slice from begin up to but not including end. Walk passes the frame and clip down the
 * hierarchy, and Raycast reads the slices backwards to find the top widget. Frames are in canvas
 * units but clips in screen pixels, so a hit test needs the point in both. The lists hold raw
 * pointers, so Collect must run again once objects may have changed.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UiTree::Clear() {
    canvases.clear();
    elements.clear();
    selectables.clear();
}

void UiTree::Collect() {
    Clear();
    std::vector<Canvas*> roots = Canvas::Roots();
    // Screen canvases move to the front with their order kept. World canvases are not sorted here,
    // since their draw items carry layer, order and z as sort keys.
    std::stable_partition(roots.begin(), roots.end(), [](Canvas* c) { return c->mode == Canvas::Mode::Screen; });
    auto screenEnd =
        std::find_if(roots.begin(), roots.end(), [](Canvas* c) { return c->mode != Canvas::Mode::Screen; });
    std::stable_sort(roots.begin(), screenEnd, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : roots) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // The end is only known after the walk has added the elements.
        CanvasRange range{canvas, elements.size(), 0};
        Walk(canvas->gameObject(), WidgetFrame{canvas->RootRect(), {}}, true, false, {});
        range.end = elements.size();
        canvases.push_back(range);
    }
}

void UiTree::Walk(GameObject& object, const WidgetFrame& parent, bool isRoot, bool clipped, Rect clip) {
    // ActiveSelf is enough, because an inactive parent has already stopped the walk and Collect
    // has checked the canvas.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // The canvas's own object is laid out as the canvas; others by their rectangle, if they have one.
    WidgetFrame frame = parent;
    ScrollArea* area = nullptr;
    RectTransform* rect = nullptr;
    const std::size_t first = elements.size();
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* g = dynamic_cast<Graphic*>(component)) {
            // The frame stays empty for now, since the RectTransform may come later in the
            // component list; the loop further down fills it in.
            elements.push_back({g, {}, clipped, clip});
        } else if (auto* r = dynamic_cast<RectTransform*>(component)) {
            rect = r;
        } else if (auto* a = dynamic_cast<ScrollArea*>(component)) {
            area = a;
        }
        // Tested outside the chain above, so a component that is also one of those kinds is still
        // listed.
        if (auto* s = dynamic_cast<Selectable*>(component)) selectables.push_back(s);
    }
    if (rect != nullptr && !isRoot) frame = rect->FrameIn(parent);
    for (std::size_t i = first; i < elements.size(); ++i) elements[i].frame = frame;
    if (area != nullptr && rect != nullptr) {
        // The new clip reaches the children only: this object's own graphics were stored with the
        // clip from above. A nested area can only narrow the clip it is given.
        Rect box = rect->ScreenBounds();
        clip = clipped ? Intersect(clip, box) : box;
        clipped = true;
    }
    for (Transform* child : object.transform().Children()) Walk(child->gameObject(), frame, false, clipped, clip);
}

std::vector<const UiTree::CanvasRange*> UiTree::HitOrder() const {
    std::vector<const CanvasRange*> order;
    for (const CanvasRange& r : canvases) order.push_back(&r);
    // Reversing before the stable sort puts the later drawn canvas first among equals: A then B
    // with the same keys becomes B then A, and the sort leaves them so.
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [](const CanvasRange* a, const CanvasRange* b) {
        const Canvas& ca = *a->canvas;
        const Canvas& cb = *b->canvas;
        bool sa = ca.mode == Canvas::Mode::Screen;
        bool sb = cb.mode == Canvas::Mode::Screen;
        if (sa != sb) return sa;
        if (sa) return ca.sortingOrder > cb.sortingOrder;
        if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer > cb.sortingLayer;
        if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder > cb.sortingOrder;
        // At equal layer and order, the smaller z is in front.
        return ca.transform().Position().z < cb.transform().Position().z;
    });
    return order;
}

Graphic* UiTree::Raycast(Vec2 screen) const {
    for (const CanvasRange* range : HitOrder()) {
        Vec2 canvasPoint = range->canvas->ScreenToCanvas(screen);
        // Counts down with i - 1 as the index, because an unsigned i could not pass below zero to
        // end the loop.
        for (std::size_t i = range->end; i > range->begin; --i) {
            const Element& e = elements[i - 1];
            if (!e.graphic->raycastTarget) continue;
            if (e.clipped && !e.clip.Contains(screen)) continue;
            // Checked before Inverse, which a matrix flattened to no area does not have.
            if (RectTransform::IsCollapsed(e.frame.toCanvas)) continue;
            Vec2 local = e.frame.toCanvas.Inverse().Apply(Vec3(canvasPoint)).XY();
            if (e.graphic->Contains(local, e.frame.rect)) return e.graphic;
        }
    }
    return nullptr;
}

bool UiTree::IsReachable(const GameObject& object, Vec2 screen) const {
    Rect window{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!window.Contains(screen)) return false;
    for (const Element& e : elements) {
        // The object's first element decides. An object with no element in the list counts as
        // reachable wherever the point is inside the window.
        if (&e.graphic->gameObject() == &object) return !e.clipped || e.clip.Contains(screen);
    }
    return true;
}

}  // namespace engine
