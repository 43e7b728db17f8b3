/*
 * Holds a sound's samples, either given at construction or produced later by a maker. Both
 * constructors fix the frame count, so the length can be asked before any sample exists. Reads go
 * through Pcm16, which drives RenderSome until the maker is done; RenderSome can also be called
 * beforehand with small budgets. Dropping the maker is what marks a clip as rendered.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
std::uint32_t gNextClipId = 1;

std::int16_t ToPcm16(float value) {
    // Tested before the clamp, which would let NaN through to an integer conversion that has no
    // defined result.
    if (!(value == value)) return 0;  // NaN
    float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    // The cast cuts toward zero, so half is added away from zero first: 0.5 scales to 16383.5 and
    // gives 16384, -0.5 gives -16384.
    return static_cast<std::int16_t>(scaled >= 0 ? scaled + 0.5f : scaled - 0.5f);  // to nearest
}
}  // namespace

AudioClip::AudioClip(std::string clipName, int rate, int channelCount, std::vector<std::int16_t> pcm)
    : name(std::move(clipName)), id(gNextClipId++), sampleRate(rate), channels(channelCount), samples(std::move(pcm)) {
    if (channels != 1 && channels != 2) {
        Log::Error("sound '" + name + "' has " + std::to_string(channels) + " channels; only 1 or 2 can play");
        // One channel rather than the bad count, since the code below divides by it and it may be
        // 0.
        channels = 1;
        samples.clear();
    }
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        Log::Error("sound '" + name + "' has a sample rate of " + std::to_string(sampleRate) +
                   " Hz; it must be between " + std::to_string(kMinSampleRate) + " and " +
                   std::to_string(kMaxSampleRate));
        // Length divides by the rate, so even an emptied clip needs a usable one.
        sampleRate = 22050;
        samples.clear();
    }
    // Five stereo samples become four, which make two frames.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    frames = samples.size() / static_cast<std::size_t>(channels);
}

AudioClip::AudioClip(std::string clipName, int rate, std::size_t frameCount, std::unique_ptr<AudioClipMaker> clipMaker)
    : name(std::move(clipName)),
      id(gNextClipId++),
      sampleRate(rate),
      channels(1),
      frames(frameCount),
      maker(std::move(clipMaker)) {}

bool AudioClip::RenderSome(std::size_t frameBudget) const {
    if (maker == nullptr) return true;
    if (!maker->Step(frameBudget)) return false;
    samples = maker->Take();
    maker.reset();
    // The length was already promised to callers, so the samples are cut or padded with silence to
    // fit it.
    if (samples.size() != frames) {
        Log::Error("sound '" + name + "' was made " + std::to_string(samples.size()) + " frames long, not " +
                   std::to_string(frames));
        samples.resize(frames, 0);
    }
    return true;
}

const std::vector<std::int16_t>& AudioClip::Pcm16() const {
    // The extra one keeps the budget above zero for a clip of no frames.
    while (!RenderSome(frames + 1)) {
    }
    return samples;
}

std::vector<std::int16_t> AudioClip::PcmFromFloat(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm16);
    return pcm;
}

AudioClipRef AudioClip::FromFloat(std::string name, int sampleRate, int channels, const std::vector<float>& samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, PcmFromFloat(samples));
}

AudioClipRef AudioClip::Silent(std::string name, double seconds) {
    constexpr int kRate = 22050;
    // NaN and infinity both give an empty clip; finite lengths are held to 0..60 seconds.
    double clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 60.0) : 0.0;
    auto frames = static_cast<std::size_t>(std::lround(clamped * kRate));
    auto clip = std::make_shared<AudioClip>(std::move(name), kRate, 1, std::vector<std::int16_t>(frames, 0));
    clip->silentStandIn = true;
    return clip;
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    // Checked before Pcm16, so a read outside the clip doesn't make the samples. In stereo, frame
    // 3 of channel 1 is sample 7.
    if (channel < 0 || channel >= channels || frame >= FrameCount()) return 0.0f;
    return static_cast<float>(Pcm16()[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]) /
           32767.0f;
}

}  // namespace engine
