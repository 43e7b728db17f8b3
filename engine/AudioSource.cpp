/*
 * Passes a player's calls on to the current AudioSystem, which holds the voices, while this
 * component holds the settings those voices read. Calls that start a sound must first pass
 * CanPlay; stopping, seeking and queries work on a disabled player too. With no audio system no
 * sound starts, and the queries answer not playing, at 0 seconds.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::WarningOnce(std::string("audio-disabled:") + Name(),
                     std::string("the audio player on '") + Name() + "' is disabled or inactive; " + what + " ignored");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (AudioSystem* system = AudioSystem::Current()) system->PlayMain(*this, 0.0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("PlayDelayed")) return;
    // An infinite or NaN delay becomes 0 and starts the clip at once, as does a negative one such
    // as -2; an infinite delay would never count down.
    double delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
    if (AudioSystem* system = AudioSystem::Current()) system->PlayMain(*this, delay);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::WarningOnce(std::string("audio-noclip:") + Name(),
                         "PlayOneShot on '" + Name() + "' was given no clip; nothing plays");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Only the lower end is limited here: a scale of 2 on a volume of 0.4 gives 0.8, and
    // AudioSystem::VolumeOf caps the product at 1.
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    if (AudioSystem* system = AudioSystem::Current()) system->PlayOneShot(*this, oneShotClip, scale);
}

// The voices live in the audio system, yet stopping and seeking change what this player does.
void AudioSource::Stop() {  // NOLINT(readability-make-member-function-const)
    if (AudioSystem* system = AudioSystem::Current()) system->StopVoicesOf(*this);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = AudioSystem::Current();
    return system != nullptr && system->IsPlaying(*this);
}

float AudioSource::PlaybackTime() const {
    AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? static_cast<float>(system->MainPosition(*this)) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {  // NOLINT(readability-make-member-function-const)
    if (!std::isfinite(seconds)) return;
    if (AudioSystem* system = AudioSystem::Current()) system->SeekMain(*this, std::max(0.0f, seconds));
}

float AudioSource::EffectiveVolume() const {
    if (mute || !std::isfinite(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

// The lower limit keeps a voice moving: a pitch of 0 or -1 becomes 0.01, so a one-second clip
// lasts 100 seconds instead of never ending.
float AudioSource::EffectivePitch() const {
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDetach() { Stop(); }

}  // namespace engine
