#pragma once
// The root a set of widgets is laid out in and drawn from. A screen canvas covers the window at a
// reference resolution: its units are scaled to the window by a blend of the width and height ratios
// (match 0 follows the width, 1 the height, 0.5 the geometric mean of both), so a layout made for
// 840 × 630 keeps its proportions on a phone in landscape and on a 1080p monitor alike. A world
// canvas is a panel on the battlefield (a day title, a meat drop you tap): its units are mapped to
// world units by its object's transform and it sorts with the sprites by its layer and order.
//
// Canvas space: screen canvases have their origin at the window's lower-left corner, y up, one
// unit = ScaleFactor() pixels; world canvases have their origin at their object's position.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class Camera;

class Canvas : public Copyable<Canvas> {
public:
    enum class Mode { Screen, World };

    Mode mode = Mode::Screen;
    // Screen canvases: the size the layout was made for, and how to scale it to the window.
    Vec2 referenceResolution{840, 630};
    float matchWidthOrHeight = 0.5f;
    // Screen canvases: higher orders are drawn over lower ones and take the pointer first. World
    // canvases: the order (and layer) of their items among the world's sprites.
    int sortingOrder = 0;
    int sortingLayer = 0;
    // World canvases: the panel's size in canvas units and the point of it at the object's position.
    Vec2 worldSize{100, 100};
    Vec2 worldPivot{0.5f, 0.5f};
    // World canvases: the camera that sees them (none: the main camera).
    Handle<Camera> worldCamera;

    // Pixels per canvas unit of a screen canvas at a window size.
    static float ScaleFactorFor(Vec2 referenceResolution, float match, int screenWidth, int screenHeight);
    // Pixels per canvas unit now (for a world canvas: at its object's scale through its camera).
    float ScaleFactor() const;
    // The root rectangle widgets are anchored to, in canvas space.
    Rect RootRect() const;
    // The widgets' frame: canvas space to screen pixels (screen canvases) or world units (world canvases).
    Affine2D OutputMatrix() const;

    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // World position of a canvas point: screen canvases through the main camera, at its depth.
    Vec3 CanvasToWorld(Vec2 canvasPoint) const;
    Camera* EventCamera() const;

    // The outermost canvas at or above an object; null when it is on none.
    static Canvas* RootOf(const GameObject& object);
    // Canvases that are not inside another canvas, in the order they were added.
    static std::vector<Canvas*> Roots();

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    static std::vector<Canvas*>& Registry();
};

}  // namespace engine
