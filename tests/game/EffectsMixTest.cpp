// The sound board's effects and voices as our synthesiser renders them: every clip the board names is
// defined, short, free of clipping, ends in silence and sits at the loudness the art direction sets for
// its family, so no effect drowns the music or another effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "audio/SoundBoardClips.h"
#include "engine/Synth.h"
#include "engine/SynthPreset.h"
#include "engine/SynthPresetReader.h"

namespace {

using engine::SynthPreset;
using engine::SynthPresetReader;

constexpr const char* kBoardFile = "data/sounds/board.toml";
constexpr double kVoiceRms = 0.18;      // shouts, dragon calls
constexpr double kBodyRms = 0.2;        // hits, fireballs, steel
constexpr double kPeakLow = 0.6;        // ticks and pops at 0.6-0.7, sharp hits a little higher...
constexpr double kPeakCeiling = 0.891;  // ...and nothing over -1 dBFS
constexpr double kShortest = 0.03;
constexpr double kLongest = 0.8;
// The few calls that take a whole phrase.
const std::map<std::string, double> kLongCalls = {{"trumpetSFX", 1.2}, {"waveMarchSFX", 1.8}, {"rooster", 1.0}};

constexpr double kShrillHz = 5000;        // the musical energy stays under this...
constexpr double kShrillMarginDb = 10.0;  // ...with what lies above it at least this far down

double Db(double level) { return 20 * std::log10(level); }

// The RMS of what lies above `cutoff`: two high-pass biquads in series (a 24 dB/octave slope).
double RmsAbove(const std::vector<float>& samples, double cutoff) {
    const double w = 2 * 3.14159265358979 * cutoff / engine::Synth::kSampleRate;
    const double alpha = std::sin(w) / (2 * 0.7071);
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(w)) / 2 / a0, b1 = -(1 + std::cos(w)) / a0, b2 = b0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    std::vector<double> x(samples.begin(), samples.end());
    for (int stage = 0; stage < 2; ++stage) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double sum = 0;
    for (double v : x) sum += v * v;
    return x.empty() ? 0 : std::sqrt(sum / static_cast<double>(x.size()));
}

std::vector<std::string> BoardEffects() {
    std::vector<std::string> names;
#define KIVALOR_EFFECT_NAME(field) names.push_back(#field);
    KIVALOR_SOUND_BOARD_CLIPS(KIVALOR_EFFECT_NAME)
#undef KIVALOR_EFFECT_NAME
    // The themes live in the music's file and have their own test.
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("Theme_", 0) == 0; }),
        names.end());
    return names;
}

struct Measure {
    double seconds = 0;
    double peak = 0;
    double rms = 0;
    double tail = 0;      // loudest sample of the last 3 ms
    double rmsAbove = 0;  // of what lies above kShrillHz
};

class EffectsMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SynthPresetReader::Result read = SynthPresetReader::ReadFile(kBoardFile);
        errors = read.errors;
        for (SynthPreset& p : read.presets) {
            std::vector<float> samples = engine::Synth::RenderSamples(p);
            Measure m;
            m.seconds = static_cast<double>(samples.size()) / engine::Synth::kSampleRate;
            double sum = 0;
            for (float s : samples) {
                m.peak = std::max(m.peak, std::fabs(static_cast<double>(s)));
                sum += static_cast<double>(s) * s;
            }
            if (!samples.empty()) m.rms = std::sqrt(sum / static_cast<double>(samples.size()));
            std::size_t tail =
                std::min(samples.size(), static_cast<std::size_t>(engine::Synth::kSampleRate * 3 / 1000));
            for (std::size_t i = samples.size() - tail; i < samples.size(); ++i) {
                m.tail = std::max(m.tail, std::fabs(static_cast<double>(samples[i])));
            }
            m.rmsAbove = RmsAbove(samples, kShrillHz);
            measured[p.name] = m;
            presets[p.name] = std::move(p);
        }
    }
    static inline std::vector<std::string> errors;
    static inline std::map<std::string, SynthPreset> presets;
    static inline std::map<std::string, Measure> measured;
};

TEST_F(EffectsMix, TheFileReadsCleanAndHoldsEveryClipTheBoardNames) {
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const std::string& name : BoardEffects()) {
        EXPECT_EQ(presets.count(name), 1u) << name << " is missing from " << kBoardFile;
    }
}

TEST_F(EffectsMix, EveryClipIsShortAndEndsInSilence) {
    for (const std::string& name : BoardEffects()) {
        auto it = measured.find(name);
        if (it == measured.end()) continue;  // reported above
        SCOPED_TRACE(name);
        EXPECT_GE(it->second.seconds, kShortest);
        auto longCall = kLongCalls.find(name);
        EXPECT_LE(it->second.seconds, longCall == kLongCalls.end() ? kLongest : longCall->second);
        EXPECT_FALSE(presets[name].seamless) << "an effect plays once";
        // A note still sounding at the end would be chopped off with a click.
        EXPECT_LT(it->second.tail, 0.05 * it->second.peak) << "cut off while still sounding";
    }
}

TEST_F(EffectsMix, EveryClipSitsAtItsFamilysLoudnessWithHeadroom) {
    for (const std::string& name : BoardEffects()) {
        auto it = measured.find(name);
        if (it == measured.end()) continue;
        SCOPED_TRACE(name);
        const SynthPreset& preset = presets[name];
        const Measure& m = it->second;
        EXPECT_LE(m.peak, kPeakCeiling) << "peak " << Db(m.peak) << " dBFS";
        if (preset.loudness == SynthPreset::Loudness::Rms) {
            // A voice or an effect with a body: at its family's RMS, reached without the peak limit cutting in.
            EXPECT_TRUE(std::fabs(preset.level - kVoiceRms) < 1e-9 || std::fabs(preset.level - kBodyRms) < 1e-9)
                << "rms " << preset.level << " is neither a voice's nor an effect's";
            EXPECT_NEAR(Db(m.rms), Db(preset.level), 1.0) << "RMS " << Db(m.rms) << " dBFS";
        } else {
            // A tick, a pop or a sharp hit, whose RMS would need a peak past the ceiling: set by its peak, and
            // on average no more than a little over an effect with a body.
            EXPECT_GE(preset.level, kPeakLow);
            EXPECT_NEAR(m.peak, preset.level, 0.01);
            EXPECT_LE(Db(m.rms), Db(kBodyRms) + 3.0) << "RMS " << Db(m.rms) << " dBFS";
        }
    }
}

TEST_F(EffectsMix, NothingIsShrill) {
    // Squares, saws, noise and FM are filtered so their energy sits under 5 kHz, as the music's does.
    for (const std::string& name : BoardEffects()) {
        auto it = measured.find(name);
        if (it == measured.end()) continue;
        EXPECT_LE(Db(it->second.rmsAbove), Db(it->second.rms) - kShrillMarginDb)
            << name << ": " << Db(it->second.rmsAbove) << " dBFS above " << kShrillHz << " Hz";
    }
}

TEST_F(EffectsMix, RenderingTwiceGivesTheSameSamples) {
    // Fixed noise seeds: the board sounds the same in every run and on every platform.
    for (const char* name : {"eggBreak", "rubyFire", "waveMarchSFX", "heavyEnter1"}) {
        auto it = presets.find(name);
        ASSERT_NE(it, presets.end()) << name;
        EXPECT_EQ(engine::Synth::RenderSamples(it->second), engine::Synth::RenderSamples(it->second)) << name;
    }
}

}  // namespace
