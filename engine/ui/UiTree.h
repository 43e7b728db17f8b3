#pragma once
// This frame's widgets in drawing order: the canvases of the scene (screen canvases by their
// sorting order, world canvases after them), each walked through its hierarchy, parents before
// children, siblings in order, so a later sibling is drawn over an earlier one. The pointer tests
// the same list from the other end: what is drawn on top is hit first.
//
// The walk is kept until the hierarchy changes (GameObject::HierarchyVersion) or the canvases do;
// every Collect lays the kept widgets out again, so the pointer pass and the drawing pass of a frame
// share one walk and each sees the rectangles as they stand.
#include <cstdint>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class ScrollArea;
class Selectable;

class UiTree {
public:
    struct Element {
        Graphic* graphic = nullptr;
        WidgetFrame frame;  // its rectangle and matrix this frame
        bool clipped = false;
        Rect clip;  // screen pixels, when clipped
    };
    struct CanvasRange {
        Canvas* canvas = nullptr;
        std::size_t begin = 0;  // its elements
        std::size_t end = 0;
    };

    // Brings the tree up to date with the current scene's canvases: walked again if anything in
    // the hierarchy changed since the last walk, laid out again in any case.
    void Collect();
    void Clear();

    const std::vector<CanvasRange>& Canvases() const { return canvases; }
    const std::vector<Element>& Elements() const { return elements; }
    const std::vector<Selectable*>& Selectables() const { return selectables; }

    // The raycast target drawn on top at a screen point; null when the point is on no widget.
    Graphic* Raycast(Vec2 screen) const;
    // Whether a widget's centre can be seen and reached: on screen and inside its scroll area.
    bool IsReachable(const GameObject& object, Vec2 screen) const;

private:
    // An active object of a canvas's hierarchy, parents before children; its widgets are the
    // elements [firstElement, endElement).
    struct Node {
        int parent = -1;  // none: the canvas's own object
        RectTransform* rect = nullptr;
        ScrollArea* area = nullptr;
        std::size_t firstElement = 0;
        std::size_t endElement = 0;
    };
    // What a node passes down to its children: its frame and the clip its scroll areas make.
    struct Placement {
        WidgetFrame frame;
        bool clipped = false;
        Rect clip;
    };

    static std::vector<Canvas*> SortedCanvases();
    void Walk(GameObject& object, int parent);
    void Layout();
    // The canvases front to back: screen canvases over world ones, later drawn first.
    std::vector<const CanvasRange*> HitOrder() const;

    std::vector<CanvasRange> canvases;
    std::vector<Element> elements;
    std::vector<Selectable*> selectables;
    std::vector<Node> nodes;
    std::vector<std::size_t> canvasFirstNode;  // by canvas range
    std::vector<Placement> placements;         // by node, this layout's
    std::vector<Canvas*> walkedCanvases;
    std::uint64_t walkedVersion = 0;
    bool walked = false;
};

}  // namespace engine
