#pragma once
// The sound card, through OpenAL (openal-soft on the desktop, the browser's Web Audio through
// emscripten). Each clip is uploaded once into a buffer and voices play on a fixed pool of
// sources; when every source is busy the one that started first gives way, ringing-out voices
// first. Past kMaxBuffers uploads, buffers no source holds are let go (clips made on the fly
// can't pile up). When no device opens (no sound card, a server, CI) it says so once and stays
// silent.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine {

class OpenAlDevice : public AudioDevice {
public:
    static constexpr std::size_t kMaxSources = 32;
    static constexpr std::size_t kMaxBuffers = 256;

    // The default device, or the one of that name (names are OpenAL's, as alcOpenDevice takes them).
    explicit OpenAlDevice(const char* deviceName = nullptr);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // No device could be opened: every command is ignored.
    bool IsSilent() const { return context == nullptr; }
    bool PlaysSamples() const override { return !IsSilent(); }
    std::size_t SourceCount() const { return slots.size(); }
    std::size_t BufferCount() const { return buffers.size(); }
    // Voices the device is playing or letting ring out.
    std::size_t BusySources();

    void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop,
               double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Finished(VoiceId voice) override;
    void Update(VoiceId voice, float volume, float pitch, bool loop) override;
    void Seek(VoiceId voice, double offsetSeconds) override;
    void SetPaused(bool value) override;

private:
    struct Slot {
        ALuint source = 0;
        ALuint buffer = 0;
        VoiceId voice = 0;     // 0: no voice of the engine's
        bool ringing = false;  // finished for the engine, still sounding out
        bool heldByPause = false;
        std::uint64_t startOrder = 0;
    };

    bool Open(const char* deviceName);
    void Close();
    Slot* Find(VoiceId voice);
    Slot& Acquire();
    bool Sounding(const Slot& slot) const;
    void Release(Slot& slot);
    ALuint BufferFor(const AudioClip& clip);
    void TrimBuffers();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Slot> slots;
    std::unordered_map<std::uint32_t, ALuint> buffers;  // by clip id
    std::uint64_t starts = 0;
    bool paused = false;
};

}  // namespace engine

#ifdef __EMSCRIPTEN__
// Resumes the browser's audio context, which stays suspended until a user gesture: the page
// calls Module._kivalor_audio_resume() from its first pointerup, touchend or keydown handler.
extern "C" void kivalor_audio_resume();
#endif
