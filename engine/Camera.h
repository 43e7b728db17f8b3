#pragma once
// The orthographic camera that looks at the battlefield, and the conversion between screen pixels
// and world units through its viewport (the letterboxed part of the window).
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/RegistrationList.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class Camera : public Copyable<Camera> {
public:
    static constexpr float kRestSize = 3.375f;

    // The active camera tagged "MainCamera", else the first active camera.
    static Camera* Main();

    float orthographicSize = kRestSize;
    Color backgroundColor = Color::Black();
    // The part of the screen it draws to, in 0..1 of the screen on each axis (origin lower-left).
    Rect viewport{0, 0, 1, 1};
    int depth = 0;

    Rect PixelRect() const;
    float Aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world rectangle the camera shows.
    Rect WorldView() const;

    Camera() = default;
    Camera(const Camera&) = default;
    Camera& operator=(const Camera&) = delete;
    ~Camera() override;

protected:
    // Cameras keep a list of themselves, so Main() need not search every component of the scene.
    void OnAttach() override;
    void OnDetach() override;

private:
    RegistrationSlot slot;
};

}  // namespace engine
