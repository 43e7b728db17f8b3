#include "engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = Synth::kSampleRate;
constexpr int kControlEvery = 16;   // samples between updates of a gliding filter and of vibrato
constexpr double kCutFade = 0.005;  // seconds of fade where a length cuts a sound short

using Voice = SynthPreset::Voice;
using Note = SynthPreset::Note;
using Wave = SynthPreset::Wave;

// The level of an ADSR envelope t seconds into a note held for `hold` seconds.
double AdsLevel(const Voice& v, double t) {
    // An attack or decay of zero fails its test, so neither division can be by zero. With sustain
    // 0.7, halfway through the decay the level is 1 - 0.3 * 0.5 = 0.85.
    if (t < v.attack) return t / v.attack;
    t -= v.attack;
    if (t < v.decay) return 1.0 - (1.0 - v.sustain) * (t / v.decay);
    return v.sustain;
}

double EnvelopeAt(const Voice& v, double hold, double t) {
    if (t < hold) return AdsLevel(v, t);
    double r = t - hold;
    if (r >= v.release) return 0.0;
    // The release falls from the level reached at the end of the hold, not from sustain, so a
    // short note doesn't jump. With attack 0.1 and hold 0.05 it starts at 0.5. A zero release has
    // already returned above.
    return AdsLevel(v, hold) * (1.0 - r / v.release);
}

// Smooths the corner of a saw or square so its overtones don't fold back as noise (PolyBLEP).
double Blep(double p, double dt) {
    // dt is the phase step per sample, and only phases within one step of the wrap are corrected.
    // The value rises from 0 to 1 just before the wrap, jumps to -1 at it and returns to 0.
    if (dt <= 0) return 0.0;
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}

// x wrapped into 0..1 (a phase). Cheaper than floor, which isn't inlined everywhere.
double Frac(double x) {
    if (x >= 0.0 && x < 1.0) return x;
    double w = x - static_cast<double>(static_cast<long long>(x));
    // The cast truncates towards zero, so -0.25 leaves -0.25 and becomes 0.75 here. A tiny
    // negative can round up to exactly 1, which the next line turns into 0.
    if (w < 0.0) w += 1.0;
    return w < 1.0 ? w : 0.0;
}

