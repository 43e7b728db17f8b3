/*
 * Drives the rogue through two phases told apart by isHidden: StartInvisible enters the hidden
 * one, RevealRogue and EndStealth leave it. Taps, particle hits, the stab and the checks in
 * WalkConditions all lead into RevealRogue, which acts on the first call and ignores later ones.
 * EndStealth then restores speed, life bar and lane listing, either at once or when the jump
 * animation calls back through OnAnimationEvent. bodyParts is filled on hiding and used again to
 * bring the body back, so SetBodyAlpha changes nothing on a rogue that never hid.
 */
#include "enemies/Enemy_Rogue.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/NightTransition.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "combat/HealthControl.h"
#include "enemies/RogueRig.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using Rig = FootSoldierRig;
constexpr float kTwoPi = 6.2831853f;

void PlayVoice(const engine::AudioClipRef& clip) {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(clip, 0, {0, 0}, 1);
}
}  // namespace

const char* Enemy_Rogue::FoundName(Found how) {
    switch (how) {
        case Found::Tap:
            return "tap";
        case Found::Damage:
            return "damage";
        case Found::Effect:
            return "effect";
        case Found::Stab:
            return "stab";
        case Found::Crossed:
            return "crossed";
    }
    // Reached only by a value outside the enum.
    return "";
}

// With these values the run after the reveal is three times the sneak: 0.6 against kHiddenSpeed's
// 0.2.
Enemy_Rogue::Enemy_Rogue() {
    baseMoveSpeed = 0.6f;
    attackInterval = 1;
    attackDamage = 60;
}

// isOn is static, so it can be set while no tutorial object exists; a lesson needs both.
bool Enemy_Rogue::LessonOn() { return Tutorial::instance.Get() != nullptr && Tutorial::isOn; }

// ---- entering the field ----

void Enemy_Rogue::OnFirstFrame() {
    Enemy::OnFirstFrame();
    if (GameSettings::NotebookIndex() <= kNotebookUnseen) {
        if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(kNotebookPage);
    }
    NightTransition* night = NightTransition::instance.Get();
    if (night != nullptr && night->isNight) {
        StartInvisible();
    } else {
        // isHidden starts out true, so a daytime rogue must clear it, or taps and damage would
        // still set off a reveal.
        isHidden = false;
        ShowShimmer(false);
    }
}

void Enemy_Rogue::StartInvisible() {
    isHidden = true;
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat(Rig::kWalkSpeed, kSneakAnimation);
        a->SetBool(Rig::kCharge, false);
        a->SetBool(Rig::kRun, false);
        a->SetBool(RogueRig::kWalk, true);
    }
    currentMoveSpeed = kHiddenSpeed;
    if (engine::GameObject* bar = myLifeBar.Get()) bar->SetActive(false);
    // Off its lane's list, still counted alive: no dragon looking down the lane sees it.
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->RemoveEnemyOnLane(*this, myLane, false);
    // Built afresh without the shimmer's own renderers. Were they included, the body's fade to
    // kHiddenAlpha would take the outline with it.
    bodyParts.clear();
    const engine::GameObject* glow = shimmer.Get();
    for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (glow != nullptr && r->transform().IsChildOf(glow->transform())) continue;
        bodyParts.emplace_back(r);
    }
    SetBodyAlpha(kHiddenAlpha);
    ShowShimmer(true);
    const engine::Vec3 at = transform().Position();
    engine::Trace::Event("rogue_hidden", {{"id", CombatantIds::Of(gameObject())}, {"x", at.x}, {"y", at.y}});
}

// Changes alpha alone and keeps each part's tint. Parts whose renderer is gone are skipped.
void Enemy_Rogue::SetBodyAlpha(float alpha) {
    for (auto& part : bodyParts) {
        if (engine::SpriteRenderer* r = part.Get()) {
            engine::Color c = r->material.GetColor(engine::Material::kColor);
            c.a = alpha;
            r->material.SetColor(engine::Material::kColor, c);
        }
    }
}

void Enemy_Rogue::ShowShimmer(bool shown) {  // NOLINT(readability-make-member-function-const): its own outline
    if (engine::GameObject* glow = shimmer.Get()) glow->SetActive(shown);
}

// ---- every frame ----

