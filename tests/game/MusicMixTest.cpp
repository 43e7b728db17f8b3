// The game's music and ambience as our synthesiser renders them: each theme the game plays is
// defined once, mixed to the loudness the art direction sets with headroom below full scale, loops
// where the game loops it, and the victory's intro is as long as the victory waits before its loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Synth.h"
#include "engine/SynthPreset.h"
#include "engine/SynthPresetReader.h"

namespace {

using engine::SynthPreset;
using engine::SynthPresetReader;

constexpr const char* kMusicFile = "data/sounds/music.toml";
constexpr double kThemeRms = 0.125;     // about -18 dBFS
constexpr double kAmbienceRms = 0.035;  // about -29 dBFS: under the music
constexpr double kPeakCeiling = 0.891;  // -1 dBFS
constexpr double kVictoryIntroSeconds = 3.95;

struct Expected {
    const char* name;
    double rms;
    bool loops;
};

const Expected kSounds[] = {
    {"Theme_Menu", kThemeRms, true},  {"Theme_Battle", kThemeRms, true},     {"Theme_Night", kThemeRms, true},
    {"Theme_Boss", kThemeRms, true},  {"Theme_VictoryIn", kThemeRms, false}, {"Theme_VictoryOut", kThemeRms, true},
    {"Theme_Fail", kThemeRms, false}, {"crickets", kAmbienceRms, true},
};

double Db(double level) { return 20 * std::log10(level); }

class MusicMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SynthPresetReader::Result read = SynthPresetReader::ReadFile(kMusicFile);
        errors = read.errors;
        for (SynthPreset& p : read.presets) {
            rendered[p.name] = engine::Synth::RenderSamples(p);
            presets[p.name] = std::move(p);
        }
    }
    static const SynthPreset* Find(const std::string& name) {
        auto it = presets.find(name);
        return it == presets.end() ? nullptr : &it->second;
    }
    static inline std::vector<std::string> errors;
    static inline std::map<std::string, SynthPreset> presets;
    static inline std::map<std::string, std::vector<float>> rendered;
};

TEST_F(MusicMix, TheFileReadsCleanAndHoldsEverySoundTheGamePlays) {
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const Expected& e : kSounds) EXPECT_NE(Find(e.name), nullptr) << e.name << " is missing from " << kMusicFile;
}

TEST_F(MusicMix, NoOtherSoundFileDefinesTheSameSounds) {
    // A second definition would be refused at load, and whichever file sorts first would win.
    for (const auto& entry : std::filesystem::directory_iterator("data/sounds")) {
        if (entry.path().extension() != ".toml" || entry.path().filename() == "music.toml") continue;
        SynthPresetReader::Result other = SynthPresetReader::ReadFile(entry.path().string());
        for (const SynthPreset& p : other.presets) {
            for (const Expected& e : kSounds) {
                EXPECT_NE(p.name, e.name) << entry.path().string() << " defines " << e.name << " too";
            }
        }
    }
}

TEST_F(MusicMix, EachSoundSitsAtItsLoudnessWithHeadroom) {
    for (const Expected& e : kSounds) {
        const SynthPreset* preset = Find(e.name);
        if (preset == nullptr) continue;  // reported above
        SCOPED_TRACE(e.name);
        const std::vector<float>& samples = rendered[e.name];
        ASSERT_FALSE(samples.empty());
        double peak = 0;
        double sum = 0;
        for (float s : samples) {
            peak = std::max(peak, std::fabs(static_cast<double>(s)));
            sum += static_cast<double>(s) * s;
        }
        double rms = std::sqrt(sum / static_cast<double>(samples.size()));
        EXPECT_LE(peak, kPeakCeiling) << "peak " << Db(peak) << " dBFS";
        EXPECT_NEAR(Db(rms), Db(e.rms), 1.0) << "RMS " << Db(rms) << " dBFS";
    }
}

TEST_F(MusicMix, LoopsWrapWithoutASeamAndOneShotsEndInSilence) {
    for (const Expected& e : kSounds) {
        const SynthPreset* preset = Find(e.name);
        if (preset == nullptr) continue;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(preset->seamless, e.loops);
        const std::vector<float>& samples = rendered[e.name];
        ASSERT_GT(samples.size(), 2u);
        if (e.loops) {
            // Across the seam the wave moves no more than it does almost anywhere inside the loop: a
            // note cut off at the end would jump.
            std::vector<float> steps;
            for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::fabs(samples[i] - samples[i - 1]));
            auto rare = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), rare, steps.end());
            EXPECT_LE(std::fabs(samples.front() - samples.back()), *rare);
        } else if (std::string(e.name) != "Theme_VictoryIn") {  // the intro is cut by its loop on purpose
            // The last 20 ms have died away: nothing is chopped off mid-note.
            std::size_t tail = static_cast<std::size_t>(engine::Synth::kSampleRate / 50);
            float loudest = 0;
            for (std::size_t i = samples.size() - tail; i < samples.size(); ++i) {
                loudest = std::max(loudest, std::fabs(samples[i]));
            }
            EXPECT_LT(loudest, 0.01f);
        }
    }
}

TEST_F(MusicMix, TheVictoryIntroLastsAsLongAsTheVictoryWaitsForItsLoop) {
    const SynthPreset* intro = Find("Theme_VictoryIn");
    ASSERT_NE(intro, nullptr);
    EXPECT_NEAR(intro->Duration(), kVictoryIntroSeconds, 0.01);
}

}  // namespace
