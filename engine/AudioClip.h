#pragma once
// A sound the audio players can play: 16-bit PCM samples, mono or stereo, at a sample rate, with
// the name the game knows it by. Clips are shared, never changed after they are made.
//
// A clip may also be made before its samples: its length is known at once and a maker (the
// synthesiser) produces the samples when they are first read, or ahead of time in small slices
// (RenderSome), so a sound nobody hears is never made. Which way a clip was made can't be told
// from its samples.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Makes the samples of a clip made ahead of them, a slice at a time.
class AudioClipMaker {
public:
    virtual ~AudioClipMaker() = default;
    // Does about this many frames' worth of work; true once every sample is made.
    virtual bool Step(std::size_t frameBudget) = 0;
    // The finished samples (called once, after Step said true).
    virtual std::vector<std::int16_t> Take() = 0;
};

class AudioClip {
public:
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 192000;

    // Samples are interleaved frames (left, right for stereo). A sample rate or channel count the
    // devices can't play logs an error and gives an empty clip; a trailing half frame is dropped.
    AudioClip(std::string clipName, int rate, int channelCount, std::vector<std::int16_t> pcm);
    // A mono clip of frameCount frames whose samples the maker makes when first needed.
    AudioClip(std::string clipName, int rate, std::size_t frameCount, std::unique_ptr<AudioClipMaker> clipMaker);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // From float samples in -1..1; values outside are clamped, NaN becomes silence.
    static AudioClipRef FromFloat(std::string name, int sampleRate, int channels, const std::vector<float>& samples);
    // The 16-bit samples FromFloat keeps.
    static std::vector<std::int16_t> PcmFromFloat(const std::vector<float>& samples);
    // Silence of the given length: the stand-in for a sound nobody defined.
    static AudioClipRef Silent(std::string name, double seconds);

    const std::string& Name() const { return name; }
    // Unique for the life of the program and never reused, so a device can cache its upload.
    std::uint32_t Id() const { return id; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    std::size_t FrameCount() const { return frames; }
    // Seconds at normal pitch.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }
    // One sample in -1..1; 0 outside the clip.
    float Sample(std::size_t frame, int channel = 0) const;
    // The samples, made now if they weren't yet.
    const std::vector<std::int16_t>& Pcm16() const;
    bool IsSilentStandIn() const { return silentStandIn; }

    // Whether the samples exist yet.
    bool IsRendered() const { return maker == nullptr; }
    // Makes about frameBudget frames' worth of the samples; true once they all exist.
    bool RenderSome(std::size_t frameBudget) const;

private:
    std::string name;
    std::uint32_t id;
    int sampleRate;
    int channels;
    std::size_t frames = 0;
    // Made late but never changed once made: the clip looks the same to every reader.
    mutable std::vector<std::int16_t> samples;
    mutable std::unique_ptr<AudioClipMaker> maker;
    bool silentStandIn = false;
};

}  // namespace engine
