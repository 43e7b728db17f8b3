#pragma once
// Where the audio players' voices end up: a sound card (OpenAL), a recorder for tests and the
// headless trace, or nothing. The audio system drives it with a few commands, each naming the
// voice it is about; this base class does nothing, so it is also the silent device.
#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Whether it plays the clips' samples (a sound card). The silent and the recording devices
    // don't, so no sound need be made for them.
    virtual bool PlaysSamples() const { return false; }

    // A voice starts playing a clip offsetSeconds in. Voice ids are never reused.
    virtual void Start(VoiceId /*voice*/, const AudioClip& /*clip*/, float /*volume*/, float /*pitch*/, bool /*loop*/,
                       double /*offsetSeconds*/) {}
    // The voice is cut off now (stopped, or its player went away).
    virtual void Stop(VoiceId /*voice*/) {}
    // The voice has reached the end of its clip in the game's reckoning: the engine forgets it.
    // A device may let it ring out (when the game runs faster than real time its last part has
    // not been heard yet), then free it.
    virtual void Finished(VoiceId /*voice*/) {}
    virtual void Update(VoiceId /*voice*/, float /*volume*/, float /*pitch*/, bool /*loop*/) {}
    virtual void Seek(VoiceId /*voice*/, double /*offsetSeconds*/) {}
    // Global pause: every voice holds still; voices started while paused wait for the resume.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine
