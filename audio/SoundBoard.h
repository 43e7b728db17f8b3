#pragma once
// The one door through which the game makes sound: three channels with their own volumes (music,
// effects, voices), small pools of extra players so several voices and looping effects can sound at
// once, and the game's named clips. Every scene holds one.
//
// The id functions hand out only the first two effect players and the first four voice players;
// when those are busy the sound still plays on the main player and the id is -1 (it can't be stopped
// early). A one-shot effect sounds at (sfxVolume × volume)²: the main player's own volume is set to
// the same product first.
#include <array>
#include <string>
#include <vector>

#include "audio/SoundBoardClips.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class SoundBoard : public engine::Component {
public:
    static constexpr int kVoicePool = 5;
    static constexpr int kSfxPool = 3;
    static constexpr int kSfxIds = 2;
    static constexpr int kVoiceIds = 4;
    static constexpr float kPitchLow = 0.93f;
    static constexpr float kPitchHigh = 1.07f;

    static inline engine::Handle<SoundBoard> instance;

    engine::Handle<engine::AudioSource> mySFXPlayer;
    engine::Handle<engine::AudioSource> myVoicePlayer;
    engine::Handle<engine::AudioSource> myMusicPlayer;
    std::array<engine::Handle<engine::AudioSource>, kVoicePool> voices;
    std::array<engine::Handle<engine::AudioSource>, kSfxPool> sfx;
    float musicVolume = 1;
    float sfxVolume = 1;
    float voiceVolume = 1;

#define KIVALOR_SOUND_BOARD_FIELD(name) engine::AudioClipRef name;
    KIVALOR_SOUND_BOARD_CLIPS(KIVALOR_SOUND_BOARD_FIELD)
#undef KIVALOR_SOUND_BOARD_FIELD

    // Every named clip, in the order of the list.
    static const std::vector<std::string>& ClipNames();

    void OnCreate() override;

    void PlaySFX(const engine::AudioClipRef& clip, float delay, float volume);
    int PlaySFXAndGetID(const engine::AudioClipRef& clip, float delay, bool loop);
    void StopSFX(int id);

    // A pitch range of (0, 0) means 0.93 to 1.07.
    void PlayVoice(const engine::AudioClipRef& clip, float delay, engine::Vec2 pitchRange, float volumeAttenuation);
    int PlayVoiceAndGetID(const engine::AudioClipRef& clip, float delay, bool loop);
    void StopVoice(int id);

    // Replaces the music, at once or after `delay` seconds of game time.
    void PlayMusic(const engine::AudioClipRef& clip, float delay, bool loop);
    void PlayMusicOneShot(const engine::AudioClipRef& clip);
    // Lowers the music to silence over `duration` seconds of game time and stops it.
    void MusicFadeOut(float duration);
    void StopMusic();

    void SetMusicVolume(float v);
    void SetSFXVolume(float v);
    void SetVoiceVolume(float v);

private:
    engine::Sequence PlayMusicDelayed(engine::AudioClipRef clip, float delay, bool loop);
    engine::Sequence FadeOutMusic(float duration) const;
    void StartMusic(const engine::AudioClipRef& clip, bool loop) const;
    void TakeNamedClips();
    void ApplyStoredVolumes();
    engine::AudioSource& EnsurePlayer(engine::Handle<engine::AudioSource>& player, const char* name);
    void MakePool(engine::AudioSource& original, const char* name, engine::Handle<engine::AudioSource>* pool,
                  int count);
};

}  // namespace kivalor
