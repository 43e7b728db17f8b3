/*
 * Receives the browser's mouse, touch and wheel events on the canvas and passes them to Input in
 * screen pixels. Attach registers the callbacks with the window as user data, which ToScreen needs
 * to convert positions. Touches are fed as touches, and one of them, held in gPrimaryTouch, also
 * acts as the mouse with its left button. The first touch event sets gTouchUsed for good.
 */
#include "engine/backend/glfw/WebPointerInput.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include "engine/Input.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/glfw/PointerMapping.h"
#endif

namespace engine {

namespace {
// Declared outside the #ifdef so that TouchUsed also builds natively, where it stays false.
bool gTouchUsed = false;
}  // namespace

bool WebPointerInput::TouchUsed() { return gTouchUsed; }

#ifdef __EMSCRIPTEN__
namespace {
constexpr const char* kCanvas = "#canvas";
constexpr long kNoTouch = -1;
// Identifier of the finger that acts as the mouse, or kNoTouch while no finger does.
long gPrimaryTouch = kNoTouch;

// user is the window given to Attach. Its sizes are read at every event, so a resize takes effect
// at once.
Vec2 ToScreen(void* user, long x, long y) {
    auto* window = static_cast<GlfwWindow*>(user);
    return PointerMapping::ToScreenPixels(static_cast<double>(x), static_cast<double>(y), window->PointerSpaceWidth(),
                                          window->PointerSpaceHeight(), window->PixelWidth(), window->PixelHeight());
}

// The DOM numbers buttons left 0, middle 1, right 2.
int EngineButton(unsigned short domButton) {
    switch (domButton) {
        case 0:
            return Input::kLeft;
        case 1:
            return Input::kMiddle;
        case 2:
            return Input::kRight;
        default:
            // Further buttons, such as back and forward, have no engine counterpart; OnMouse skips
            // negative values.
            return -1;
    }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    // The position goes first, so a press or release is already at the right spot when it arrives.
    Input::FeedPointerPosition(ToScreen(user, e->targetX, e->targetY));
    int button = EngineButton(e->button);
    // The type must be checked, since a plain move event also carries button 0.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && button >= 0) Input::FeedMouseButton(button, true);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && button >= 0) Input::FeedMouseButton(button, false);
    return EM_TRUE;
}

TouchPhase PhaseOf(int type) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return TouchPhase::Began;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return TouchPhase::Moved;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return TouchPhase::Ended;
        default:
            return TouchPhase::Canceled;
    }
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    gTouchUsed = true;
    TouchPhase phase = PhaseOf(type);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that merely rest on the screen; those have nothing new to
        // report.
        if (!t.isChanged) continue;
        Vec2 at = ToScreen(user, t.targetX, t.targetY);
        Input::FeedTouch({static_cast<int>(t.identifier), at, phase});
        // If finger 5 lands first, it takes the pointer, and finger 6 is fed as a touch alone.
        // When 5 lifts, the left button is released; 6 does not take over, and the next finger to
        // land does.
        if (phase == TouchPhase::Began && gPrimaryTouch == kNoTouch) {
            gPrimaryTouch = t.identifier;
            Input::FeedPointerPosition(at);
            Input::FeedMouseButton(Input::kLeft, true);
        } else if (t.identifier == gPrimaryTouch) {
            // Updated on the end event too, so the release happens where the finger left.
            Input::FeedPointerPosition(at);
            if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
                Input::FeedMouseButton(Input::kLeft, false);
                gPrimaryTouch = kNoTouch;
            }
        }
    }
    return EM_TRUE;  // no emulated mouse events after it
}
// The browser counts a wheel in pixels (or lines, or pages); a notch of a mouse wheel is about
// 100 pixels or 3 lines, and the sign is the other way round from the engine's.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    // A deltaY of 120 pixels becomes a scroll of -1.2; in page mode one page counts as one step.
    double perStep = e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : (e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0);
    Input::FeedScroll(static_cast<float>(-e->deltaY / perStep));
    return EM_TRUE;
}
}  // namespace

// The callbacks keep a raw pointer to the window, so it must stay alive while they are registered.
// Touchcancel is included so that a touch the browser takes away still releases the left button.
void WebPointerInput::Attach(GlfwWindow& window) {
    void* user = &window;
    emscripten_set_mousedown_callback(kCanvas, user, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, user, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, user, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, user, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, user, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, user, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, user, EM_TRUE, OnTouch);
    emscripten_set_wheel_callback(kCanvas, user, EM_TRUE, OnWheel);
}

#else

void WebPointerInput::Attach(GlfwWindow&) {}

#endif

}  // namespace engine
