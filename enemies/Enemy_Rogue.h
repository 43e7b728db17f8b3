#pragma once
// The rogue: by night it creeps in nearly invisible — slow, without a life bar and left out of its
// lane's list, so no dragon notices it; only a faint moonlit shimmer round its outline gives it away
// to a player who looks. It is found out by a tap, by damage, by a dragon's effect touching it, when
// it reaches a dragon and stabs, or when it slips past the field; then it runs at full speed as an
// ordinary soldier of its lane. By day it comes visible. While a lesson has the day, a rogue that
// has been found runs back off the field to the right.
#include <string_view>
#include <vector>

#include "combat/Enemy.h"
#include "engine/AudioClip.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

namespace kivalor {

class Enemy_Rogue : public engine::Copyable<Enemy_Rogue, Enemy> {
public:
    static constexpr float kHiddenAlpha = 0.03f;
    static constexpr float kHiddenSpeed = 0.2f;     // world units a second while sneaking
    static constexpr float kSneakAnimation = 0.4f;  // the sneak's pace ("WalkSpeed")
    static constexpr float kLeaveX = 11.3f;         // a found rogue fleeing a lesson is gone here
    // The shimmer: its alpha swings between these over one breath.
    static constexpr float kShimmerLow = 0.1f;
    static constexpr float kShimmerHigh = 0.3f;
    static constexpr float kShimmerSeconds = 1.6f;
    static constexpr int kNotebookUnseen = 9;  // notebook progress at or below which it opens its page
    static constexpr int kNotebookPage = 10;
    static constexpr const char* kShimmerName = "Shimmer";

    // How it was found, as the trace names it.
    enum class Found { Tap, Damage, Effect, Stab, Crossed };
    static const char* FoundName(Found how);

    // ---- designer values ----
    engine::AudioClipRef knifeSound;                    // the stab
    engine::AudioClipRef revealSound;                   // the puff of its cover blown
    engine::Handle<engine::GameObject> shimmer;         // the faint outline shown while hidden
    engine::Handle<engine::ParticleSystem> revealPuff;  // the burst when it is found

    // ---- state ----
    std::vector<engine::Handle<engine::SpriteRenderer>> bodyParts;
    bool isHidden = true;

    Enemy_Rogue();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void MagicBuffOn() override;
    void OnParticleHit(engine::GameObject& particleObject) override;
    engine::Sequence StopAndAttackToDeath(engine::Handle<engine::GameObject> targetRoot, engine::Vec3 targetOriginalPos,
                                          engine::Vec3 myOriginalPos) override;
    void OnPointerPress() override;
    void AnimateHit() override;
    void DeathSequence(bool onScreenDeath) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;
    void OnAnimationEvent(std::string_view eventName) override;

    // Goes nearly invisible: slow, no bar, off its lane's list.
    void StartInvisible();
    // Each frame: sneak or run on, or (found during a lesson) run back off the field.
    void WalkConditions();
    // Found out: it shows itself, cries out, and (with the animation) jumps before it runs.
    void RevealRogue(bool withAnimation, Found how);
    // The end of the reveal: full speed, back on its lane's list.
    void EndStealth();
    void PlayAttackSound();
    void PlayRandomReveal();

private:
    void SetBodyAlpha(float alpha);
    void ShowShimmer(bool shown);
    static bool LessonOn();
};

}  // namespace kivalor
