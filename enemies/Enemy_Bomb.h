#pragma once
// A chemist's firebomb: a flask spinning through the air on the arc its chemist found. Coming down
// to the height of its target, it drops onto the nearest square and bursts there: the blast hurts
// the one thing standing exactly on that spot, and the ground it leaves burns on for ten seconds.
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Vec2.h"

namespace kivalor {

class BurningGround;

class Enemy_Bomb : public engine::Copyable<Enemy_Bomb> {
public:
    static constexpr float kSpin = 540;  // degrees a second
    static constexpr float kRemoveAfter = 11;
    static constexpr engine::Vec2 kBlastBox{0.25f, 0.25f};

    // ---- designer values ----
    engine::Handle<engine::GameObject> Trail;
    engine::Handle<engine::Body2D> body;
    engine::Handle<engine::GameObject> bombObject;  // the spinning flask
    engine::Handle<engine::AudioSource> fuse;  // hisses while it flies
    engine::AudioClipRef explosionSFX;
    engine::Handle<engine::ParticleSystem> explosion;
    engine::Handle<BurningGround> fire;
    float explosionDamage = 150;

    // ---- state ----
    float targetY = 0;
    bool hit = false;
    std::string thrower;  // the name of the chemist that threw it

    void SetTarget(engine::Vec2 target, const std::string& name);
    void OnFirstFrame() override;
    void OnUpdate() override;
    // Where a bomb coming down at (x, y) lands: the nearest square (halves to the even one).
    static engine::Vec2 Landing(engine::Vec2 at);

private:
    void Explode();
    void Blast();
};

}  // namespace kivalor
