/*
 * Converts points between canvas units, screen pixels and world units, and keeps a registry of
 * attached canvases. OutputMatrix is the base of the conversions: for a screen canvas it leads
 * straight to pixels, for a world canvas to world units, which EventCamera then turns into pixels.
 * With no camera, a world canvas's world coordinates are passed on as they are. Roots filters the
 * registry down to the outermost canvases of the current scene.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

std::vector<Canvas*>& Canvas::Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::OnAttach() { Registry().push_back(this); }

void Canvas::OnDetach() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Blends the two ratios as logarithms, so doubling one and halving the other cancel out at match
// 0.5. A 1680 x 630 window against 840 x 630 has ratios 2 and 1, giving about 1.41. The negated
// tests also catch NaN; the fallback of 1 keeps RootRect from dividing by zero.
float Canvas::ScaleFactorFor(Vec2 reference, float match, int screenWidth, int screenHeight) {
    if (!(reference.x > 0) || !(reference.y > 0) || screenWidth <= 0 || screenHeight <= 0) return 1;
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(static_cast<float>(screenWidth) / reference.x);
    float logH = std::log2(static_cast<float>(screenHeight) / reference.y);
    return std::exp2(logW + (logH - logW) * m);
}

float Canvas::ScaleFactor() const {
    if (mode == Mode::Screen) {
        return ScaleFactorFor(referenceResolution, matchWidthOrHeight, Screen::Width(), Screen::Height());
    }
    Camera* cam = EventCamera();
    // orthographicSize is half the view's height: 600 pixels at size 5 make 60 pixels per world
    // unit.
    float pixelsPerWorldUnit =
        cam != nullptr && cam->orthographicSize > 0 ? cam->PixelRect().height / (2 * cam->orthographicSize) : 1.0f;
    // The root of the determinant is the geometric mean of the axis scales: 2 by 8 counts as 4. A
    // mirrored object has a negative determinant, hence fabs.
    return pixelsPerWorldUnit * std::sqrt(std::fabs(transform().WorldMatrix().Determinant()));
}

Rect Canvas::RootRect() const {
    if (mode == Mode::Screen) {
        float s = ScaleFactor();
        return {0, 0, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
    }
    return {-worldSize.x * worldPivot.x, -worldSize.y * worldPivot.y, worldSize.x, worldSize.y};
}

Affine2D Canvas::OutputMatrix() const {
    if (mode == Mode::World) return transform().WorldMatrix();
    float s = ScaleFactor();
    Affine2D m;
    m.a = s;
    m.d = s;
    return m;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    Vec3 out = OutputMatrix().Apply(Vec3(canvasPoint));
    if (mode == Mode::Screen) return out.XY();
    Camera* cam = EventCamera();
    return cam != nullptr ? cam->WorldToScreenPoint(out) : out.XY();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    Vec3 out(screen);
    if (mode == Mode::World) {
        Camera* cam = EventCamera();
        if (cam != nullptr) out = cam->ScreenToWorldPoint(screen);
    }
    return OutputMatrix().Inverse().Apply(out).XY();
}

Vec3 Canvas::CanvasToWorld(Vec2 canvasPoint) const {
    if (mode == Mode::World) return OutputMatrix().Apply(Vec3(canvasPoint));
    Camera* cam = EventCamera();
    Vec2 screen = CanvasToScreen(canvasPoint);
    if (cam == nullptr) return Vec3(screen);
    Vec3 world = cam->ScreenToWorldPoint(screen);
    world.z = 0;  // on the battlefield plane
    return world;
}

Camera* Canvas::EventCamera() const {
    if (mode == Mode::World && worldCamera) return worldCamera.Get();
    return Camera::Main();
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        // Keeps climbing after a hit, so the outermost canvas wins.
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return root;
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> out;
    Scene* scene = Scene::Current();
    for (Canvas* c : Registry()) {
        // The registry spans scenes and can still hold canvases already marked destroyed.
        if (&c->gameObject().GetScene() != scene || c->IsDestroyed()) continue;
        if (RootOf(c->gameObject()) == c) out.push_back(c);
    }
    return out;
}

}  // namespace engine
