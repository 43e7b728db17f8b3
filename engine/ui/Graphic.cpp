#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screen) const {
    RectTransform* rect = GetRectTransform();
    return rect != nullptr && rect->ContainsScreenPoint(screen);
}

}  // namespace engine
