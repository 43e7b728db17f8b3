#include "diagnostics/Timer.h"

#include <cstdio>

#include "engine/Time.h"

namespace kivalor {

void Timer::OnUpdate() {
    if (engine::Label* label = timerText.Get()) label->text = Text(engine::Time::TimeSinceSceneLoad());
}

std::string Timer::Text(double seconds) {
    char text[48];
    // Seven significant digits, as a clock kept in single precision reads.
    std::snprintf(text, sizeof text, "TIME: %.7g", seconds);
    return text;
}

}  // namespace kivalor