// A small, fast, portable generator: noise is the same on every platform.
class NoiseSource {
public:
    // A zero state would stay zero through every shift and xor, so another value replaces it.
    explicit NoiseSource(std::uint32_t seed) : state(seed != 0 ? seed : 0x9e3779b9u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state;
};

// A two-pole resonant filter (the usual "cookbook" biquad).
class Biquad {
public:
    // Only the coefficients change here; z1 and z2 carry on, so a gliding cutoff doesn't restart
    // the filter. The upper clamp, 9922.5 Hz, keeps the cutoff below half the sample rate, and the
    // floor on q prevents a division by zero.
    void Set(SynthPreset::FilterKind kind, double cutoff, double q) {
        double fc = std::clamp(cutoff, 10.0, 0.45 * kRate);
        double w = kTwoPi * fc / kRate;
        double cw = std::cos(w);
        double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
        double a0 = 1.0 + alpha;
        switch (kind) {
            case SynthPreset::FilterKind::LowPass:
                b0 = b2 = (1.0 - cw) / 2.0;
                b1 = 1.0 - cw;
                break;
            case SynthPreset::FilterKind::HighPass:
                b0 = b2 = (1.0 + cw) / 2.0;
                b1 = -(1.0 + cw);
                break;
            case SynthPreset::FilterKind::BandPass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2.0 * cw / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        double y = b0 * x + z1;
        // z1 needs the old z2, so it must be updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

double Oscillator(Wave wave, double p, double dt, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Saw:
            return 2.0 * p - 1.0 - Blep(p, dt);
        case Wave::Square:
            // The wave rises at phase 0 and falls at duty, and each edge gets its own correction.
            // The shifted phase is 0 exactly at the fall: with duty 0.25, p = 0.25 gives 1.0,
            // which wraps to 0.
            return (p < duty ? 1.0 : -1.0) + Blep(p, dt) - Blep(Frac(p + 1.0 - duty), dt);
        case Wave::Triangle:
            if (p < 0.25) return 4.0 * p;
            if (p < 0.75) return 2.0 - 4.0 * p;
            return 4.0 * p - 4.0;
        case Wave::Noise:
            return 0.0;  // made by the caller
    }
    return 0.0;
}

// Adds one note of a voice into the buffer.
void RenderNote(const Voice& v, const Note& note, std::uint32_t noteIndex, std::vector<double>& out) {
    double total = note.hold + v.release;
    auto first = static_cast<std::size_t>(std::lround(note.start * kRate));
    auto count = static_cast<std::size_t>(std::ceil(total * kRate));
    // The buffer stops at kMaxSeconds, so a note may start past its end or run over it.
    if (first >= out.size()) return;
    count = std::min(count, out.size() - first);

    double sweepSamples = (v.sweepTime > 0 ? v.sweepTime : total) * kRate;
    // The factor for one sample: a ratio of 2 over 100 samples is 2^(1/100), which multiplies up
    // to 2 after 100 steps.
    double sweepStep = v.sweepRatio != 1.0 && sweepSamples > 0 ? std::pow(v.sweepRatio, 1.0 / sweepSamples) : 1.0;
    double sweep = 1.0;
    double sweepEnd = v.sweepRatio;

    // The note index enters the seed so that a voice's notes draw different noise, yet each render
    // repeats it exactly.
    NoiseSource noise(v.seed * 2654435761u + noteIndex * 40503u + 1u);
    double held = noise.Next();
    std::vector<Biquad> filters(v.filters.size());
    double phase = 0, modPhase = 0, ringPhase = 0;
    double vibrato = 1.0;

    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double progress = total > 0 ? t / total : 0.0;
        if (i % kControlEvery == 0) {
            for (std::size_t k = 0; k < filters.size(); ++k) {
                const SynthPreset::Filter& f = v.filters[k];
                // A steady filter is set once, at the first sample. A gliding one moves by equal
                // ratios: from 400 to 1600 it stands at 800 halfway. Both ends must be above 0.
                if (i == 0 || f.to != f.from) filters[k].Set(f.kind, f.from * std::pow(f.to / f.from, progress), f.q);
            }
        }
        if (i % kControlEvery == 0 && v.vibratoDepth > 0 && v.vibratoRate > 0) {
            // Depth is in semitones, so 1 swings the pitch between about 0.944 and 1.059 times its
            // value.
            vibrato = std::exp2(v.vibratoDepth / 12.0 * std::sin(kTwoPi * v.vibratoRate * t));
        }
        double freq = note.freq * sweep * vibrato;
        double dt = freq / kRate;

        double sample;
        if (v.wave == Wave::Noise) {
            if (note.freq <= 0) {
                sample = noise.Next();
            } else {
                phase += dt;
                // The held value changes only when the phase wraps, so 2205 Hz gives a new one
                // about every 10 samples.
                if (phase >= 1.0) {
                    phase = Frac(phase);
                    held = noise.Next();
                }
                sample = held;
            }
        } else {
            double pm = 0.0;
            if (v.fmRatio > 0) {
                double index = v.fmIndex + (v.fmIndexEnd - v.fmIndex) * progress;
                // The index is in radians but phases count cycles, hence the division.
                pm = index * std::sin(kTwoPi * modPhase) / kTwoPi;
                modPhase = Frac(modPhase + dt * v.fmRatio);
            }
            sample = Oscillator(v.wave, Frac(phase + pm), dt, v.duty);
            phase = Frac(phase + dt);
        }
        if (v.ringRatio > 0) {
            sample *= std::sin(kTwoPi * ringPhase);
            ringPhase = Frac(ringPhase + dt * v.ringRatio);
        }
        for (Biquad& f : filters) sample = f.Process(sample);
        out[first + i] += sample * EnvelopeAt(v, note.hold, t) * v.volume;

        if (sweepStep != 1.0) {
            sweep *= sweepStep;
            // Stops the glide at its target once sweepTime has passed; without this the pitch
            // would go on moving until the note ends.
            if ((sweepStep > 1.0 && sweep > sweepEnd) || (sweepStep < 1.0 && sweep < sweepEnd)) sweep = sweepEnd;
        }
    }
}

// Brings the sound to the preset's peak or RMS level.
void Normalise(const SynthPreset& preset, std::vector<double>& samples) {
    double peak = 0.0;
    double sumSquares = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
        sumSquares += s * s;
    }
    if (peak <= 0.0 || samples.empty()) return;  // silence stays silent
    double gain = preset.level / peak;
    if (preset.loudness == SynthPreset::Loudness::Rms) {
        double rms = std::sqrt(sumSquares / static_cast<double>(samples.size()));
        gain = preset.level / rms;
        // With level 0.5, RMS 0.1 and peak 0.8, the gain of 5 would lift the peak to 4, so it
        // drops to 0.99 / 0.8, about 1.24.
        if (peak * gain > Synth::kPeakCeiling) {
            gain = Synth::kPeakCeiling / peak;
            Log::WarningOnce("synth-rms:" + preset.name,
                             preset.origin + ": sound '" + preset.name +
                                 "' can't reach its RMS level without clipping; its peak is held at 0.99");
        }
    }
    for (double& s : samples) s *= gain;
}

// A preset's render that can stop after any note and go on later: the notes are added into the mix
// in the same order either way, so the samples don't depend on how the work was sliced.
class PresetRender {
public:
    explicit PresetRender(SynthPreset p) : preset(std::move(p)), frames(Synth::FrameCount(preset)) {}

