/*
 * Flattens the active canvases into index-linked lists of nodes and elements, and answers pointer
 * queries from them. Collect sorts the canvases, walks their objects when the kept walk is out of
 * date, and then calls Layout, which fills in the frames and clips that Raycast and IsReachable
 * read. Both queries therefore see the state of the last Collect. The lists hold raw pointers and
 * own nothing.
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
// Rectangles that don't meet give a zero size instead of a negative one: x spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// Resetting walked is enough to force a new walk, because Collect tests it before it looks at
// walkedVersion.
void UiTree::Clear() {
    canvases.clear();
    elements.clear();
    selectables.clear();
    nodes.clear();
    canvasFirstNode.clear();
    placements.clear();
    walkedCanvases.clear();
    walked = false;
}

std::vector<Canvas*> UiTree::SortedCanvases() {
    std::vector<Canvas*> roots = Canvas::Roots();
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](Canvas* c) { return !c->IsActiveAndEnabled(); }),
                roots.end());
    // Stable, so world canvases keep the order Roots gave them; their layers and depth matter only
    // in HitOrder.
    std::stable_partition(roots.begin(), roots.end(), [](Canvas* c) { return c->mode == Canvas::Mode::Screen; });
    auto screenEnd =
        std::find_if(roots.begin(), roots.end(), [](Canvas* c) { return c->mode != Canvas::Mode::Screen; });
    // Canvases with equal sortingOrder keep their Roots order, and HitOrder relies on that to put
    // the later one in front.
    std::stable_sort(roots.begin(), screenEnd, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiTree::Collect() {
    std::vector<Canvas*> roots = SortedCanvases();
    if (!walked || roots != walkedCanvases || GameObject::HierarchyVersion() != walkedVersion) {
        canvases.clear();
        elements.clear();
        selectables.clear();
        nodes.clear();
        canvasFirstNode.clear();
        for (Canvas* canvas : roots) {
            // The end is known only after the walk. A canvas without graphics still gets an empty
            // range, which keeps canvases and canvasFirstNode in step.
            CanvasRange range{canvas, elements.size(), 0};
            canvasFirstNode.push_back(nodes.size());
            Walk(canvas->gameObject(), -1);
            range.end = elements.size();
            canvases.push_back(range);
        }
        walkedCanvases = std::move(roots);
        walkedVersion = GameObject::HierarchyVersion();
        walked = true;
    }
    Layout();
}

// Depth first, appending to the shared lists. An inactive or destroyed object ends its branch
// here, so its children are not visited even if they are active themselves.
void UiTree::Walk(GameObject& object, int parent) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    Node node;
    node.parent = parent;
    node.firstElement = elements.size();
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        if (component->Role() == Component::UiRole::None || !component->Enabled() || component->IsDestroyed()) continue;
        switch (component->Role()) {
            case Component::UiRole::Graphic:
                elements.push_back({static_cast<Graphic*>(component), {}, false, {}});
                break;
            case Component::UiRole::RectTransform:
                node.rect = static_cast<RectTransform*>(component);
                break;
            case Component::UiRole::ScrollArea:
                node.area = static_cast<ScrollArea*>(component);
                break;
            case Component::UiRole::Selectable:
                selectables.push_back(static_cast<Selectable*>(component));
                break;
            case Component::UiRole::None:
                break;
        }
    }
    // Taken before the children are walked, so the range covers this object's own graphics and
    // none of its descendants'.
    node.endElement = elements.size();
    // Children refer to the parent by index, since the recursion grows nodes and may move its
    // storage.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(node);
    for (Transform* child : object.transform().Children()) Walk(child->gameObject(), index);
}

void UiTree::Layout() {
    // Parents come before their children, so each node's placement is ready for its children.
    // The canvas's own object is laid out as the canvas; others by their rectangle, if they have one.
    placements.resize(nodes.size());
    for (std::size_t r = 0; r < canvases.size(); ++r) {
        const Placement top{WidgetFrame{canvases[r].canvas->RootRect(), {}}, false, {}};
        // A canvas's nodes run up to the next canvas's first: with first nodes 0 and 4 and seven
        // nodes in all, the ranges are 0 to 3 and 4 to 6.
        const std::size_t end = r + 1 < canvases.size() ? canvasFirstNode[r + 1] : nodes.size();
        for (std::size_t i = canvasFirstNode[r]; i < end; ++i) {
            const Node& n = nodes[i];
            const Placement& from = n.parent < 0 ? top : placements[static_cast<std::size_t>(n.parent)];
            Placement& here = placements[i];
            here.frame = n.rect != nullptr && n.parent >= 0 ? n.rect->FrameIn(from.frame) : from.frame;
            // Elements take the clip that came from the parent, not the one made below, so a
            // scroll area cuts its descendants but not the graphics on its own object.
            for (std::size_t e = n.firstElement; e < n.endElement; ++e) {
                elements[e].frame = here.frame;
                elements[e].clipped = from.clipped;
                elements[e].clip = from.clip;
            }
            here.clipped = from.clipped;
            here.clip = from.clip;
            if (n.area != nullptr && n.rect != nullptr) {
                Rect box = n.rect->ScreenBounds();
                // Nested areas can only narrow the clip: a child shows where all the boxes around
                // it overlap.
                here.clip = from.clipped ? Intersect(from.clip, box) : box;
                here.clipped = true;
            }
        }
    }
}

// Reversed before the stable sort so that ties go to the canvas drawn later: screen canvases A, B,
// C with orders 0, 0, 5 come out as C, B, A. World canvases compare layer, then order, then the
// smaller z. The pointers lead into canvases and last only until that list changes.
std::vector<const UiTree::CanvasRange*> UiTree::HitOrder() const {
    std::vector<const CanvasRange*> order;
    for (const CanvasRange& r : canvases) order.push_back(&r);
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
        return ca.transform().Position().z < cb.transform().Position().z;
    });
    return order;
}

Graphic* UiTree::Raycast(Vec2 screen) const {
    for (const CanvasRange* range : HitOrder()) {
        Vec2 canvasPoint = range->canvas->ScreenToCanvas(screen);
        // Counts from one past the index, so the unsigned counter can stop at begin without
        // wrapping below zero.
        for (std::size_t i = range->end; i > range->begin; --i) {
            const Element& e = elements[i - 1];
            if (!e.graphic->raycastTarget) continue;
            // Clips are in screen pixels, so this takes the raw point; the shape test below needs
            // the point in canvas coordinates.
            if (e.clipped && !e.clip.Contains(screen)) continue;
            // A collapsed matrix has no usable inverse, so it must be passed over before Inverse
            // is called.
            if (RectTransform::IsCollapsed(e.frame.toCanvas)) continue;
            Vec2 local = e.frame.toCanvas.Inverse().Apply(Vec3(canvasPoint)).XY();
            if (e.graphic->Contains(local, e.frame.rect)) return e.graphic;
        }
    }
    return nullptr;
}

// The first element on the object decides. An object with no graphic in the list counts as
// reachable anywhere in the window, and widgets drawn over it are not considered.
bool UiTree::IsReachable(const GameObject& object, Vec2 screen) const {
    Rect window{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!window.Contains(screen)) return false;
    for (const Element& e : elements) {
        if (&e.graphic->gameObject() == &object) return !e.clipped || e.clip.Contains(screen);
    }
    return true;
}

}  // namespace engine
