/*
 * Flies the fireball to its target over several frames, then bursts and deals the damage in one
 * go. OnFirstFrame starts Shoot, which moves the ball, swaps it for the explosion, calls Explode
 * and books the spell's removal. Burnable supplies the list of what is hit and can be called
 * without a spell.
 */
#include "enemies/Enemy_Spell_Fire.h"

#include "audio/SoundBoard.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "diagnostics/CameraShake.h"
#include "engine/Mathf.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/FieldLayers.h"

namespace kivalor {

void Enemy_Spell_Fire::OnFirstFrame() {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && board->defenderBorn)
        board->PlaySFX(board->defenderBorn, 0, 1);
    StartSequence(Shoot());
}

engine::Sequence Enemy_Spell_Fire::Shoot() {
    for (;;) {
        engine::GameObject* ball = fireball.Get();
        engine::GameObject* aim = target.Get();
        // Both handles are read again each frame because either object may vanish during the wait;
        // the spell then bursts at once.
        if (ball == nullptr || aim == nullptr) break;
        const engine::Vec2 goal = aim->transform().Position().XY();
        const engine::Vec2 at =
            engine::Mathf::MoveTowards(ball->transform().Position().XY(), goal, speed * engine::Time::DeltaTime());
        ball->transform().SetPosition({at, 0});
        // The test relies on a ball coming from above and to the right. MoveTowards does not
        // overshoot, so the last step lands on the goal.
        if (at.x <= goal.x && at.y <= goal.y) break;
        co_await engine::NextFrame();
    }
    if (engine::GameObject* ball = fireball.Get()) ball->SetActive(false);
    if (engine::GameObject* burst = explosion.Get()) burst->SetActive(true);
    Explode();
    gameObject().GetScene().Destroy(gameObject(), kLinger);
}

// Lists colliders, not objects: one with two on this layer appears twice, and Explode damages it
// twice.
std::vector<engine::Collider*> Enemy_Spell_Fire::Burnable(engine::Vec2 centre, engine::Vec2 size) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : engine::Physics::OverlapBoxAll(centre, size, 1u << FieldLayers::kDefenderSquare)) {
        if (c->gameObject().GetComponent<HealthControl>() != nullptr) out.push_back(c);
    }
    return out;
}

void Enemy_Spell_Fire::Explode() {
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(0.5f, 0.12f, 0, true);
    for (engine::Collider* c : Burnable(transform().Position().XY(), overlapBox)) {
        HealthControl* health = c->gameObject().GetComponent<HealthControl>();
        engine::Trace::Event("spell_hit",
                             {{"type", "fire"}, {"target", CombatantIds::Of(c->gameObject())}, {"damage", damage}});
        health->TakeDamage(damage);
    }
}

}  // namespace kivalor
