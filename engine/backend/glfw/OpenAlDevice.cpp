/*
 * Plays the engine's voices on a pool of OpenAL sources that is filled once, when the device
 * opens. Start finds or uploads the clip's buffer, takes a slot through Acquire and writes the
 * voice id into it; later commands look the slot up by that id and do nothing once another voice
 * has taken it. A device that fails to open ends up with no context and no slots, which is what
 * turns the commands into no-ops.
 */
#include "engine/backend/glfw/OpenAlDevice.h"

#include <algorithm>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

OpenAlDevice::OpenAlDevice(const char* deviceName) {
    if (!Open(deviceName)) {
        // Open can fail halfway, with a device or context already made. Close frees those and
        // resets the pointers, so IsSilent answers true.
        Close();
        Log::Warning(std::string("no sound device could be opened") +
                     (deviceName != nullptr ? std::string(" ('") + deviceName + "')" : std::string()) +
                     "; the game runs without sound");
    }
}

OpenAlDevice::~OpenAlDevice() { Close(); }

bool OpenAlDevice::Open(const char* deviceName) {
    device = alcOpenDevice(deviceName);
    if (device == nullptr) return false;
    context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) return false;
    // Clears any earlier error, so the check in the loop sees only its own alGenSources.
    alGetError();
    while (slots.size() < kMaxSources) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A driver may offer fewer sources than kMaxSources. The pool then stays smaller, and a
        // single source is enough to go on.
        if (alGetError() != AL_NO_ERROR) break;
        slots.push_back(Slot{source});
    }
    return !slots.empty();
}

void OpenAlDevice::Close() {
    if (context != nullptr) {
        // The order matters: OpenAL won't delete a buffer still attached to a source, so the
        // sources let go first, and the context is made non-current before it is destroyed.
        for (Slot& s : slots) {
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
            alDeleteSources(1, &s.source);
        }
        for (auto& [clipId, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    slots.clear();
    buffers.clear();
    context = nullptr;
    if (device != nullptr) alcCloseDevice(device);
    device = nullptr;
}

bool OpenAlDevice::Sounding(const Slot& slot) const {
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    // A paused source counts as sounding, so a voice ringing out isn't mistaken for a free slot
    // during a pause.
    return state == AL_PLAYING || state == AL_PAUSED;
}

std::size_t OpenAlDevice::BusySources() {
    return static_cast<std::size_t>(std::count_if(
        slots.begin(), slots.end(), [&](const Slot& s) { return s.voice != 0 || (s.ringing && Sounding(s)); }));
}

OpenAlDevice::Slot* OpenAlDevice::Find(VoiceId voice) {
    // Expects a real voice id: 0 would match the first slot without a voice.
    auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.voice == voice; });
    return it != slots.end() ? &*it : nullptr;
}

void OpenAlDevice::Release(Slot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.buffer = 0;
    slot.voice = 0;
    slot.ringing = false;
    slot.heldByPause = false;
}

OpenAlDevice::Slot& OpenAlDevice::Acquire() {
    Slot* best = nullptr;
    // Among equal ranks the lowest startOrder loses its slot. With ranks 2, 1, 1 and start orders
    // 5, 9, 7, the third slot is taken: it is ringing out and older than the second.
    auto rank = [&](const Slot& s) {                                // lower gives way sooner
        if (s.voice == 0 && !(s.ringing && Sounding(s))) return 0;  // free
        return s.voice == 0 ? 1 : 2;                                // ringing out, then the engine's own voices
    };
    for (Slot& s : slots) {
        if (best == nullptr || rank(s) < rank(*best) || (rank(s) == rank(*best) && s.startOrder < best->startOrder)) {
            best = &s;
        }
    }
    // Needs at least one slot. Start makes sure of it by returning early when silent, as an Open
    // that got no sources is closed again.
    Release(*best);
    return *best;
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
    auto found = buffers.find(clip.Id());
    if (found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip.Pcm16();
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::WarningOnce("al-buffer:" + clip.Name(),
                         "sound '" + clip.Name() + "' could not be given to the sound card");
        buffer = 0;
    }
    // Trimmed before the new buffer is stored: no slot holds it yet, so trimming afterwards would
    // delete it before it could play.
    if (buffers.size() >= kMaxBuffers) TrimBuffers();
    buffers.emplace(clip.Id(), buffer);  // a failed upload isn't tried again
    return buffer;
}

void OpenAlDevice::TrimBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
        ALuint buffer = it->second;
        // A slot keeps its buffer until Release, even after the sound has ended, and an attached
        // buffer can't be deleted. With one buffer per slot, at most kMaxSources entries survive a
        // trim. Entries of 0, the failed uploads, are dropped as well.
        bool held = std::any_of(slots.begin(), slots.end(), [&](const Slot& s) { return s.buffer == buffer; });
        if (held && buffer != 0) {
            ++it;
            continue;
        }
        if (buffer != 0) alDeleteBuffers(1, &buffer);
        it = buffers.erase(it);
    }
}

