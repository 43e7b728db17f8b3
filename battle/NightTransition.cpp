/*
 * Switches the battlefield between night and day through two sequences that share one animator,
 * one cricket loop and the isNight flag. Both flip the flag and the animator's switch before their
 * first wait, then move the cricket volume frame by frame and end with sound: the night theme, or
 * birds and rooster. Handles are read again after waits, so a missing part is skipped and the rest
 * goes on.
 */
#include "battle/NightTransition.h"

#include <algorithm>

#include "audio/SoundBoard.h"
#include "battle/BattleRigs.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"

namespace kivalor {

void NightTransition::OnCreate() {
    instance = this;
    // The night look's animator: the one on this object, unless the scene gave another (the
    // backdrop's night look).
    if (!animator) animator = GetComponent<engine::Animator>();
    // A scene made to be night starts at night, without a transition.
    if (engine::Animator* look = animator.Get(); look != nullptr && isNight) {
        look->SetBool(NightLookRig::kNight, true);
        look->Play(NightLookRig::kNightState);
    }
}

engine::Sequence NightTransition::FadeToNight(bool noMusic, float duration) {
    isNight = true;
    engine::Trace::Event("night", {{"duration", duration}, {"music", !noMusic}});
    if (engine::Animator* look = animator.Get()) {
        look->SetBool(NightLookRig::kNight, true);
        // A 6 s nightfall plays the 3 s animation at speed 0.5; a duration of 0 avoids the
        // division and squeezes it into one frame step.
        look->speed =
            duration > 0 ? kNightAnimationSeconds / duration : kNightAnimationSeconds / engine::Time::kFrameStep;
    }
    if (SoundBoard* board = SoundBoard::instance.Get()) board->MusicFadeOut(duration);
    co_await engine::WaitSeconds{duration * 0.5f};
    if (engine::AudioSource* loop = crickets.Get()) {
        loop->loop = true;
        loop->Play();
    }
    // The crickets take the music's place: they rise to its volume, and never above it (a muted
    // music channel keeps them silent).
    while (engine::AudioSource* loop = crickets.Get()) {
        SoundBoard* board = SoundBoard::instance.Get();
        const float target = board != nullptr ? board->musicVolume : 1.0f;
        // Volume climbs by 1 per `duration` seconds: with 6 s, the crickets start at 3 s and need
        // another 3 s to go from 0 to a music volume of 0.5.
        const float rise = duration > 0 ? engine::Time::DeltaTime() / duration : 1.0f;
        // The inner max leaves a loop already louder than the music where it is instead of pulling
        // it down.
        loop->volume = std::min(loop->volume + rise, std::max(target, loop->volume));
        co_await engine::NextFrame();
        if (engine::AudioSource* still = crickets.Get(); still == nullptr || still->volume >= target) break;
    }
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && !noMusic) {
        board->PlayMusic(board->Theme_Night, duration + 0.1f, true);
    }
}

engine::Sequence NightTransition::FadeToDay() {
    isNight = false;
    engine::Trace::Event("day");
    if (engine::Animator* look = animator.Get()) {
        look->SetBool(NightLookRig::kNight, false);
        // Undoes the speed FadeToNight set, which would otherwise carry over into the dawn.
        look->speed = 1;
    }
    while (engine::AudioSource* loop = crickets.Get()) {
        loop->volume -= kDawnCricketFade * engine::Time::DeltaTime();
        co_await engine::NextFrame();
        if (engine::AudioSource* still = crickets.Get(); still == nullptr || still->volume <= 0) break;
    }
    if (engine::AudioSource* loop = crickets.Get()) {
        // The last step can overshoot below 0, so the volume is set exactly before the loop stops.
        loop->volume = 0;
        loop->Stop();
    }
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->birds, 0, 1);
    co_await engine::WaitSeconds{kRoosterDelay};
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->rooster, 0, 1);
}

}  // namespace kivalor
