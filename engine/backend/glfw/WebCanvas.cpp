/*
 * Keeps the canvas's backing store in step with its size on the page and remembers the results for
 * the getters. MatchDisplaySize does the measuring, and the getters return what it last stored, so
 * they are only as fresh as its last call. Page visibility is passed on to GlfwWindow as focus
 * loss. Native builds get stubs instead.
 */
#include "engine/backend/glfw/WebCanvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/glfw/GlfwWindow.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
constexpr const char* kCanvas = "#canvas";
constexpr int kMaxBackingSide = 4096;
// All start at 1, so sizes are usable before the canvas is first measured.
int gPixelW = 1;
int gPixelH = 1;
double gCssW = 1;
double gCssH = 1;
double gRatio = 1;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) GlfwWindow::NotifyFocusLost();
    return EM_FALSE;
}

// JavaScript bodies: clang-format would take them for C++ and split their operators.
// clang-format off
EM_JS(void, JsToggleFullscreen, (), {
    if (document.fullscreenElement) {
        document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
        // The browser may refuse, for instance outside a user gesture; the empty catch keeps that
        // from becoming an unhandled rejection.
        document.documentElement.requestFullscreen().catch(function() {});
    }
});

// Hands the page the size of the WebAssembly memory in bytes, if it defined a handler.
EM_JS(void, JsReportFirstFrame, (), {
    if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame(HEAP8.length);
});
// clang-format on
}  // namespace

void WebCanvas::Install() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    MatchDisplaySize();
}

void WebCanvas::MatchDisplaySize() {
    double cssW = 0;
    double cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    if (cssW < 1 || cssH < 1) return;  // not laid out yet (or hidden): keep the last size
    double ratio = emscripten_get_device_pixel_ratio();
    // Written this way round so that NaN also becomes 1.
    if (!(ratio > 0)) ratio = 1;
    // 390 CSS pixels at ratio 3 give 1170; 1500 would give 4500 and is capped at 4096. Each side
    // is capped on its own.
    int w = std::clamp(static_cast<int>(std::lround(cssW * ratio)), 1, kMaxBackingSide);
    int h = std::clamp(static_cast<int>(std::lround(cssH * ratio)), 1, kMaxBackingSide);
    gRatio = ratio;
    gCssW = cssW;
    gCssH = cssH;
    int curW = 0;
    int curH = 0;
    emscripten_get_canvas_element_size(kCanvas, &curW, &curH);
    // Setting a canvas's size clears it even when the size is the same, so it is done only on a
    // change.
    if (curW != w || curH != h) emscripten_set_canvas_element_size(kCanvas, w, h);
    gPixelW = w;
    gPixelH = h;
}

int WebCanvas::PixelWidth() { return gPixelW; }
int WebCanvas::PixelHeight() { return gPixelH; }
double WebCanvas::CssWidth() { return gCssW; }
double WebCanvas::CssHeight() { return gCssH; }
double WebCanvas::PixelRatio() { return gRatio; }
void WebCanvas::ToggleFullscreen() { JsToggleFullscreen(); }
void WebCanvas::ReportFirstFrame() { JsReportFirstFrame(); }

#else

void WebCanvas::Install() {}
void WebCanvas::MatchDisplaySize() {}
// GlfwWindow asks GLFW for its sizes natively and doesn't use these zeros.
int WebCanvas::PixelWidth() { return 0; }
int WebCanvas::PixelHeight() { return 0; }
double WebCanvas::CssWidth() { return 0; }
double WebCanvas::CssHeight() { return 0; }
double WebCanvas::PixelRatio() { return 1; }
void WebCanvas::ToggleFullscreen() {}
void WebCanvas::ReportFirstFrame() {}

#endif

}  // namespace engine
