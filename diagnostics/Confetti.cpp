#include "diagnostics/Confetti.h"

#include "audio/SoundBoard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"

namespace kivalor {

void Confetti::StartConfetti() {
    if (running) return;
    if (!confetti.Valid()) {
        engine::Log::WarningOnce("confetti template " + gameObject().Name(),
                                 "Confetti '" + gameObject().Name() + "': no burst template; no confetti");
        return;
    }
    running = true;
    engine::Trace::Event("confetti", {{"phase", "start"}});
    explosions = StartSequence(ConfettiExplosions());
}

void Confetti::StopConfetti() {
    if (!running) return;
    StopSequence(explosions);
    running = false;
    engine::Trace::Event("confetti", {{"phase", "stop"}});
}

// A disabled or destroyed component's sequences end with it: so do the bursts.
void Confetti::OnDisable() { StopConfetti(); }

engine::Sequence Confetti::ConfettiExplosions() {
    while (true) {
        Burst();
        co_await engine::WaitSeconds{engine::Random::Range(kGapMin, kGapMax)};
    }
}

void Confetti::Burst() {
    const engine::Vec3 at{engine::Random::Range(kXMin, kXMax), engine::Random::Range(kYMin, kYMax), 0};
    engine::Scene& scene = gameObject().GetScene();
    engine::GameObject& burst = scene.Instantiate(confetti);  // keeps the template's own turn
    burst.transform().SetPosition(at);
    ++bursts;
    engine::Trace::Event("confetti_burst", {{"x", at.x}, {"y", at.y}});
    if (GameSettings::ReducedMotion()) {
        // Made, so its effects draw their seeds from the game's chance as they would, and put away
        // unseen and unheard: the celebration plays the same with reduced motion on or off.
        burst.SetActive(false);
    } else if (SoundBoard* board = SoundBoard::instance.Get()) {
        board->PlaySFX(poof, 0, 1);
    }
    scene.Destroy(burst, kBurstLife);
}

}  // namespace kivalor
