#pragma once
// A player of sounds on a game object: one main clip (played now or after a delay, looped or not)
// and any number of overlapping one-shots. Its voices are run by the AudioSystem.
//
// - Volume, pitch and mute are read every frame and apply to every sounding voice of the player,
//   one-shots included; a one-shot sounds at volume × its volume scale (at most 1).
// - A new clip takes effect at the next Play; the sounding voice keeps its clip.
// - PlayDelayed counts game seconds (the delay stretches in slow motion, stands still at time
//   scale 0 and while the audio is paused); a later PlayDelayed or Play replaces a pending one.
// - IsPlaying is true while the main clip or any one-shot sounds, and while a delayed start is
//   pending: a pool looking for a free player must not take one that is about to play.
// - Disabling the component or deactivating its object stops it; playOnAwake plays the clip each
//   time it is enabled (off by default).
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Copyable<AudioSource> {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

    AudioClipRef clip;
    float volume = 1.0f;  // 0..1; values outside are clamped when used
    float pitch = 1.0f;   // playback speed, clamped to kMinPitch..kMaxPitch when used
    bool loop = false;    // the main clip only; one-shots never loop
    bool playOnAwake = false;
    bool mute = false;  // silent but still advancing

    // Plays the clip from the start, replacing the main voice (and any pending delayed start).
    void Play();
    // Stops the main voice and plays the clip from the start after this many game seconds.
    void PlayDelayed(float seconds);
    // Plays a clip once, over whatever is sounding. Non-positive or NaN scales are silent.
    void PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1.0f);
    // Stops the main voice, every one-shot and a pending delayed start.
    void Stop();
    bool IsPlaying() const;
    // The main voice's position in its clip in seconds (0 when it isn't sounding).
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    // The values the voices use: clamped, mute applied, NaN replaced by the default.
    float EffectiveVolume() const;
    float EffectivePitch() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDetach() override;

private:
    bool CanPlay(const char* what) const;
};

}  // namespace engine
