/*
 * Keeps a list of voices, moves each one's position forward by its own clock, and mirrors the list
 * to the audio device through calls that carry the voice's id. Players add voices through PlayMain
 * and PlayOneShot. Animate then counts down delays, starts voices, sends changed settings and
 * drops voices that have ended or lost their player. Positions are reckoned here and not read back
 * from the device, so voices end on time on a silent one too. A started voice may still be waiting
 * for samples, so the device can get Stop, Update, Seek or Finished for an id it hasn't been
 * given.
 */
#include "engine/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"

namespace engine {

namespace {
// A non-looping voice whose position is this close to its clip's end has ended (frame steps
// are floats; a one-second clip must end on the 60th frame, not the 61st).
constexpr double kEndTolerance = 1e-6;
}  // namespace

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<AudioDevice>()) {}

// A null device is replaced by a plain AudioDevice, here and in SetDevice, because the other
// methods use the pointer unchecked.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> newDevice)
    : device(newDevice ? std::move(newDevice) : std::make_unique<AudioDevice>()) {}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices) {
        if (v.started) device->Stop(v.id);
    }
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> newDevice) {
    for (Voice& v : voices) {
        if (v.started) device->Stop(v.id);
    }
    device = newDevice ? std::move(newDevice) : std::make_unique<AudioDevice>();
    if (paused) device->SetPaused(true);  // a new device starts unpaused
    for (Voice& v : voices) {
        if (!v.started) continue;
        // Decided afresh, since the answer depends on the device: a voice that waited on the old
        // one can start at once on one that plays no samples.
        v.waitingForSamples = MustWaitForSamples(v);
        if (v.waitingForSamples) continue;
        device->Start(v.id, *v.clip, v.sentVolume, v.sentPitch, v.sentLoop, v.position);
    }
}

void AudioSystem::SetPaused(bool value) {
    AudioSystem* system = Current();
    if (system == nullptr || system->paused == value) return;
    system->paused = value;
    system->device->SetPaused(value);
}

bool AudioSystem::Paused() {
    AudioSystem* system = Current();
    return system != nullptr && system->paused;
}

float AudioSystem::VolumeOf(const Voice& voice, const AudioSource& source) const {
    // Capped at full volume: a player at 0.8 with a one-shot scale of 1.5 gives 1.2, sent as 1.
    return std::min(1.0f, source.EffectiveVolume() * voice.volumeScale);
}

// One-shots run once even when their player is set to loop.
bool AudioSystem::LoopOf(const Voice& voice, const AudioSource& source) const { return voice.main && source.loop; }

// Fills in the sent values even when the voice has to wait. SyncVoice compares against them and
// keeps them current meanwhile, so MakeSamples can later start the voice with the volume, pitch
// and loop of that moment.
void AudioSystem::StartVoice(Voice& voice, const AudioSource& source, double offset) {
    voice.started = true;
    voice.position = offset;
    voice.sentVolume = VolumeOf(voice, source);
    voice.sentPitch = source.EffectivePitch();
    voice.sentLoop = LoopOf(voice, source);
    voice.waitingForSamples = MustWaitForSamples(voice);
    if (voice.waitingForSamples) return;
    device->Start(voice.id, *voice.clip, voice.sentVolume, voice.sentPitch, voice.sentLoop, offset);
}

bool AudioSystem::MustWaitForSamples(const Voice& voice) const {
    return device->PlaysSamples() && !voice.clip->IsRendered() && voice.clip->Length() >= kWaitForSamplesSeconds;
}

void AudioSystem::MakeSamples() {
    // Once per display frame: a fast-forwarded one runs several steps and must not pay each time.
    auto now = std::chrono::steady_clock::now();
    if (now - lastMade < std::chrono::duration<double>(kMakeEverySeconds)) return;
    lastMade = now;
    // One deadline shared by all the waiting voices, not a budget for each.
    auto until = now + std::chrono::duration<double>(kWaitingBudget);
    for (Voice& v : voices) {
        if (!v.waitingForSamples) continue;
        // A slice is made before the clock is read, so even a clip whose single slice overruns the
        // budget gets further with each call.
        while (!v.clip->RenderSome(AudioClips::kRenderSlice) && std::chrono::steady_clock::now() < until) {
        }
        // Out of time: this voice stays marked and is resumed on a later call. Voices behind it
        // and the work ahead of need wait as well.
        if (!v.clip->IsRendered()) return;
        v.waitingForSamples = false;
        // From the beginning: heard whole, a few frames late.
        device->Start(v.id, *v.clip, v.sentVolume, v.sentPitch, v.sentLoop, 0.0);
    }
    AudioClips::RenderAhead(kAheadBudget);
}

void AudioSystem::SyncVoice(Voice& voice, const AudioSource& source) {
    float vol = VolumeOf(voice, source);
    float pit = source.EffectivePitch();
    bool lp = LoopOf(voice, source);
    if (vol == voice.sentVolume && pit == voice.sentPitch && lp == voice.sentLoop) return;
    voice.sentVolume = vol;
    voice.sentPitch = pit;
    voice.sentLoop = lp;
    device->Update(voice.id, vol, pit, lp);
}