void OpenAlDevice::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop,
                         double offsetSeconds) {
    if (IsSilent() || clip.FrameCount() == 0) return;
    ALuint buffer = BufferFor(clip);
    if (buffer == 0) return;
    Slot& slot = Acquire();
    slot.voice = voice;
    slot.buffer = buffer;
    slot.startOrder = ++starts;
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(slot.source, AL_GAIN, volume);
    alSourcef(slot.source, AL_PITCH, pitch);
    alSourcei(slot.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Capped at the clip's length, as OpenAL rejects an offset past the end: 12 seconds into a 10
    // second clip becomes 10.
    alSourcef(slot.source, AL_SEC_OFFSET, static_cast<ALfloat>(std::min(offsetSeconds, clip.Length())));
    if (paused) {
        slot.heldByPause = true;  // starts at the resume
    } else {
        alSourcePlay(slot.source);
    }
}

void OpenAlDevice::Stop(VoiceId voice) {
    if (Slot* s = Find(voice)) Release(*s);
}

void OpenAlDevice::Finished(VoiceId voice) {
    Slot* s = Find(voice);
    if (s == nullptr) return;
    // Without its id the slot is out of reach of Stop, Update and Seek, while the source plays on.
    // Acquire now prefers it over slots that still have a voice.
    s->voice = 0;
    s->ringing = true;
}

void OpenAlDevice::Update(VoiceId voice, float volume, float pitch, bool loop) {
    Slot* s = Find(voice);
    if (s == nullptr) return;
    alSourcef(s->source, AL_GAIN, volume);
    alSourcef(s->source, AL_PITCH, pitch);
    alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::Seek(VoiceId voice, double offsetSeconds) {
    if (Slot* s = Find(voice)) alSourcef(s->source, AL_SEC_OFFSET, static_cast<ALfloat>(offsetSeconds));
}

void OpenAlDevice::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    for (Slot& s : slots) {
        if (paused) {
            ALint state = AL_STOPPED;
            alGetSourcei(s.source, AL_SOURCE_STATE, &state);
            // Only sources that were playing are marked, so the resume doesn't restart sounds that
            // had already ended.
            if (state != AL_PLAYING) continue;
            alSourcePause(s.source);
            s.heldByPause = true;
        } else if (s.heldByPause) {
            s.heldByPause = false;
            alSourcePlay(s.source);
        }
    }
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// clang-format off
extern "C" EMSCRIPTEN_KEEPALIVE void kivalor_audio_resume() {
    // The typeof test keeps this from throwing when AL isn't defined, and a context that is
    // already running is left alone.
    EM_ASM({
        if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
            AL.currentCtx.audioCtx.state === 'suspended') {
            AL.currentCtx.audioCtx.resume();
        }
    });
}
// clang-format on
#endif
