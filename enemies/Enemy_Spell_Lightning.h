#pragma once
// One of the green wizard's strikes: lightning falls on a spot at once and hurts every dragon whose
// body is in the struck area.
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace kivalor {

class Enemy_Spell_Lightning : public engine::Copyable<Enemy_Spell_Lightning> {
public:
    static constexpr float kLinger = 1;

    // ---- designer values ----
    float damage = 250;
    engine::Vec2 overlapBoxSize{0.8f, 0.8f};

    void OnFirstFrame() override;
};

}  // namespace kivalor
