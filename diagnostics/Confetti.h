#pragma once
// The confetti of a celebration: bursts of coloured paper popping one after another over the
// field, each with a soft "poof", for as long as the object lives or until stopped. A burst is a copy
// of the `confetti` template (a particle effect that plays once), made at a random point above the
// middle of the field and taken away 2.3 s later; the next one follows 0.3 to 2 s after. With reduced
// motion (GameSettings) the bursts keep their rhythm but are never shown, nor their poofs heard.
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"

namespace kivalor {

class Confetti : public engine::Copyable<Confetti> {
public:
    // Where bursts pop (world units) and how they follow each other (game seconds).
    static constexpr float kXMin = 1;
    static constexpr float kXMax = 8;
    static constexpr float kYMin = 3;
    static constexpr float kYMax = 6;
    static constexpr float kBurstLife = 2.3f;
    static constexpr float kGapMin = 0.3f;
    static constexpr float kGapMax = 2;

    // One burst.
    engine::Prefab confetti;
    engine::AudioClipRef poof;

    // Starts the bursts; a second call while they run changes nothing.
    void StartConfetti();
    // No new bursts; those in the air finish falling.
    void StopConfetti();
    bool IsRunning() const { return running; }
    // Bursts made so far.
    int BurstCount() const { return bursts; }

    void OnDisable() override;

private:
    engine::Sequence ConfettiExplosions();
    void Burst();

    engine::SequenceHandle explosions;
    bool running = false;
    int bursts = 0;
};

}  // namespace kivalor
