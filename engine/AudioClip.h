#pragma once
// A sound the audio players can play: 16-bit PCM samples, mono or stereo, at a sample rate, with
// the name the game knows it by. Clips are shared, never changed after they are made.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 192000;

    // Samples are interleaved frames (left, right for stereo). A sample rate or channel count the
    // devices can't play logs an error and gives an empty clip; a trailing half frame is dropped.
    AudioClip(std::string clipName, int rate, int channelCount, std::vector<std::int16_t> pcm);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // From float samples in -1..1; values outside are clamped, NaN becomes silence.
    static AudioClipRef FromFloat(std::string name, int sampleRate, int channels, const std::vector<float>& samples);
    // Silence of the given length: the stand-in for a sound nobody defined.
    static AudioClipRef Silent(std::string name, double seconds);

    const std::string& Name() const { return name; }
    // Unique for the life of the program and never reused, so a device can cache its upload.
    std::uint32_t Id() const { return id; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Seconds at normal pitch.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }
    // One sample in -1..1; 0 outside the clip.
    float Sample(std::size_t frame, int channel = 0) const;
    const std::vector<std::int16_t>& Pcm16() const { return samples; }
    bool IsSilentStandIn() const { return silentStandIn; }

private:
    std::string name;
    std::uint32_t id;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
    bool silentStandIn = false;
};

}  // namespace engine