// At pitch 2 a step of 0.02 s moves the voice 0.04 s. A looping 2 s clip that reaches 2.01 wraps
// to 0.01, keeping the overshoot; the length check avoids fmod by zero, which gives NaN.
bool AudioSystem::Advance(Voice& voice, const AudioSource& source, float realStep) {
    voice.position += static_cast<double>(realStep) * source.EffectivePitch();
    double length = voice.clip->Length();
    if (LoopOf(voice, source)) {
        if (length > 0) voice.position = std::fmod(voice.position, length);
        return true;
    }
    return voice.position < length - kEndTolerance;
}

void AudioSystem::Animate(Scene& /*scene*/, float gameStep, float realStep) {
    // Nothing below runs during a pause, so voices of vanished players also stay listed until the
    // resume.
    if (paused) return;
    if (device->PlaysSamples()) MakeSamples();
    for (std::size_t i = 0; i < voices.size();) {
        Voice& v = voices[i];
        const AudioSource* source = v.source.Get();
        if (source == nullptr) {  // its player is gone
            if (v.started) device->Stop(v.id);
            // The index stays put after an erase because the next voice slides into this place.
            // The device is told first, as v no longer refers to this voice afterwards.
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!v.started) {
            // A delay of 0.05 with steps of 0.02 goes 0.03, 0.01, -0.01 and starts on the third
            // frame, from the clip's beginning. Its position first moves on the frame after.
            v.delay -= gameStep;
            if (v.delay <= 0) StartVoice(v, *source, 0.0);
            ++i;
            continue;
        }
        SyncVoice(v, *source);
        if (!Advance(v, *source, realStep)) {
            device->Finished(v.id);
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void AudioSystem::SceneUnloading(Scene& /*scene*/) {
    for (Voice& v : voices) {
        if (v.started) device->Stop(v.id);
    }
    voices.clear();
}

// With mainOnly the player's one-shots play on. The device is told in a separate pass, because
// remove_if moves voices over the doomed ones.
void AudioSystem::RemoveVoices(ObjectId owner, bool mainOnly) {
    auto doomed = [&](const Voice& v) { return v.owner == owner && (v.main || !mainOnly); };
    for (Voice& v : voices) {
        if (doomed(v) && v.started) device->Stop(v.id);
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(), doomed), voices.end());
}

void AudioSystem::PlayMain(AudioSource& source, double delaySeconds) {
    // Comes before the clip check, so a player without a clip still falls silent. It also keeps
    // each player to one main voice, which MainIndex relies on.
    RemoveVoices(source.InstanceId(), true);
    if (!source.clip) return;
    Voice v;
    v.id = nextVoice++;
    v.owner = source.InstanceId();
    v.source = Handle<AudioSource>(source);
    v.clip = source.clip;
    v.main = true;
    v.delay = delaySeconds;
    if (delaySeconds <= 0) StartVoice(v, source, 0.0);
    voices.push_back(std::move(v));
}

// Removes nothing, so one-shots of the same player overlap each other and its main voice.
void AudioSystem::PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    Voice v;
    v.id = nextVoice++;
    v.owner = source.InstanceId();
    v.source = Handle<AudioSource>(source);
    v.clip = clip;
    v.volumeScale = volumeScale;
    StartVoice(v, source, 0.0);
    voices.push_back(std::move(v));
}

void AudioSystem::StopVoicesOf(const AudioSource& source) { RemoveVoices(source.InstanceId(), false); }

// Counts one-shots and voices still in their delay, not just the main voice being heard.
bool AudioSystem::IsPlaying(const AudioSource& source) const {
    ObjectId owner = source.InstanceId();
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner == owner; });
}

std::ptrdiff_t AudioSystem::MainIndex(const AudioSource& source) const {
    ObjectId owner = source.InstanceId();
    auto it = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner == owner && v.main; });
    return it != voices.end() ? it - voices.begin() : -1;
}

double AudioSystem::MainPosition(const AudioSource& source) const {
    std::ptrdiff_t i = MainIndex(source);
    return i >= 0 && voices[static_cast<std::size_t>(i)].started ? voices[static_cast<std::size_t>(i)].position : 0.0;
}

void AudioSystem::SeekMain(const AudioSource& source, double seconds) {
    std::ptrdiff_t i = MainIndex(source);
    if (i < 0 || !voices[static_cast<std::size_t>(i)].started) return;
    Voice& v = voices[static_cast<std::size_t>(i)];
    // Seeking a non-looping voice to or past the end puts it at the clip's length, so the next
    // Animate with time passing ends it.
    v.position = std::clamp(seconds, 0.0, v.clip->Length());
    device->Seek(v.id, v.position);
}

}  // namespace engine
