/*
 * Runs the window's growth as a sequence: each frame turns the elapsed time into a size fraction,
 * applies it to the window and its children, and yields. Closing runs the same curve backwards and
 * deactivates the object at the end.
 */
#include "story/RepeatWindow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

float RepeatWindow::Fraction(Growth growth, float t) {
    if (growth == Growth::Quick) return std::clamp(4 * t, 0.0f, 1.0f);
    // SmootherStep gives 0.5 at t = 0.5, and dividing by 0.5 makes that 1; the clamp then holds 1
    // for the rest of the second.
    return std::clamp(engine::Mathf::SmootherStep(std::min(t, 1.0f)) / 0.5f, 0.0f, 1.0f);
}

float RepeatWindow::Seconds(Growth growth) { return growth == Growth::Quick ? 0.25f : 1.0f; }

engine::Sequence RepeatWindow::Lerp(engine::Handle<engine::RectTransform> window, engine::Handle<engine::Label> label,
                                    const char* question, bool open, Growth growth) {
    if (!window) co_return;
    window->gameObject().SetActive(true);
    if (open) engine::Trace::Event("repeat_window", {{"open", true}});
    if (engine::Label* l = label.Get(); l != nullptr && question != nullptr) l->text = question;
    const float seconds = Seconds(growth);
    for (float t = 0; t < seconds;) {
        // Time is added before the fraction is taken, so the last pass has t at or past the
        // duration and ends on exactly 1 or 0.
        t += engine::Time::UnscaledDeltaTime();
        const float p = Fraction(growth, t);
        if (!window) co_return;
        const float fraction = open ? p : 1 - p;
        window->SetSize({fraction * kSize.x, fraction * kSize.y});
        for (engine::Transform* child : window->transform().Children()) child->SetLocalScale({fraction, fraction, 1});
        co_await engine::NextFrame();
    }
    if (!open && window) {
        window->gameObject().SetActive(false);
        engine::Trace::Event("repeat_window", {{"open", false}});
    }
}

}  // namespace kivalor
