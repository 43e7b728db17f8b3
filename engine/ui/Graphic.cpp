/*
 * Tests a screen point against a widget by converting it to the widget's own units and asking the
 * virtual Contains, so a subclass can narrow the area.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screen) const {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return false;
    WidgetFrame frame = rt->Frame();
    return !RectTransform::IsCollapsed(frame.toCanvas) && Contains(rt->ScreenToLocal(screen, frame.toCanvas), frame.rect);
}

bool Graphic::Contains(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

}  // namespace engine
