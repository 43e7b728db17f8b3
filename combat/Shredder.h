#pragma once
// The cave mouth: an enemy that reaches it shakes the picture, makes the queen cry out and takes the
// day's only life. Only an enemy's collider counts, so a stray projectile or effect never ends a day.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec3.h"

namespace kivalor {

class SoundBoard;

class Shredder : public engine::Copyable<Shredder> {
public:
    static constexpr float kShakeSeconds = 0.8f;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr float kQueenCryDelay = 0.15f;

    void OnFirstFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Handle<SoundBoard> soundBoard;
};

}  // namespace kivalor
