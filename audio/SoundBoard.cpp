/*
 * Routes each sound request to an audio source after checking that the clip is there, scaling it
 * by its channel's volume and noting it in the trace. OnCreate fills in missing clips and main
 * players, applies the stored volumes and then clones the effect and voice players into pools.
 * Effects and voices look for an idle pool player where they use the pool and fall back to the
 * main one, while music has a single player. Delayed music and fades run as sequences over later
 * frames.
 */
#include "audio/SoundBoard.h"

#include <string>

#include "engine/AudioClips.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
// Callers return at once on false, before any player is touched. The warning is keyed by the kind
// of sound, so missing effects, voices and music each have a key of their own.
bool Usable(const engine::AudioClipRef& clip, const char* what) {
    if (clip) return true;
    engine::Log::WarningOnce(std::string("soundboard:") + what,
                             std::string("the sound board was asked to play no ") + what + " clip");
    return false;
}

// Reads the clip's name through the reference, so the clip must have passed Usable or an equal
// test first. The delay is recorded only when it is above zero.
void TraceSound(const char* event, const engine::AudioClipRef& clip, float delay) {
    if (delay > 0)
        engine::Trace::Event(event, {{"clip", clip->Name()}, {"delay", delay}});
    else
        engine::Trace::Event(event, {{"clip", clip->Name()}});
}
}  // namespace

// Built from the same list macro that declares the clip fields, so names and fields can't drift
// apart; the static vector is filled on the first call.
const std::vector<std::string>& SoundBoard::ClipNames() {
#define KIVALOR_SOUND_BOARD_NAME(name) #name,
    static const std::vector<std::string> names = {KIVALOR_SOUND_BOARD_CLIPS(KIVALOR_SOUND_BOARD_NAME)};
#undef KIVALOR_SOUND_BOARD_NAME
    return names;
}

// Expands to one test per clip in the list. A clip that is already set is kept, and the field's
// name doubles as the lookup key.
void SoundBoard::TakeNamedClips() {
    // A clip the designers left empty is the game's sound of the same name.
#define KIVALOR_SOUND_BOARD_TAKE(name) \
    if (!(name)) (name) = engine::AudioClips::Get(#name);
    KIVALOR_SOUND_BOARD_CLIPS(KIVALOR_SOUND_BOARD_TAKE)
#undef KIVALOR_SOUND_BOARD_TAKE
}

// Always leaves the handle pointing at a live player and returns it by reference, so OnCreate
// needs no null checks. A made player sits on a new child object of the board.
engine::AudioSource& SoundBoard::EnsurePlayer(engine::Handle<engine::AudioSource>& player, const char* name) {
    if (engine::AudioSource* p = player.Get()) return *p;
    engine::Log::Warning(std::string("the sound board has no ") + name + "; it makes a plain one");
    engine::GameObject& o = gameObject().GetScene().CreateObject(name, &gameObject());
    auto& made = o.AddComponent<engine::AudioSource>();
    player = made;
    return made;
}

// Clones the original's whole object under the board and stores each clone's audio source. The
// pool must have room for at least count handles, as the slots are written without a bounds check
// here.
void SoundBoard::MakePool(engine::AudioSource& original, const char* name, engine::Handle<engine::AudioSource>* pool,
                          int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = gameObject().GetScene().Instantiate(original.gameObject(), &gameObject());
        copy.SetName(std::string(name) + " " + std::to_string(i));
        pool[i] = copy.GetComponent<engine::AudioSource>();
    }
}

// The order matters: clips and main players must exist before the volumes are applied, and the
// pools are copied last so that the effect clones are taken from a player already at its stored
// volume.
void SoundBoard::OnCreate() {
    instance = this;
    TakeNamedClips();
    engine::AudioSource& sfxPlayer = EnsurePlayer(mySFXPlayer, "SFX Player");
    engine::AudioSource& voicePlayer = EnsurePlayer(myVoicePlayer, "Voice Player");
    EnsurePlayer(myMusicPlayer, "Music Player");
    ApplyStoredVolumes();
    MakePool(voicePlayer, "Voice Player", voices.data(), kVoicePool);
    MakePool(sfxPlayer, "SFX Player", sfx.data(), kSfxPool);
    // The scene's own theme starts by itself with its player: the trace hears it like any music.
    const engine::AudioSource* music = myMusicPlayer.Get();
    if (music != nullptr && music->playOnAwake && music->clip) TraceSound("music", music->clip, 0);
}

