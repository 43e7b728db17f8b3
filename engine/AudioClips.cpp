#include "engine/AudioClips.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Synth.h"
#include "engine/SynthPresetReader.h"

namespace engine {

namespace {
struct Entry {
    // At least one of the two fields is set: Add refuses a null clip and AddPresets stores a
    // preset. That is why a missing clip lets the code read the preset unchecked.
    std::optional<SynthPreset> preset;  // none: a clip added in code
    AudioClipRef clip;                  // null until rendered
};
struct Registry {
    std::map<std::string, Entry, std::less<>> sounds;
    std::map<std::string, AudioClipRef, std::less<>> standIns;  // names asked for but never defined
    std::deque<AudioClipRef> ahead;                             // handed out, samples not made yet
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::vector<std::string> AddPresets(SynthPresetReader::Result read) {
    std::vector<std::string> errors = std::move(read.errors);
    Registry& r = TheRegistry();
    for (SynthPreset& p : read.presets) {
        auto found = r.sounds.find(p.name);
        if (found != r.sounds.end()) {
            std::string first = found->second.preset ? " at " + found->second.preset->origin : " in code";
            errors.push_back(p.origin + ": sound '" + p.name + "' is already defined" + first);
            continue;
        }
        r.standIns.erase(p.name);
        // Copied out because the preset, its name included, is moved away in the same call that
        // needs the key.
        std::string name = p.name;
        r.sounds.emplace(std::move(name), Entry{std::move(p), nullptr});
    }
    for (const std::string& e : errors) Log::Error(e);
    return errors;
}
}  // namespace

std::vector<std::string> AudioClips::LoadPresetFile(const std::string& path) {
    return AddPresets(SynthPresetReader::ReadFile(path));
}

std::vector<std::string> AudioClips::LoadPresetText(std::string_view text, const std::string& sourceName) {
    return AddPresets(SynthPresetReader::ReadText(text, sourceName));
}

void AudioClips::Add(AudioClipRef clip) {
    if (!clip) return;
    Registry& r = TheRegistry();
    // Taken before the clip is moved into its entry, after which the pointer is null.
    std::string name = clip->Name();
    r.standIns.erase(name);
    r.sounds[name] = Entry{std::nullopt, std::move(clip)};
}

AudioClipRef AudioClips::Get(std::string_view name) {
    Registry& r = TheRegistry();
    auto found = r.sounds.find(name);
    if (found != r.sounds.end()) {
        Entry& e = found->second;
        if (!e.clip) {
            // Stored before it is returned, so later calls share this clip and it is queued once.
            e.clip = Synth::RenderLater(*e.preset);
            r.ahead.push_back(e.clip);
        }
        return e.clip;
    }
    auto standIn = r.standIns.find(name);
    if (standIn != r.standIns.end()) return standIn->second;
    Log::Warning("no sound is named '" + std::string(name) + "'; it plays as silence");
    AudioClipRef silent = AudioClip::Silent(std::string(name), kSilentStandInSeconds);
    // Remembered so that the warning comes once per name, not on each request.
    r.standIns.emplace(std::string(name), silent);
    return silent;
}

bool AudioClips::Has(std::string_view name) {
    Registry& r = TheRegistry();
    return r.sounds.find(name) != r.sounds.end();
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : TheRegistry().sounds) out.push_back(name);
    return out;
}

bool AudioClips::RenderAhead(double seconds) {
    std::deque<AudioClipRef>& ahead = TheRegistry().ahead;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ahead.empty()) {
        // An unfinished clip stays at the front and gets the next slice too. The clock is read
        // only after a slice, so a call with 0 seconds still moves the queue forward.
        if (ahead.front()->RenderSome(kRenderSlice)) ahead.pop_front();
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return ahead.empty();
}

std::size_t AudioClips::RenderAll() {
    std::size_t rendered = 0;
    for (auto& [name, e] : TheRegistry().sounds) {
        if (e.clip && e.clip->IsRendered()) continue;
        if (e.clip)
            e.clip->Pcm16();
        else
            e.clip = Synth::Render(*e.preset);
        ++rendered;
    }
    // A queued clip whose sound was since replaced by Add may be unfinished here; it still makes
    // its samples when first read.
    TheRegistry().ahead.clear();
    return rendered;
}

// Clips already handed out live on through their holders' references.
void AudioClips::Clear() {
    Registry& r = TheRegistry();
    r.sounds.clear();
    r.standIns.clear();
    r.ahead.clear();
}

}  // namespace engine
