#pragma once
// An egg the mascot has laid on a square. Its hatching animation calls PlayJump and PlayBreak as the
// shell rocks and cracks, then SpawnDefender: the dragon of its kind comes out on its square (a Topaz
// on the right-hand one of its two) and the empty shell goes three seconds later.
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Vec3.h"

namespace kivalor {

class EggBehavior : public engine::Copyable<EggBehavior> {
public:
    static constexpr float kShellRemovalDelay = 3;

    // ---- template values ----
    engine::Prefab defenderPrefab;
    engine::Handle<engine::ParticleSystem> explosionParticles;

    // Records where it was laid and what it holds; a scripted egg that is never laid this way
    // hatches where it stands, as the kind its template says.
    void Lay(engine::Vec3 position, int kind);
    void PlayJump();
    void PlayBreak();
    void SpawnDefender();
    void OnCreate() override;
    void OnAnimationEvent(std::string_view eventName) override;

    int Kind() const { return kind; }
    engine::Vec3 LaidAt() const { return laidAt; }
    bool Hatched() const { return hatched; }

    // The kind its template gives it (Egg::Type).
    int templateKind = 1;

private:
    engine::Vec3 laidAt;
    int kind = 1;
    bool hatched = false;
};

}  // namespace kivalor