    // Renders notes until about frameBudget frames of them are done; true when none is left.
    bool Step(std::size_t frameBudget) {
        if (!begun) {
            // The mix is made at the first step, so a clip waiting to be made holds no buffer.
            double contentEnd = std::min(preset.ContentEnd(), Synth::kMaxSeconds);
            // Rendered to where the last release ends; then folded (a seamless loop) or cut.
            mix.assign(std::max(frames, static_cast<std::size_t>(std::ceil(contentEnd * kRate))), 0.0);
            begun = true;
        }
        std::size_t done = 0;
        while (voice < preset.voices.size()) {
            const Voice& v = preset.voices[voice];
            if (note >= v.notes.size()) {
                ++voice;
                note = 0;
                continue;
            }
            if (done >= frameBudget) return false;
            const Note& n = v.notes[note];
            RenderNote(v, n, static_cast<std::uint32_t>(note), mix);
            done += static_cast<std::size_t>(std::ceil((n.hold + v.release) * kRate)) + 1;
            ++note;
        }
        return true;
    }

    // The finished sound, normalised.
    std::vector<float> Finish() {
        std::size_t rendered = mix.size();
        if (rendered > frames && frames > 0) {
            if (preset.seamless) {
                for (std::size_t i = frames; i < rendered; ++i) mix[i % frames] += mix[i];
            } else {
                auto fade = std::min(frames, static_cast<std::size_t>(kCutFade * kRate));
                for (std::size_t i = 0; i < fade; ++i) {
                    mix[frames - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
                }
            }
        }
        mix.resize(frames);
        Normalise(preset, mix);
        std::vector<float> out(mix.begin(), mix.end());
        std::vector<double>().swap(mix);
        return out;
    }

    const std::string& Name() const { return preset.name; }

private:
    SynthPreset preset;
    std::size_t frames = 0;
    bool begun = false;
    std::vector<double> mix;
    std::size_t voice = 0;
    std::size_t note = 0;
};

class PresetMaker : public AudioClipMaker {
public:
    explicit PresetMaker(SynthPreset preset) : render(std::move(preset)) {}
    bool Step(std::size_t frameBudget) override { return render.Step(frameBudget); }
    std::vector<std::int16_t> Take() override { return AudioClip::PcmFromFloat(render.Finish()); }

private:
    PresetRender render;
};

}  // namespace

std::size_t Synth::FrameCount(const SynthPreset& preset) {
    return static_cast<std::size_t>(std::lround(std::min(preset.Duration(), kMaxSeconds) * kRate));
}

std::vector<float> Synth::RenderSamples(const SynthPreset& preset) {
    PresetRender render(preset);
    while (!render.Step(static_cast<std::size_t>(-1))) {
    }
    return render.Finish();
}

AudioClipRef Synth::Render(const SynthPreset& preset) {
    return AudioClip::FromFloat(preset.name, kSampleRate, 1, RenderSamples(preset));
}

AudioClipRef Synth::RenderLater(const SynthPreset& preset) {
    return std::make_shared<const AudioClip>(preset.name, kSampleRate, FrameCount(preset),
                                             std::make_unique<PresetMaker>(preset));
}

}  // namespace engine
