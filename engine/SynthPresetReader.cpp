/*
 * Turns the text of a TOML sound file into SynthPreset values, with limits on what is accepted and
 * error messages gathered in one list rather than stopping at the first. Text is parsed into a
 * table; each top-level table is read as a sound, and each of its voices as one note or a sequence
 * written in a small note language. Voices are read in turn and share a context that gives them
 * the tempo and collects how far their sequences reach, which later sets the length of a seamless
 * loop. A sound with an error yields no preset, while the others in the file still do.
 */
#include "engine/SynthPresetReader.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/DataTable.h"
#include "engine/Synth.h"

namespace engine {

namespace {

using Voice = SynthPreset::Voice;
using Note = SynthPreset::Note;

constexpr double kMaxEnvelopeSeconds = 10.0;
constexpr double kMaxBeats = 64.0;  // one note or rest
constexpr std::size_t kMaxVoices = 32;
// Counted per voice, after repeats are written out and with each note of a chord counted.
constexpr std::size_t kMaxNotes = 8192;

// %g drops trailing zeros, so limits read naturally in messages: 64.0 gives "64" and 0.5 gives
// "0.5".
std::string Num(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

// Accepts a plain number or a fraction: for "1/3", strtod reads 1 and stops at the slash, then 3
// is read and the result is 0.333. `beats` is written on success only. The text is copied because
// strtod needs a terminated string, which a string_view doesn't promise.
bool ParseBeats(std::string_view text, double& beats) {
    std::string s(text);
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return false;
    if (*end == '/') {
        const char* denomStart = end + 1;
        double denom = std::strtod(denomStart, &end);
        if (end == denomStart || denom <= 0) return false;
        value /= denom;
    }
    // Leftover text such as "1x" or "1/2/3" is refused here. The range test is written as a
    // negation so that NaN, which strtod can read, fails it too.
    if (*end != '\0' || !(value > 0 && value <= kMaxBeats)) return false;
    beats = value;
    return true;
}

// What a sequence voice is told besides its notes.
struct SequenceSettings {
    double beatSeconds = 0.5;
    double start = 0.0;
    // The share of a note's time it is held: at 0.9 a half-second beat is held for 0.45 s, and the
    // release starts there.
    double gate = 0.9;
    long long repeat = 1;
    long long transpose = 0;
    // Lets the sequence use 'x', the unpitched hit.
    bool noise = false;
};

// Reads "C4:1 E4:0.5 r:0.5 | C4+E4+G4:2" into notes. Returns an empty message when it reads, and
// sets `end` to the time the sequence ends.
std::string ParseNotes(std::string_view text, const SequenceSettings& s, std::vector<Note>& out, double& end) {
    struct Step {
        std::vector<double> freqs;  // empty: a rest
        double beats;
    };
    // The text is parsed once into steps and only then laid out in time, so repeats cost no
    // parsing and a bad token is reported once.
    std::vector<Step> steps;
    std::istringstream in{std::string(text)};
    std::string token;
    int ordinal = 0;
    while (in >> token) {
        // Bar lines are for the reader's eye: they take no time and aren't counted in the note
        // numbers of messages. One must stand between spaces to be seen as a bar.
        if (token == "|") continue;
        ++ordinal;
        std::string where = "note " + std::to_string(ordinal) + " ('" + token + "')";
        // A token without ':' lasts one beat.
        Step step{{}, 1.0};
        std::size_t colon = token.rfind(':');
        std::string pitch = token.substr(0, colon);
        if (colon != std::string::npos && !ParseBeats(std::string_view(token).substr(colon + 1), step.beats)) {
            return where + ": the length after ':' must be a number of beats above 0 and up to " + Num(kMaxBeats) +
                   ", such as 1, 0.5 or 1/3";
        }
        if (pitch == "x") {
            if (!s.noise) return where + ": 'x' (an unpitched hit) needs wave = \"noise\"";
            // Frequency 0 makes RenderNote take a fresh noise value for each sample instead of
            // holding values at a rate.
            step.freqs.push_back(0.0);
        } else if (pitch != "r" && pitch != "-") {
            std::size_t from = 0;
            // Splits a chord at '+'. The test is <= so that a trailing '+', as in "C4+", still
            // gives one more, empty name, which NoteFrequency refuses.
            while (from <= pitch.size()) {
                std::size_t plus = pitch.find('+', from);
                std::string name = pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                double hz = 0;
                if (!SynthPresetReader::NoteFrequency(name, hz)) {
                    return where + ": '" + name + "' is not a note (use names like C4, F#3 or Bb5, r for a rest)";
                }
                hz *= std::exp2(static_cast<double>(s.transpose) / 12.0);
                // Checked after transposing, since that is the pitch heard: A4 moved up 12
                // semitones is tested as 880 Hz, not 440.
                if (hz < 20.0 || hz > Synth::kMaxFrequency) {
                    return where + ": it sounds at " + Num(hz) + " Hz, outside 20.." + Num(Synth::kMaxFrequency);
                }
                step.freqs.push_back(hz);
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        steps.push_back(std::move(step));
    }
    if (steps.empty()) return "there are no notes";
    double cursor = s.start;
    for (long long r = 0; r < s.repeat; ++r) {
        for (const Step& step : steps) {
            double seconds = step.beats * s.beatSeconds;
            // Notes of a chord share one start time; a rest has no frequencies, so it adds nothing
            // and only moves the cursor. At 0.5 s a beat, "C4:1 r:1 E4:1" starts its notes at 0
            // and 1.0 s.
            for (double hz : step.freqs) out.push_back(Note{cursor, seconds * s.gate, hz});
            cursor += seconds;
            // Tested inside the loops so that a long text with a high repeat stops soon after the
            // limit instead of filling memory first.
            if (out.size() > kMaxNotes) return "more than " + std::to_string(kMaxNotes) + " notes";
        }
    }
    // The end counts full beats, including a closing rest and the gap the gate leaves, so a loop
    // of this length stays in time.
    end = cursor;
    return {};
}

bool ReadWave(DataTable& k, SynthPreset::Wave& wave) {
    static const std::pair<const char*, SynthPreset::Wave> kWaves[] = {
        {"sine", SynthPreset::Wave::Sine},   {"square", SynthPreset::Wave::Square},
        {"saw", SynthPreset::Wave::Saw},     {"triangle", SynthPreset::Wave::Triangle},
        {"noise", SynthPreset::Wave::Noise},
    };
    // A voice that names no wave is a sine.
    std::string name = "sine";
    k.Text("wave", name);
    for (auto& [n, w] : kWaves) {
        if (name == n) {
            wave = w;
            return true;
        }
    }
    k.FailKey("wave", "'wave' must be sine, square, saw, triangle or noise, not '" + name + "'");
    return false;
}

// Filters are added in the order of this table, not of the file, and they run in series in that
// order. One 'q' serves them all.
void ReadFilters(DataTable& k, Voice& v) {
    static const std::pair<const char*, SynthPreset::FilterKind> kKinds[] = {
        {"lowpass", SynthPreset::FilterKind::LowPass},
        {"highpass", SynthPreset::FilterKind::HighPass},
        {"bandpass", SynthPreset::FilterKind::BandPass},
    };
    double q = SynthPreset::Filter{}.q;
    k.Number("q", q, 0.1, 30.0);
    for (auto& [name, kind] : kKinds) {
        std::string endKey = std::string(name) + "_end";
        SynthPreset::Filter f;
        f.kind = kind;
        f.q = q;
        bool has = k.Number(name, f.from, 20.0, Synth::kMaxFrequency);
        // Without an end key the cutoff stays put, and RenderNote then sets the filter just once
        // per note.
        f.to = f.from;
        if (k.Number(endKey, f.to, 20.0, Synth::kMaxFrequency) && !k.Has(name)) {
            k.FailKey(endKey, "'" + endKey + "' needs '" + name + "', where the filter starts");
        }
        if (has) v.filters.push_back(f);
    }
}

// The pitch of a single-note voice: 'note' or 'freq' (a noise voice may have neither).
void ReadPitch(DataTable& k, const Voice& v, double& freq) {
    std::string name;
    bool hasNote = k.Text("note", name);
    bool hasFreq = k.Number("freq", freq, 20.0, Synth::kMaxFrequency);
    if (hasNote && k.Has("freq")) k.FailKey("freq", "a voice has 'note' or 'freq', not both");
    if (hasNote && !SynthPresetReader::NoteFrequency(name, freq)) {
        k.FailKey("note", "'" + name + "' is not a note (use names like C4, F#3 or Bb5)");
    }
    // Has is asked as well, so a 'freq' that is there but didn't read isn't also reported as
    // missing. A noise voice with neither key keeps the caller's 0, which means plain white noise.
    if (!hasNote && !hasFreq && !k.Has("freq") && v.wave != SynthPreset::Wave::Noise) {
        k.FailKey("wave", "the voice needs 'note', 'freq' or 'notes'");
    }
}

// Carried from voice to voice within one sound; ReadSound makes a new one for each.
struct SoundContext {
    double tempo = 0.0;  // 0: none given
    std::size_t index = 0;
    double sequenceEnd = 0.0;  // grows as sequence voices are read
};

// Reads one voice and appends its notes to v. The wave comes first because the checks on duty,
// pitch and 'x' depend on it. Most errors are noted and reading goes on, so one pass can report
// several.
bool ReadVoice(const toml::table& t, const std::string& src, SoundContext& ctx, Voice& v,
               std::vector<std::string>& errors) {
    DataTable k(t, src, errors);
    ReadWave(k, v.wave);
    k.Number("attack", v.attack, 0.0, kMaxEnvelopeSeconds);
    k.Number("decay", v.decay, 0.0, kMaxEnvelopeSeconds);
    k.Number("sustain", v.sustain, 0.0, 1.0);
    k.Number("release", v.release, 0.0, kMaxEnvelopeSeconds);
    k.Number("volume", v.volume, 0.0, 10.0);
    double start = 0.0;
    k.Number("start", start, 0.0, Synth::kMaxSeconds);
    if (k.Number("duty", v.duty, 0.01, 0.99) && v.wave != SynthPreset::Wave::Square) {
        k.FailKey("duty", "'duty' shapes a square wave only");
    }
    k.Number("vibrato_rate", v.vibratoRate, 0.0, 50.0);
    k.Number("vibrato_depth", v.vibratoDepth, 0.0, 12.0);
    k.Number("sweep_time", v.sweepTime, 0.0, Synth::kMaxSeconds);
    double semitones = 0.0;
    // Semitones become a frequency ratio: 12 gives 2, -12 gives 0.5.
    if (k.Number("sweep", semitones, -96.0, 96.0)) v.sweepRatio = std::exp2(semitones / 12.0);
    ReadFilters(k, v);
    k.Number("fm_ratio", v.fmRatio, 0.0, 16.0);
    k.Number("fm_index", v.fmIndex, 0.0, 50.0);
    // The end depth starts out equal to the start depth, so the modulation is steady unless
    // 'fm_index_end' is given.
    v.fmIndexEnd = v.fmIndex;
    k.Number("fm_index_end", v.fmIndexEnd, 0.0, 50.0);
    if ((k.Has("fm_index") || k.Has("fm_index_end")) && v.fmRatio <= 0) {
        k.FailKey(k.Has("fm_index") ? "fm_index" : "fm_index_end", "FM needs 'fm_ratio' above 0");
    }
    k.Number("ring_ratio", v.ringRatio, 0.0, 16.0);
    // The default seed follows the voice's place in the sound (1, 2, 3...), so layered noise
    // voices differ while each render stays repeatable.
    long long seed = static_cast<long long>(ctx.index) + 1;
    k.Integer("seed", seed, 0, 2147483647);
    v.seed = static_cast<std::uint32_t>(seed);

    if (k.Has("notes")) {
        for (const char* single : {"note", "freq", "duration", "freq_end"}) {
            if (k.Has(single)) {
                k.FailKey(single, std::string("'") + single + "' is for a single-note voice; this one has 'notes'");
            }
        }
        SequenceSettings s;
        s.start = start;
        s.noise = v.wave == SynthPreset::Wave::Noise;
        k.Number("gate", s.gate, 0.05, 1.0);
        k.Integer("repeat", s.repeat, 1, 64);
        k.Integer("transpose", s.transpose, -48, 48);
        std::string text;
        if (!k.Text("notes", text)) return false;
        // Beats can't be turned into seconds without a tempo, so the voice is given up before the
        // division below.
        if (ctx.tempo <= 0) {
            k.FailKey("notes", "a voice with 'notes' needs the sound's 'tempo' (beats per minute)");
            return false;
        }
        s.beatSeconds = 60.0 / ctx.tempo;
        double end = 0.0;
        std::string problem = ParseNotes(text, s, v.notes, end);
        if (!problem.empty()) k.FailKey("notes", "'notes': " + problem);
        // The longest sequence wins; one that failed to parse leaves `end` at 0 and changes
        // nothing.
        ctx.sequenceEnd = std::max(ctx.sequenceEnd, end);
    } else {
        for (const char* seq : {"gate", "repeat", "transpose"}) {
            if (k.Has(seq)) k.FailKey(seq, std::string("'") + seq + "' is for a voice with 'notes'");
        }
        double freq = 0.0;
        ReadPitch(k, v, freq);
        // Without 'duration' the note is held just until the decay is over, then released: 0.055 s
        // with the default envelope.
        double hold = v.attack + v.decay;
        k.Number("duration", hold, 0.0, Synth::kMaxSeconds);
        double freqEnd = 0.0;
        if (k.Number("freq_end", freqEnd, 20.0, Synth::kMaxFrequency)) {
            if (k.Has("sweep")) k.FailKey("freq_end", "a voice has 'freq_end' or 'sweep', not both");
            // Frequency is 0 for unpitched noise or a pitch that didn't read; a ratio to it would
            // divide by zero.
            if (freq <= 0) {
                k.FailKey("freq_end", "'freq_end' needs the voice's 'note' or 'freq'");
            } else {
                v.sweepRatio = freqEnd / freq;
            }
        }
        v.notes.push_back(Note{start, hold, freq});
    }
    k.RejectUnknown("a voice");
    return !k.Failed();
}

bool ReadSound(const std::string& name, const toml::table& t, const std::string& src, SynthPreset& p,
               std::vector<std::string>& errors) {
    DataTable k(t, src, errors);
    p.name = name;
    // ReadText sorts the presets by the line number in this string, so its "source:line" form
    // matters.
    p.origin = src + ":" + std::to_string(t.source().begin.line);
    SoundContext ctx;
    k.Number("tempo", ctx.tempo, 20.0, 400.0);
    if (k.Number("peak", p.level, 0.01, 1.0) && k.Has("rms")) k.FailKey("rms", "a sound has 'peak' or 'rms', not both");
    if (k.Number("rms", p.level, 0.01, 0.7)) p.loudness = SynthPreset::Loudness::Rms;
    k.Number("length", p.length, 0.001, Synth::kMaxSeconds);
    k.Flag("seamless", p.seamless);
    const toml::node* voices = k.Node("voice");
    const toml::array* list = voices != nullptr ? voices->as_array() : nullptr;
    if (voices == nullptr) {
        k.Fail(t.source(), "sound '" + name + "' has no [[" + name + ".voice]]");
    } else if (list == nullptr || list->empty() || !list->is_array_of_tables()) {
        k.Fail(voices->source(), "'voice' must be one or more [[" + name + ".voice]] tables");
    } else if (list->size() > kMaxVoices) {
        k.Fail(voices->source(), "sound '" + name + "' has more than " + std::to_string(kMaxVoices) + " voices");
    } else {
        bool good = true;
        for (const toml::node& n : *list) {
            Voice v;
            // ReadVoice stands left of && so that it still runs after a bad voice and reports that
            // voice's errors too.
            good = ReadVoice(*n.as_table(), src, ctx, v, errors) && good;
            p.voices.push_back(std::move(v));
            ++ctx.index;
        }
        if (!good) return false;
    }
    // A loop without a length takes the end of its longest sequence, not of its last release: 8
    // beats at tempo 120 give 4 s, and what rings on is folded back to the start by the
    // synthesiser.
    if (p.seamless && p.length <= 0) {
        if (ctx.sequenceEnd > 0) {
            p.length = ctx.sequenceEnd;
        } else {
            k.Fail(t.source(), "seamless sound '" + name + "' needs a 'length' or a voice with 'notes'");
        }
    }
    k.RejectUnknown("a sound");
    // Catches lengths that come from the notes themselves. Synth::FrameCount would otherwise cut
    // the sound at the limit without a message.
    if (!k.Failed() && p.Duration() > Synth::kMaxSeconds) {
        k.Fail(t.source(), "sound '" + name + "' lasts " + Num(p.Duration()) + " s; the longest allowed is " +
                               Num(Synth::kMaxSeconds) + " s");
    }
    return !k.Failed();
}

}  // namespace

// Takes a capital letter, an optional # or b, and one octave digit 0 to 8; `hz` is untouched on
// failure. A4 gives semitone 9, midi 5 * 12 + 9 = 69 and so 440 Hz. Accidentals may cross the
// octave: Cb4 has semitone -1 and gives midi 59, the same as B3.
bool SynthPresetReader::NoteFrequency(std::string_view name, double& hz) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // The length test must come first: for "C#" i is already past the end, and name[i] may not be
    // read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    int octave = name[i] - '0';
    int midi = (octave + 1) * 12 + semitone;
    hz = 440.0 * std::exp2((midi - 69) / 12.0);
    return true;
}

SynthPresetReader::Result SynthPresetReader::ReadText(std::string_view text, const std::string& sourceName) {
    Result result;
    std::optional<toml::table> parsed = DataTable::Parse(text, sourceName, result.errors);
    if (!parsed) return result;
    const toml::table& root = *parsed;
    for (auto&& [key, node] : root) {
        std::string name(key.str());
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            result.errors.push_back(sourceName + ":" + std::to_string(key.source().begin.line) + ": '" + name +
                                    "' must be a sound table, [" + name + "]");
            continue;
        }
        SynthPreset preset;
        // A failed sound leaves only its messages; the loop goes on to the next table.
        if (ReadSound(name, *table, sourceName, preset, result.errors)) result.presets.push_back(std::move(preset));
    }
    // The tables come in name order; sounds and messages are given in the order of the file.
    auto lineOf = [&](const std::string& located) { return std::atol(located.c_str() + sourceName.size() + 1); };
    // lineOf skips the source name and its colon and reads digits up to the next character that
    // isn't one, so "a.toml:12: ..." gives 12. Strings sorted here must begin that way. The stable
    // sort keeps messages on the same line in the order they were found.
    std::stable_sort(result.presets.begin(), result.presets.end(),
                     [&](const SynthPreset& a, const SynthPreset& b) { return lineOf(a.origin) < lineOf(b.origin); });
    std::stable_sort(result.errors.begin(), result.errors.end(),
                     [&](const std::string& a, const std::string& b) { return lineOf(a) < lineOf(b); });
    return result;
}

SynthPresetReader::Result SynthPresetReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result result;
        // Returned directly, as this message has no line number for ReadText's sort to read.
        result.errors.push_back(path + ": the sound file can't be opened");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), path);
}

}  // namespace engine
