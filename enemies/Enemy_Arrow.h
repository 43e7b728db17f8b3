#pragma once
// An archer's arrow: a body flying the arc its archer computed, turned along its flight. Coming
// down, to the left of where it was loosed, it sticks in the first thing it meets and hurts it; an
// Emerald carried over the field is hit at any height. One that meets nothing sticks in the ground
// 0.4 below its launch height. Either way it lies there until its five seconds are up.
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace kivalor {

class Enemy_Arrow : public engine::Copyable<Enemy_Arrow> {
public:
    static constexpr float kLifetime = 5;
    static constexpr float kGroundDrop = 0.4f;   // below its launch height it is in the ground
    static constexpr float kHitCeiling = 0.2f;   // above its launch height it hits nothing
    static constexpr const char* kCarriedEmeraldTag = "Emerald";

    // ---- designer values ----
    engine::Handle<engine::GameObject> Trail;
    engine::Handle<engine::Body2D> body;
    engine::Handle<engine::Collider> myCollider;
    engine::Handle<engine::SpriteRenderer> sprite;
    const engine::Sprite* arrowHit = nullptr;  // the arrow stuck in something
    engine::Handle<engine::AudioSource> audioSource;
    engine::AudioClipRef hitSound;
    float damage = 50;

    // ---- state ----
    bool hit = false;
    float x0 = 0;
    float y0 = 0;
    // What it stuck in ("ground" or the struck object's name), for the trace and the tests.
    std::string stuckIn;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider& other) override;

    // Whether an arrow at (x, y), loosed from (x0, y0), hits a collider of this tag.
    static bool Hits(float x, float y, float x0, float y0, bool carriedEmerald);

private:
    void Hit(engine::Collider& other);
    // No more flying: collider and body go; the sprite shows the arrow stuck.
    void Stick();
    void PointAlongFlight();
};

}  // namespace kivalor
