#pragma once
// The game's synthesiser: it makes every sound and every piece of music from a preset, so nothing
// is recorded or downloaded. It renders at 22050 Hz mono to keep memory small, and the same
// preset gives the same samples every time.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/SynthPreset.h"

namespace engine {

class Synth {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr double kMaxSeconds = 120.0;
    static constexpr double kMaxFrequency = 11000.0;  // just under half the sample rate
    // With an RMS target the peak is held here if reaching the target would clip.
    static constexpr double kPeakCeiling = 0.99;

    // The rendered samples in -1..1, normalised as the preset asks.
    static std::vector<float> RenderSamples(const SynthPreset& preset);
    // The same as a clip named after the preset.
    static AudioClipRef Render(const SynthPreset& preset);
    // The same clip, its samples made when first read or in slices ahead of that
    // (AudioClip::RenderSome); its length is known at once.
    static AudioClipRef RenderLater(const SynthPreset& preset);
    // How many frames the preset's sound lasts, without rendering it.
    static std::size_t FrameCount(const SynthPreset& preset);
};

}  // namespace engine
