#pragma once
// A sound the synthesiser can make, as read from a sound file: layered voices, each an
// oscillator with an envelope, pitch movement, filters and modulation, playing one note or a
// sequence of notes; and the loudness the whole is brought to. Times are in seconds here (the
// reader has applied the tempo).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SynthPreset {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    enum class Loudness { Peak, Rms };
    enum class FilterKind { LowPass, HighPass, BandPass };

    // A resonant filter whose cutoff glides (exponentially) from one frequency to another over
    // each note.
    struct Filter {
        FilterKind kind = FilterKind::LowPass;
        double from = 1000.0;
        double to = 1000.0;
        double q = 0.7071;
    };
    // One note of a voice: when it starts, how long it is held before its release, its pitch.
    // A noise voice's frequency is its sample-and-hold rate; 0 there is plain white noise.
    struct Note {
        double start = 0.0;
        double hold = 0.0;
        double freq = 0.0;
    };
    struct Voice {
        Wave wave = Wave::Sine;
        std::vector<Note> notes;
        double attack = 0.005;
        double decay = 0.05;
        double sustain = 0.7;  // level 0..1
        double release = 0.05;
        double volume = 1.0;
        double sweepRatio = 1.0;      // end frequency over start frequency
        double sweepTime = 0.0;       // seconds of the glide; 0 = the whole note, release included
        double vibratoRate = 0.0;     // Hz
        double vibratoDepth = 0.0;    // semitones
        double duty = 0.5;            // square wave: the high part of each cycle
        std::vector<Filter> filters;  // in series
        double fmRatio = 0.0;         // phase modulator at this multiple of the note's frequency; 0 = none
        double fmIndex = 0.0;         // modulation depth in radians at the note's start...
        double fmIndexEnd = 0.0;      // ...gliding linearly to this at its end
        double ringRatio = 0.0;       // ring modulator at this multiple of the note's frequency; 0 = none
        std::uint32_t seed = 1;       // noise
    };

    std::string name;
    std::string origin;  // "file:line" of its table, for messages
    std::vector<Voice> voices;
    Loudness loudness = Loudness::Peak;
    double level = 0.9;     // the peak, or the RMS, the sound is scaled to
    double length = 0.0;    // 0 = until the last note's release ends
    bool seamless = false;  // a loop: what rings past the length wraps round to the start

    // Where the last note's release ends.
    double ContentEnd() const;
    // How long the rendered sound lasts.
    double Duration() const { return length > 0 ? length : ContentEnd(); }
};

}  // namespace engine