void Enemy_Rogue::OnUpdate() {
    WalkConditions();
    engine::GameObject* glow = shimmer.Get();
    if (!isHidden || glow == nullptr || !glow->ActiveSelf()) return;
    // A slow breath of moonlight along its outline: faint, but a watchful player catches it.
    const float phase = static_cast<float>(std::fmod(engine::Time::GameTime(), kShimmerSeconds)) / kShimmerSeconds;
    // A cosine swing that starts and ends at the low value, so the breath repeats without a jump.
    // At phase 0 alpha is 0.1; at 0.4 s (phase 0.25) it is 0.1 + 0.2 * 0.5 * 1 = 0.2; at 0.8 s it
    // peaks at 0.3; at 1.6 s it is back at 0.1.
    const float alpha = kShimmerLow + (kShimmerHigh - kShimmerLow) * 0.5f * (1 - std::cos(kTwoPi * phase));
    for (engine::SpriteRenderer* r : glow->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->color.a = alpha;
}

// Nothing moves or is found out here while a dialogue is open. A hidden rogue takes the first
// branch even during a lesson, so it sneaks in as usual and flees only once found.
void Enemy_Rogue::WalkConditions() {
    if (!DialogueSystem::isClosed) return;
    if (!LessonOn() || isHidden) {
        if (!isDead && !isAttacking) Walk();
        if (isDead || !isHidden) return;
        // Crossing is tested before damage, so a wounded rogue that has left the field is revealed
        // without the jump and keeps moving.
        if (hasCrossedGrid) {
            RevealRogue(false, Found::Crossed);
        } else if (HealthControl* health = myHealthControl.Get();
                   health != nullptr && health->GetCurrent() < health->GetMax()) {
            RevealRogue(true, Found::Damage);
        }
        return;
    }
    // Found while a lesson has the day: it runs back the way it came and is gone.
    if (transform().Position().x >= kLeaveX && !isDead) {
        // The false marks this as leaving, not as a death on screen. It comes from the position
        // test and needs no hit.
        DeathSequence(false);
    } else {
        addWalkRight = true;
    }
}

// ---- being found ----

void Enemy_Rogue::RevealRogue(bool withAnimation, Found how) {
    // Several causes can arrive together, such as a particle hit and the damage it did. The flag
    // drops first, so sound, puff and trace happen once.
    if (!isHidden) return;
    isHidden = false;
    SetBodyAlpha(1);
    ShowShimmer(false);
    if (engine::ParticleSystem* puff = revealPuff.Get()) puff->Play();
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && revealSound)
        board->PlaySFX(revealSound, 0, 1);
    // MagicBuffOn stops these particles while the rogue is hidden, so a buff gained during the
    // sneak shows its glow only from here.
    if (HealthControl* health = myHealthControl.Get(); health != nullptr && health->hasBuff) {
        if (engine::ParticleSystem* buff = magicBuffParticles.Get()) buff->Play();
    }
    PlayRandomReveal();
    const engine::Vec3 at = transform().Position();
    engine::Trace::Event("rogue_reveal",
                         {{"id", CombatantIds::Of(gameObject())}, {"how", FoundName(how)}, {"x", at.x}, {"y", at.y}});
    engine::Animator* a = animator.Get();
    // Without a rig to play the jump (and call back at its end) it runs at once.
    if (withAnimation && a != nullptr && a->HasParameter(RogueRig::kFound)) {
        a->SetBool(RogueRig::kFound, true);
        // Holds it in place for the jump; EndStealth sets the running speed again. The
        // HasParameter test above keeps a rig without the jump from standing here for good.
        currentMoveSpeed = 0;
    } else {
        EndStealth();
    }
}

// Runs straight from RevealRogue or later from the animation event. It sets the speed from
// baseMoveSpeed and does not scale the current value, which is 0 after a jump.
void Enemy_Rogue::EndStealth() {
    isHidden = false;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(RogueRig::kFound, false);
        a->SetBool(RogueRig::kWalk, false);
        a->SetBool(Rig::kRun, true);
        a->SetBool(Rig::kCharge, true);
        a->SetFloat(Rig::kWalkSpeed, baseMoveSpeed);
    }
    HealthControl* health = myHealthControl.Get();
    // A song that reached it while it sneaked keeps its quickening.
    currentMoveSpeed = baseMoveSpeed * (health != nullptr && health->hasBuff ? kBuffSpeed : 1);
    // A rogue killed during its jump can still get the event. It must not get its life bar back or
    // return to the lane's list.
    if (isDead) return;
    const bool lesson = LessonOn();
    // The bar stays off for a rogue that flees a lesson.
    if (!lesson && health != nullptr && health->showBar) {
        if (engine::GameObject* bar = myLifeBar.Get()) bar->SetActive(true);
    }
    // Undoes the removal made in StartInvisible. One that has already crossed the grid is not
    // listed again.
    if (!hasCrossedGrid) {
        if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->AddEnemyOnLane(*this, myLane, true);
    }
    if (lesson) transform().SetLocalScale({1, 1, 1});  // turns to run back off the field
}

