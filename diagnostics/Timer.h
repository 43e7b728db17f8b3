#pragma once
// The developer's scene clock: "TIME: " and the game seconds since the scene was loaded, on a label
// of the debug controls.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

namespace kivalor {

class Timer : public engine::Copyable<Timer> {
public:
    engine::Handle<engine::Label> timerText;

    void OnUpdate() override;

    // "TIME: 12.5": the seconds to seven significant digits.
    static std::string Text(double seconds);
};

}  // namespace kivalor
