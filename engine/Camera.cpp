/*
 * Finds the main camera and converts between screen pixels and world units. Both conversions turn
 * a point into a fraction of one rectangle and lay it out in the other, PixelRect and WorldView,
 * so one undoes the other. Cameras share one list, joined on attach and left on detach or
 * destruction.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

namespace {
RegistrationList<Camera>& Cameras() {
    static RegistrationList<Camera> list;
    return list;
}
}  // namespace

Camera::~Camera() { Cameras().Remove(this, slot); }

void Camera::OnAttach() { Cameras().Add(this, slot); }

void Camera::OnDetach() { Cameras().Remove(this, slot); }

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    if (scene == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* cam : Cameras().Compact()) {
        // Only the object's activity is checked, so a camera component that is itself disabled can
        // still be picked.
        if (&cam->gameObject().GetScene() != scene || !cam->gameObject().ActiveInHierarchy()) continue;
        if (cam->gameObject().CompareTag("MainCamera")) return cam;
        if (first == nullptr) first = cam;
    }
    return first;
}

Rect Camera::PixelRect() const {
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    Rect px = PixelRect();
    return px.height > 0 ? px.width / px.height : 1.0f;
}

Rect Camera::WorldView() const {
    Vec3 c = const_cast<Camera*>(this)->transform().Position();
    float halfH = orthographicSize;
    // At size 3.375 and aspect 16:9, halfW is 6, so the view is 12 by 6.75 units.
    float halfW = orthographicSize * Aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Rect px = PixelRect();
    Rect view = WorldView();
    // An empty viewport reads as its middle instead of dividing by zero; points outside it are not
    // clamped.
    float u = px.width > 0 ? (screen.x - px.x) / px.width : 0.5f;
    float v = px.height > 0 ? (screen.y - px.y) / px.height : 0.5f;
    Vec3 c = const_cast<Camera*>(this)->transform().Position();
    return {view.x + u * view.width, view.y + v * view.height, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect px = PixelRect();
    Rect view = WorldView();
    float u = view.width > 0 ? (world.x - view.x) / view.width : 0.5f;
    float v = view.height > 0 ? (world.y - view.y) / view.height : 0.5f;
    return {px.x + u * px.width, px.y + v * px.height};
}

}  // namespace engine
