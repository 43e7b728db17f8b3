#pragma once
// Runs the voices of every audio player and tells the audio device about them. Voices advance by
// real time × pitch (the game's time scale doesn't slow sound; pausing is global), non-looping
// ones end at their clip's end, delayed starts count game time, and a destroyed or disabled
// player's voices stop.
//
// With a sound card open it also has the clips' samples made: a little of every clip handed out
// each frame, ahead of need. A long clip (music) that starts before its samples exist starts on the
// card from its beginning once they are made, a few frames later, instead of holding up the frame;
// a short one is made at once. The game's own reckoning of the voice is not changed by either.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/EngineSystem.h"
#include "engine/Handle.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    AudioSystem();  // with the silent device
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio system, or null (an engine without systems).
    static AudioSystem* Current();

    // Replaces the device; sounding voices carry on in the new one from where they are (a long clip
    // not made yet waits for its samples there, as when it starts).
    void SetDevice(std::unique_ptr<AudioDevice> newDevice);
    AudioDevice& Device() const { return *device; }

    // The global pause: voices hold their place and delayed starts wait until the resume. Sounds
    // started while paused start at the resume.
    static void SetPaused(bool value);
    static bool Paused();

    void Animate(Scene& scene, float gameStep, float realStep) override;
    void SceneUnloading(Scene& scene) override;

    // ---- the players' side (AudioSource calls these) ----
    // Replaces the player's main voice: now (delay 0) or after game seconds. No clip: just stops it.
    void PlayMain(AudioSource& source, double delaySeconds);
    void PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale);
    void StopVoicesOf(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    double MainPosition(const AudioSource& source) const;
    void SeekMain(const AudioSource& source, double seconds);

    // Voices sounding or waiting for a delayed start.
    std::size_t VoiceCount() const { return voices.size(); }

    // Clips at least this long wait for their samples instead of being made when they start.
    static constexpr double kWaitForSamplesSeconds = 3.0;
    // Seconds of each frame given to making samples: for voices waiting for theirs, and ahead.
    static constexpr double kWaitingBudget = 0.008;
    static constexpr double kAheadBudget = 0.002;
    // ...at most this often (real seconds).
    static constexpr double kMakeEverySeconds = 0.012;

private:
    struct Voice {
        VoiceId id = 0;
        ObjectId owner;
        Handle<AudioSource> source;
        AudioClipRef clip;
        bool main = false;
        float volumeScale = 1.0f;
        double delay = 0.0;  // game seconds until a delayed start
        bool started = false;
        bool waitingForSamples = false;  // started, but not yet on the device
        double position = 0.0;
        float sentVolume = 0.0f;
        float sentPitch = 1.0f;
        bool sentLoop = false;
    };

    void StartVoice(Voice& voice, const AudioSource& source, double offset);
    // A long clip whose samples aren't made yet waits for them on a device that plays samples.
    bool MustWaitForSamples(const Voice& voice) const;
    // Makes samples for waiting voices (starting them on the device when done), then ahead.
    void MakeSamples();
    void SyncVoice(Voice& voice, const AudioSource& source);
    // Advances a sounding voice; false when it reached its end.
    bool Advance(Voice& voice, const AudioSource& source, float realStep);
    void RemoveVoices(ObjectId owner, bool mainOnly);
    float VolumeOf(const Voice& voice, const AudioSource& source) const;
    bool LoopOf(const Voice& voice, const AudioSource& source) const;
    // The index of the player's main voice, or -1.
    std::ptrdiff_t MainIndex(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;
    VoiceId nextVoice = 1;
    bool paused = false;
    std::chrono::steady_clock::time_point lastMade{};
};

}  // namespace engine