// ---- effects ----

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the board plays
void SoundBoard::PlaySFX(const engine::AudioClipRef& clip, float delay, float volume) {
    if (!Usable(clip, "effect")) return;
    engine::AudioSource* player = mySFXPlayer.Get();
    if (player == nullptr) return;
    // With sfxVolume 0.5 and volume 0.8 the player is set to 0.4. A delayed effect plays at that
    // 0.4, while a one-shot is scaled by 0.4 again and sounds at 0.16.
    player->volume = sfxVolume * volume;
    TraceSound("sfx", clip, delay);
    if (delay > 0) {
        player->clip = clip;
        player->PlayDelayed(delay);
    } else {
        player->PlayOneShot(clip, sfxVolume * volume);
    }
}

// Takes the first idle player among the id slots, and the slot's index is the id. The caller needs
// that id to stop a looping effect.
int SoundBoard::PlaySFXAndGetID(const engine::AudioClipRef& clip, float delay, bool loop) {
    if (!Usable(clip, "effect")) return -1;
    for (int i = 0; i < kSfxIds; ++i) {
        engine::AudioSource* player = sfx[static_cast<std::size_t>(i)].Get();
        if (player == nullptr || player->IsPlaying()) continue;
        player->clip = clip;
        player->volume = sfxVolume;
        player->loop = loop;
        TraceSound("sfx", clip, delay);
        if (delay > 0)
            player->PlayDelayed(delay);
        else
            player->Play();
        return i;
    }
    // Both id slots are busy or gone, so the main player takes the sound at full effect volume;
    // the loop flag is not passed on.
    PlaySFX(clip, delay, 1);
    return -1;
}

// An id of -1 is ignored, so callers can pass back whatever they were given. An id names a slot
// rather than a sound: once its sound has ended, the slot may be playing another one.
void SoundBoard::StopSFX(int id) {
    if (id < 0 || id >= kSfxIds) return;
    if (engine::AudioSource* player = sfx[static_cast<std::size_t>(id)].Get()) player->Stop();
}

// ---- voices ----

void SoundBoard::PlayVoice(const engine::AudioClipRef& clip, float delay, engine::Vec2 pitchRange,
                           float volumeAttenuation) {
    if (!Usable(clip, "voice")) return;
    engine::AudioSource* player = nullptr;
    // Searches all five pool players, including the fifth that is never given an id, so a plain
    // voice can still find a free player when the four id slots are busy.
    for (auto& v : voices) {
        if (v && !v->IsPlaying()) {
            player = v.Get();
            break;
        }
    }
    if (player == nullptr) player = myVoicePlayer.Get();
    if (player == nullptr) return;
    if (pitchRange.x == 0 && pitchRange.y == 0) pitchRange = {kPitchLow, kPitchHigh};
    // Each voice draws its own pitch, so repeats of one clip vary. The range is replaced only when
    // both ends are zero.
    player->pitch = engine::Random::Range(pitchRange.x, pitchRange.y);
    TraceSound("voice", clip, delay);
    if (delay > 0) {
        player->clip = clip;
        player->volume = voiceVolume * volumeAttenuation;
        player->PlayDelayed(delay);
    } else {
        player->PlayOneShot(clip, voiceVolume * volumeAttenuation);
    }
}

int SoundBoard::PlayVoiceAndGetID(const engine::AudioClipRef& clip, float delay, bool loop) {
    if (!Usable(clip, "voice")) return -1;
    for (int i = 0; i < kVoiceIds; ++i) {
        engine::AudioSource* player = voices[static_cast<std::size_t>(i)].Get();
        if (player == nullptr || player->IsPlaying()) continue;
        player->clip = clip;
        player->volume = voiceVolume;
        player->loop = loop;
        TraceSound("voice", clip, delay);
        if (delay > 0)
            player->PlayDelayed(delay);
        else
            player->Play();
        return i;
    }
    // The zero range asks PlayVoice for its default pitch spread, and 1 leaves the voice volume
    // unreduced.
    PlayVoice(clip, delay, {0, 0}, 1);
    return -1;
}

