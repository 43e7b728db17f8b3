#pragma once
// A widget that draws on a canvas: a picture or a label. It fills its RectTransform's rectangle,
// is tinted by its colour and by the look of the button or slider it belongs to, and, as a raycast
// target, takes the pointer where it is drawn — even when fully transparent, which is how an
// invisible blocker stops clicks from reaching the battlefield.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

class RectTransform;
class UiPainter;
struct Rect;
struct WidgetFrame;

class Graphic : public Component {
public:
    Graphic() : Component(UiRole::Graphic) {}
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    // The tint a widget's look puts on top of the colour (hovered, pressed, disabled).
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color tint) { stateTint = tint; }
    Color DrawnColor() const { return color * stateTint; }

    // Whether a screen point falls on it, now.
    bool HitTest(Vec2 screen) const;
    // Whether a point in its own units falls on it, given its rectangle (by default: inside it).
    virtual bool Contains(Vec2 local, const Rect& rect) const;
    // Appends its shapes to the frame, placed by its rectangle and matrix.
    virtual void Paint(UiPainter& painter, const WidgetFrame& frame) const = 0;

private:
    Color stateTint = Color::White();
};

}  // namespace engine
