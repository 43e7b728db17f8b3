// The synthesiser and its preset files: the same preset gives the same samples, envelopes,
// sweeps, filters and note timing sound as written, loudness lands on its target, and a
// malformed preset is refused with its file and line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Synth.h"
#include "engine/SynthPresetReader.h"

using namespace engine;

namespace {

// A double, so that turning seconds into samples and back is not done in whole numbers.
constexpr double kRate = Synth::kSampleRate;

// Reads a file that must be clean and hold exactly one sound.
SynthPreset One(const std::string& text) {
    SynthPresetReader::Result r = SynthPresetReader::ReadText(text, "t.toml");
    // These checks report but don't stop the test, so the return below still has to cope with an
    // empty list.
    EXPECT_EQ(r.errors, std::vector<std::string>{});
    EXPECT_EQ(r.presets.size(), 1u);
    // Falls back to a default preset when nothing was read, as indexing an empty list would be
    // undefined behaviour.
    return r.presets.empty() ? SynthPreset{} : r.presets[0];
}

std::vector<float> Render(const std::string& text) { return Synth::RenderSamples(One(text)); }

// Rounds to the nearest sample. Plain truncation could lose one when a product such as 0.6 × the
// rate comes out a hair below its whole number.
std::size_t At(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// RMS of the samples in [from, to) seconds.
double Rms(const std::vector<float>& s, double from, double to) {
    double sum = 0;
    std::size_t n = 0;
    // Stops at the end of the samples if the window reaches past it. Only samples really read are
    // counted, so a clipped window still gives a true mean, and an empty one gives 0.
    for (std::size_t i = At(from); i < At(to) && i < s.size(); ++i, ++n) sum += double(s[i]) * s[i];
    return n > 0 ? std::sqrt(sum / n) : 0.0;
}

double Peak(const std::vector<float>& s) {
    double peak = 0;
    for (float v : s) peak = std::max(peak, double(std::abs(v)));
    return peak;
}

// The frequency of a tone in [from, to) seconds, from its rising zero crossings.
double Frequency(const std::vector<float>& s, double from, double to) {
    int crossings = 0;
    // Starts one sample in because it looks back at i - 1. One crossing more or less shifts the
    // result by 1 / (to - from), so a window of 0.1 s is good to about 10 Hz.
    for (std::size_t i = At(from) + 1; i < At(to) && i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    }
    return crossings / (to - from);
}

// How rough a signal is: mean size of a step from one sample to the next, over its RMS.
double Roughness(const std::vector<float>& s) {
    double steps = 0;
    for (std::size_t i = 1; i < s.size(); ++i) steps += std::abs(double(s[i]) - s[i - 1]);
    // Dividing by the RMS takes loudness out of the measure, so sounds brought to different levels
    // can still be compared. It needs at least two samples and a signal that isn't silent.
    return steps / static_cast<double>(s.size() - 1) / Rms(s, 0, s.size() / kRate);
}

TEST(SynthTest, SamePreset_SameSamples_OtherSeed_OtherNoise) {
    const std::string kWhoosh = R"(
[whoosh]
[[whoosh.voice]]
wave = "noise"
duration = 0.2
bandpass = 500
bandpass_end = 3000
[[whoosh.voice]]
wave = "square"
freq = 220
sweep = -12
duration = 0.2
vibrato_rate = 6
vibrato_depth = 0.5
fm_ratio = 2
fm_index = 1
)";
    std::vector<float> first = Render(kWhoosh);
    EXPECT_EQ(first, Render(kWhoosh));
    // Two silent results would also be equal, so this makes sure that there is sound to compare.
    EXPECT_GT(Peak(first), 0.5);
    std::string reseeded = kWhoosh;
    // 14 is the length of the text being replaced. The seed goes in directly after the wave line,
    // so it belongs to the noise voice and not to the square one.
    reseeded.replace(reseeded.find("wave = \"noise\""), 14, "wave = \"noise\"\nseed = 99");
    EXPECT_NE(first, Render(reseeded));
}

TEST(SynthTest, Envelope_FollowsAttackDecaySustainRelease) {
    // 2205 Hz: ten samples a cycle, so a 10 ms window holds whole cycles and its RMS × √2 is the
    // envelope's level there.
    std::vector<float> s = Render(R"(
[env]
[[env.voice]]
freq = 2205
attack = 0.1
decay = 0.1
sustain = 0.5
duration = 0.4
release = 0.2
)");
    // The release comes after the duration and is not part of it: 0.4 + 0.2 = 0.6 s.
    ASSERT_EQ(s.size(), At(0.6));
    auto level = [&](double t) { return Rms(s, t - 0.005, t + 0.005); };
    // Levels are taken relative to the sustain, because the finished sound is scaled to a loudness
    // target and its absolute level says nothing about the envelope.
    const double sustain = level(0.3);
    struct Point {
        double t;
        double relative;  // to the sustain level
    };
    // At 0.125 s a quarter of the decay from 1 to 0.5 is done, so the level is 0.875, or 1.75
    // times the sustain. At 0.45 s a quarter of the release is done, which leaves 0.75 of it.
    const Point points[] = {{0.025, 0.5}, {0.05, 1.0},  {0.125, 1.75}, {0.15, 1.5},  {0.25, 1.0},
                            {0.35, 1.0},  {0.45, 0.75}, {0.5, 0.5},    {0.55, 0.25}, {0.595, 0.025}};
    for (const Point& p : points) {
        SCOPED_TRACE("t = " + std::to_string(p.t));
        EXPECT_NEAR(level(p.t) / sustain, p.relative, 0.03);
    }
    EXPECT_LT(std::abs(s.back()), 0.005);  // the release ends at silence
}

TEST(SynthTest, Loudness_ReachesItsTarget) {
    // Begins with a line break because it is joined on after the settings. Those must stand before
    // the voice's header, or they would be read as keys of the voice.
    const std::string kVoice = "\n[[s.voice]]\nwave = \"saw\"\nfreq = 330\nduration = 0.5\n";
    struct Case {
        const char* settings;
        double peak;  // -1: not checked
        double rms;   // -1: not checked
    };
    // An ideal saw has an RMS of its peak / √3, about 0.577 at a peak of 1. An RMS of 0.7 is
    // therefore out of reach, and the sound stops at the peak ceiling.
    const Case cases[] = {
        {"peak = 0.5", 0.5, -1},
        {"", 0.9, -1},  // the default
        {"rms = 0.2", -1, 0.2},
        {"rms = 0.7", Synth::kPeakCeiling, -1},  // a saw can't be that loud without clipping
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        std::vector<float> s = Render(std::string("[s]\n") + c.settings + kVoice);
        if (c.peak >= 0) {
            EXPECT_NEAR(Peak(s), c.peak, 1e-6);
        }
        if (c.rms >= 0) {
            EXPECT_NEAR(Rms(s, 0, s.size() / kRate), c.rms, 0.002);
        }
    }
    // The quiet setting is not tied to this test, so it is switched back for those that follow.
    Log::SetQuiet(false);
}

TEST(SynthTest, Pitch_SweepsAndNotesSoundWhereWritten) {
    struct Case {
        const char* voice;
        double from, to;  // seconds measured
        double hz;
    };
    // A sweep is in semitones: -24 is two octaves down, so 800 Hz ends at 800 / 4 = 200. Halfway
    // from 200 to 800 the exponential glide is at 400, where a straight one would be at 500.
    const Case cases[] = {
        {"note = \"A4\"\nduration = 1", 0.1, 0.9, 440.0},
        {"freq = 200\nfreq_end = 800\nsweep_time = 0.5\nduration = 1", 0.6, 0.9, 800.0},
        {"freq = 800\nsweep = -24\nsweep_time = 0.5\nduration = 1", 0.6, 0.9, 200.0},
        {"freq = 200\nfreq_end = 800\nsweep_time = 1\nduration = 1", 0.45, 0.55, 400.0},  // exponential
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        // The case's text goes last, into the voice opened here. Attack and release are kept short
        // so that the measured window holds a steady level.
        std::vector<float> s = Render(std::string("[t]\n[[t.voice]]\nattack = 0\nrelease = 0.01\n") + c.voice);
        EXPECT_NEAR(Frequency(s, c.from, c.to), c.hz, c.hz * 0.03);
    }
}

TEST(SynthTest, Notes_StartOnTheirBeats) {
    // Tempo 120: half a second a beat; each note is held for half its length.
    std::vector<float> s = Render(R"(
[seq]
tempo = 120
[[seq.voice]]
attack = 0
decay = 0
sustain = 1
release = 0
gate = 0.5
notes = "A4:1 r:1 | A5+E5:1/2 A3:3/2"
)");
    // The notes start at 0, 0.5, 1 and 1.25 s. The last is 1.5 beats or 0.75 s long and held for
    // half of that, so the sound ends at 1.25 + 0.375 = 1.625 s.
    ASSERT_EQ(s.size(), At(1.625));
    EXPECT_GT(Rms(s, 0.01, 0.24), 0.2);
    // The first note is let go at 0.25 s and the rest lasts until 1 s. With no release nothing may
    // ring in between.
    EXPECT_LT(Rms(s, 0.26, 0.99), 1e-6);
    EXPECT_GT(Rms(s, 1.01, 1.12), 0.2);  // the chord
    // The chord is half a beat long, 0.25 s, and is held until 1.125 s, so it is silent before the
    // next note at 1.25 s.
    EXPECT_LT(Rms(s, 1.13, 1.24), 1e-6);
    EXPECT_NEAR(Frequency(s, 0.0, 0.25), 440.0, 12.0);
    EXPECT_NEAR(Frequency(s, 1.26, 1.62), 220.0, 12.0);
}

TEST(SynthTest, Filters_ShapeTheSpectrum) {
    auto rough = [](const char* filter) {
        // The filter's lines end the text and so fall into the noise voice. An empty string gives
        // the unfiltered noise that the others are measured against.
        return Roughness(Render(std::string("[n]\n[[n.voice]]\nwave = \"noise\"\nduration = 0.5\n") + filter));
    };
    double white = rough("");
    // Low frequencies change little from sample to sample, so cutting the highs lowers the
    // roughness and cutting the lows raises it.
    EXPECT_LT(rough("lowpass = 500"), white * 0.3);
    EXPECT_GT(rough("highpass = 6000"), white * 1.1);
    EXPECT_LT(rough("bandpass = 800\nq = 4"), white * 0.5);
    // A gliding cutoff: dull at the start, bright at the end.
    std::vector<float> s =
        Render("[n]\n[[n.voice]]\nwave = \"noise\"\nduration = 1\nrelease = 0\nlowpass = 200\nlowpass_end = 8000\n");
    // Only the outer fifths of a second are compared, as the middle mixes both settings of the
    // cutoff. The release is 0 so that the end doesn't fade.
    std::vector<float> start(s.begin(), s.begin() + At(0.2));
    std::vector<float> end(s.end() - At(0.2), s.end());
    EXPECT_LT(Roughness(start), Roughness(end) * 0.4);
}

// A seamless loop is exactly its bars long, and what rings past the end is heard at its start.
TEST(SynthTest, SeamlessLoop_WrapsItsTail) {
    // At tempo 60 a beat is a second: a rest until 1 s, the note held until 2 s, then half a
    // second of release. The plain version is therefore 2.5 s long and the loop 2.
    const std::string kLoop = "tempo = 60\n[[l.voice]]\nattack = 0\nrelease = 0.5\ngate = 1\nnotes = \"r:1 C5:1\"\n";
    std::vector<float> plain = Render("[l]\n" + kLoop);
    std::vector<float> seamless = Render("[l]\nseamless = true\n" + kLoop);
    EXPECT_EQ(plain.size(), At(2.5));
    EXPECT_EQ(seamless.size(), At(2.0));
    EXPECT_LT(Rms(plain, 0.0, 0.4), 1e-6);
    // The plain version is silent here because of the rest. In the loop the same stretch carries
    // the note's release, moved round from the end.
    EXPECT_GT(Rms(seamless, 0.0, 0.4), 0.05);
    // A length that cuts a sound short fades it out instead of clicking.
    std::vector<float> cut = Render("[c]\nlength = 0.3\n[[c.voice]]\nwave = \"square\"\nfreq = 300\nduration = 1\n");
    EXPECT_EQ(cut.size(), At(0.3));
    // The voice would sound for a full second, so at 0.3 s a bare cut would leave the square wave
    // at its level instead of near 0.
    EXPECT_LT(std::abs(cut.back()), 0.01);
}

TEST(SynthTest, NoteNames) {
    struct Case {
        const char* name;
        double hz;  // 0: not a note
    };
    // The octave number goes with the letter, not with the sounding pitch: Cb4 is a semitone below
    // C4, which makes it the B of octave 3 at 246.94 Hz. The letters are upper case, and the
    // octave is a single digit up to 8.
    const Case cases[] = {
        {"A4", 440.0},    {"C4", 261.6256},  {"A#4", 466.1638}, {"Bb4", 466.1638}, {"C0", 16.3516},
        {"B8", 7902.133}, {"Cb4", 246.9417}, {"H4", 0},         {"C", 0},          {"C9", 0},
        {"c4", 0},        {"A44", 0},        {"", 0},           {"A#", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double hz = 0;
        bool ok = SynthPresetReader::NoteFrequency(c.name, hz);
        EXPECT_EQ(ok, c.hz > 0);
        // The frequency is compared only after a success, as it carries no meaning for a refused
        // name.
        if (ok) {
            EXPECT_NEAR(hz, c.hz, 1e-3);
        }
    }
}

TEST(SynthPresetReaderTest, MalformedPresets_NameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;  // the start of the one message expected
    };
    const Case cases[] = {
        {"[a]\n[[a.voice]]\nfreq = 440\natack = 0.1\n", "t.toml:4: unknown key 'atack' in a voice (known: "},
        {"[a]\nvolume = 1\n[[a.voice]]\nfreq = 440\n", "t.toml:2: unknown key 'volume' in a sound"},
        {"[a]\n[[a.voice]]\nfreq = 440\nsustain = 2\n", "t.toml:4: 'sustain' must be between 0 and 1, not 2"},
        {"[a]\n[[a.voice]]\nfreq = \"high\"\n", "t.toml:3: 'freq' must be a number"},
        {"[a]\n[[a.voice]]\nfreq = 440\nseed = 1.5\n", "t.toml:4: 'seed' must be a whole number"},
        {"[a]\nseamless = 1\n[[a.voice]]\nfreq = 440\n", "t.toml:2: 'seamless' must be true or false"},
        {"[a]\n[[a.voice]]\nwave = \"sawtooth\"\nfreq = 440\n",
         "t.toml:3: 'wave' must be sine, square, saw, triangle or noise, not 'sawtooth'"},
        {"[a]\n[[a.voice]]\nwave = \"sine\"\n", "t.toml:3: the voice needs 'note', 'freq' or 'notes'"},
        {"[a]\n[[a.voice]]\nnote = \"C4\"\nfreq = 440\n", "t.toml:4: a voice has 'note' or 'freq', not both"},
        {"[a]\n[[a.voice]]\nnote = \"Z4\"\n", "t.toml:3: 'Z4' is not a note"},
        {"[a]\n[[a.voice]]\nfreq = 440\nduty = 0.3\n", "t.toml:4: 'duty' shapes a square wave only"},
        {"[a]\n[[a.voice]]\nfreq = 440\nlowpass_end = 300\n", "t.toml:4: 'lowpass_end' needs 'lowpass'"},
        {"[a]\n[[a.voice]]\nfreq = 440\nfm_index = 2\n", "t.toml:4: FM needs 'fm_ratio' above 0"},
        {"[a]\n[[a.voice]]\nwave = \"noise\"\nfreq_end = 300\n", "t.toml:4: 'freq_end' needs the voice's"},
        {"[a]\n[[a.voice]]\nfreq = 440\nrepeat = 2\n", "t.toml:4: 'repeat' is for a voice with 'notes'"},
        {"[a]\npeak = 0.5\nrms = 0.2\n[[a.voice]]\nfreq = 440\n", "t.toml:3: a sound has 'peak' or 'rms', not both"},
        {"[a]\npeak = 0.5\n", "t.toml:1: sound 'a' has no [[a.voice]]"},
        {"[a]\nvoice = 3\n", "t.toml:2: 'voice' must be one or more [[a.voice]] tables"},
        {"a = 3\n", "t.toml:1: 'a' must be a sound table, [a]"},
        {"[a]\nseamless = true\n[[a.voice]]\nfreq = 440\n", "t.toml:1: seamless sound 'a' needs a 'length'"},
        {"[a]\n[[a.voice]]\nnotes = \"C4:1\"\n", "t.toml:3: a voice with 'notes' needs the sound's 'tempo'"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"C4:1\"\nduration = 1\n",
         "t.toml:5: 'duration' is for a single-note voice"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"C4:1 H4:1\"\n",
         "t.toml:4: 'notes': note 2 ('H4:1'): 'H4' is not a note"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"C4:0\"\n",
         "t.toml:4: 'notes': note 1 ('C4:0'): the length after ':'"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"C4:1/0\"\n", "t.toml:4: 'notes': note 1 ('C4:1/0'): the length"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"x:1\"\n",
         "t.toml:4: 'notes': note 1 ('x:1'): 'x' (an unpitched hit)"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"A8:1\"\ntranspose = 12\n",
         "t.toml:4: 'notes': note 1 ('A8:1'): it sounds at 14080 Hz"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \" | \"\n", "t.toml:4: 'notes': there are no notes"},
        {"[a]\ntempo = 60\n[[a.voice]]\nnotes = \"C4:64\"\nrepeat = 3\n", "t.toml:1: sound 'a' lasts "},
        {"[a\n", "t.toml:1: "},
        {"[a]\n[[a.voice]]\nfreq = 440\n[a]\n", "t.toml:4: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SynthPresetReader::Result r = SynthPresetReader::ReadText(c.text, "t.toml");
        EXPECT_TRUE(r.presets.empty());
        // Exactly one message is expected, so one mistake must not set off others, such as a voice
        // with a bad note also being reported as having none.
        ASSERT_EQ(r.errors.size(), 1u) << (r.errors.empty() ? "" : r.errors[0]);
        // Compares only the start of the message, so the rest of its wording is free to change.
        EXPECT_EQ(r.errors[0].rfind(c.error, 0), 0u) << r.errors[0];
    }
}

TEST(SynthPresetReaderTest, BadSoundIsLeftOut_OthersLoadInFileOrder) {
    SynthPresetReader::Result r = SynthPresetReader::ReadText(R"([zeta]
[[zeta.voice]]
freq = 440

[broken]
[[broken.voice]]
freq = 99999

[alpha]
[[alpha.voice]]
note = "C5"
)",
                                                              "mixed.toml");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "mixed.toml:7: 'freq' must be between 20 and 11000, not 99999");
    ASSERT_EQ(r.presets.size(), 2u);
    // The order is that of the file, not of the names, and the broken sound between the two leaves
    // no gap.
    EXPECT_EQ(r.presets[0].name, "zeta");
    EXPECT_EQ(r.presets[0].origin, "mixed.toml:1");
    EXPECT_EQ(r.presets[1].name, "alpha");
}

TEST(SynthPresetReaderTest, MissingFile_IsAnError) {
    SynthPresetReader::Result r = SynthPresetReader::ReadFile("data/sounds/no-such-file.toml");
    ASSERT_EQ(r.errors.size(), 1u);
    // There is no line to point at when the file can't be opened, so the message has the path
    // alone.
    EXPECT_EQ(r.errors[0], "data/sounds/no-such-file.toml: the sound file can't be opened");
}

}  // namespace