void SoundBoard::StopVoice(int id) {
    if (id < 0 || id >= kVoiceIds) return;
    if (engine::AudioSource* player = voices[static_cast<std::size_t>(id)].Get()) player->Stop();
}

// ---- music ----

void SoundBoard::PlayMusic(const engine::AudioClipRef& clip, float delay, bool loop) {
    if (!Usable(clip, "music")) return;
    TraceSound("music", clip, delay);  // like an effect: when it is asked for, with its delay
    if (delay > 0)
        StartSequence(PlayMusicDelayed(clip, delay, loop));
    else
        StartMusic(clip, loop);
}

// The clip is taken by value because the sequence outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Sequence SoundBoard::PlayMusicDelayed(engine::AudioClipRef clip, float delay, bool loop) {
    co_await engine::WaitSeconds{delay};
    StartMusic(clip, loop);
}

// Sets the volume anew each time, which also brings the player back up after a fade has lowered
// it.
void SoundBoard::StartMusic(const engine::AudioClipRef& clip, bool loop) const {
    engine::AudioSource* player = myMusicPlayer.Get();
    if (player == nullptr) return;
    player->loop = loop;
    player->volume = musicVolume;
    player->clip = clip;
    player->Play();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the board plays
void SoundBoard::PlayMusicOneShot(const engine::AudioClipRef& clip) {
    if (!Usable(clip, "music")) return;
    engine::AudioSource* player = myMusicPlayer.Get();
    if (player == nullptr) return;
    player->volume = musicVolume;
    TraceSound("music", clip, 0);
    player->PlayOneShot(clip);
}

void SoundBoard::MusicFadeOut(float duration) {
    engine::Trace::Event("music_stop", {{"fade", duration}});
    StartSequence(FadeOutMusic(duration));
}

engine::Sequence SoundBoard::FadeOutMusic(float duration) const {
    // The handle is tested again after each wait, since the player can disappear between frames.
    engine::Handle<engine::AudioSource> player = myMusicPlayer;
    if (player && duration > 0) {
        // The rate is fixed at the start: from volume 0.8 over 2 seconds it is 0.4 a second, so a
        // frame of 0.1 seconds takes off 0.04. A duration of zero or less skips the loop and stops
        // the music at once.
        float rate = player->volume / duration;
        for (float timer = duration; timer > 0;) {
            float step = engine::Time::DeltaTime();
            timer -= step;
            if (player) player->volume -= rate * step;
            co_await engine::NextFrame();
        }
    }
    if (player) player->Stop();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the board plays
void SoundBoard::StopMusic() {
    engine::Trace::Event("music_stop");
    if (engine::AudioSource* player = myMusicPlayer.Get()) player->Stop();
}

// ---- volumes ----

void SoundBoard::ApplyStoredVolumes() {
    // Every scene sounds at the player's volumes from its first frame; -1 (never stored) keeps the
    // designed one. They are the stored values already, so nothing is written back.
    if (GameSettings::MusicVolume() > -1) {
        musicVolume = GameSettings::MusicVolume();
        if (engine::AudioSource* player = myMusicPlayer.Get()) player->volume = musicVolume;
    }
    if (GameSettings::SfxVolume() > -1) {
        sfxVolume = GameSettings::SfxVolume();
        if (engine::AudioSource* player = mySFXPlayer.Get()) player->volume = sfxVolume;
    }
    // No player is set here, because the voice functions pass voiceVolume along with each sound
    // they start.
    if (GameSettings::VoiceVolume() > -1) voiceVolume = GameSettings::VoiceVolume();
}

// Changes the player as well as the field, so music already playing follows at once, and then
// stores the value for later scenes.
void SoundBoard::SetMusicVolume(float v) {
    musicVolume = v;
    if (engine::AudioSource* player = myMusicPlayer.Get()) player->volume = v;
    GameSettings::SetMusicVolume(v);
}

void SoundBoard::SetSFXVolume(float v) {
    sfxVolume = v;
    if (engine::AudioSource* player = mySFXPlayer.Get()) player->volume = v;
    GameSettings::SetSfxVolume(v);
}

// Takes effect from the next voice; those already sounding keep the volume they started with.
void SoundBoard::SetVoiceVolume(float v) {
    voiceVolume = v;
    GameSettings::SetVoiceVolume(v);
}

}  // namespace kivalor
