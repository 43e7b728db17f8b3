#include "engine/backend/glfw/WebHitAreas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <string>

#include "engine/Screen.h"
#include "engine/ui/HitAreas.h"

namespace {
constexpr float kCssDpi = 96;

// clang-format off
EM_JS(void, JsInstallHitAreas, (), {
    var page = window.kivalor || (window.kivalor = {});
    page.hitAreas = function() { return JSON.parse(UTF8ToString(Module._kivalor_hit_areas())); };
});
// clang-format on
}  // namespace

// The text lives until the next call; the page parses it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kivalor_hit_areas() {
    static std::string json;
    const float dpi = engine::Screen::Dpi();
    json = engine::HitAreas::Json(dpi > 0 ? dpi / kCssDpi : 1);
    return json.c_str();
}
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
void WebHitAreas::Install() { JsInstallHitAreas(); }
#else
void WebHitAreas::Install() {}
#endif

}  // namespace engine
