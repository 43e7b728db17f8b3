#pragma once
// This frame's widgets in drawing order: the canvases of the scene (screen canvases by their
// sorting order, world canvases after them), each walked through its hierarchy, parents before
// children, siblings in order, so a later sibling is drawn over an earlier one. The pointer tests
// the same list from the other end: what is drawn on top is hit first.
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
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

    // Walks the current scene's canvases again.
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
    void Walk(GameObject& object, const WidgetFrame& parent, bool isRoot, bool clipped, Rect clip);
    // The canvases front to back: screen canvases over world ones, later drawn first.
    std::vector<const CanvasRange*> HitOrder() const;

    std::vector<CanvasRange> canvases;
    std::vector<Element> elements;
    std::vector<Selectable*> selectables;
};

}  // namespace engine