void Enemy_Rogue::OnPointerPress() {
    // The tap that finds the rogue is used up by the reveal; the base class sees only taps on a
    // visible or dead one.
    if (isHidden && !isDead) {
        RevealRogue(true, Found::Tap);
        return;
    }
    Enemy::OnPointerPress();
}

void Enemy_Rogue::OnParticleHit(engine::GameObject& particleObject) {
    // Revealing comes before the base handling, so whatever the hit does next meets a rogue
    // already out of hiding. Later hits pass through RevealRogue without effect.
    if (!isDead) RevealRogue(true, Found::Effect);
    Enemy::OnParticleHit(particleObject);
}

// ---- fighting ----

engine::Sequence Enemy_Rogue::StopAndAttackToDeath(engine::Handle<engine::GameObject> targetRoot,
                                                   engine::Vec3 targetOriginalPos, engine::Vec3 myOriginalPos) {
    // Revealed without the jump, because the jump would set its speed to 0 and delay EndStealth in
    // the middle of the attack.
    if (isHidden) {
        RevealRogue(false, Found::Stab);
        PlayRandomShout();
    }
    // The base attack is started as a sequence of its own and not awaited, so this one ends a
    // frame later while the fight goes on.
    StartSequence(Enemy::StopAndAttackToDeath(targetRoot, targetOriginalPos, myOriginalPos));
    co_await engine::NextFrame();
}

void Enemy_Rogue::AnimateHit() {
    engine::Animator* a = animator.Get();
    // In the stealth state a hit only sets the trigger; the base reaction is left for the other
    // states.
    if (a != nullptr && a->IsState(RogueRig::kStealthState)) {
        a->SetTrigger(Rig::kHit);
        return;
    }
    Enemy::AnimateHit();
}

void Enemy_Rogue::MagicBuffOn() {
    Enemy::MagicBuffOn();
    // The song's glow would give it away.
    if (engine::ParticleSystem* buff = magicBuffParticles.Get(); buff != nullptr && isHidden) buff->Stop(true);
}

void Enemy_Rogue::OnAnimationEvent(std::string_view eventName) {
    if (eventName == Rig::kPlayAttackSound) {
        PlayAttackSound();
    } else if (eventName == RogueRig::kEndStealth) {
        EndStealth();
    } else {
        Enemy::OnAnimationEvent(eventName);
    }
}

void Enemy_Rogue::PlayAttackSound() {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && knifeSound)
        board->PlaySFX(knifeSound, 0, 1);
}

// ---- leaving ----

void Enemy_Rogue::DeathSequence(bool onScreenDeath) {
    // Makes the body visible for its death. isHidden itself is not changed, and neither reveal
    // sound nor trace is given.
    if (isHidden) {
        SetBodyAlpha(1);
        ShowShimmer(false);
    }
    Enemy::DeathSequence(onScreenDeath);
}

// ---- voices ----

void Enemy_Rogue::PlayRandomShout() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    const engine::AudioClipRef* clips[] = {&board->rogueEnter1, &board->rogueEnter2, &board->rogueEnter3};
    // Range leaves out its upper bound: it gives 1 to 3, and taking 1 off makes that an index from
    // 0 to 2.
    PlayVoice(*clips[engine::Random::Range(1, 4) - 1]);
}

void Enemy_Rogue::PlayRandomDeath() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    const engine::AudioClipRef* clips[] = {&board->rogueDie1, &board->rogueDie2, &board->rogueDie3};
    PlayVoice(*clips[engine::Random::Range(1, 4) - 1]);
}

void Enemy_Rogue::PlayRandomReveal() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    // Draws 1 or 2, so both cries are equally likely.
    PlayVoice(engine::Random::Range(1, 3) == 1 ? board->rogueFound1 : board->rogueFound2);
}

}  // namespace kivalor
