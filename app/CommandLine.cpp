/*
 * Parses arguments and prints the help from one table, so the two agree on names and values. Parse
 * splits each argument into a name and an optional value, finds its row through FindSpec, and lets
 * that row's apply function check the value and write it into the Options. An error is passed up
 * as text, with an empty string for success, and the first one ends the parse.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace kivalor {

namespace {

// One row of the table. A new option needs a row here and nothing in Parse or HelpText, unless it
// is an alias, which FindSpec and HelpText treat by hand.
struct OptionSpec {
    const char* name;
    const char* valueName;  // null: a switch without a value
    const char* help;
    // Gets an empty string as its value when the option is a switch.
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Accepts the text only if the whole of it is a decimal number within the two limits, both
// included. On failure out is left untouched, so a caller must not read it as the result.
bool ParseWhole(const std::string& text, long long minValue, long long maxValue, long long& out) {
    // Needed because strtoll reads nothing from an empty text and returns 0 with end at the
    // terminator, which would pass the checks below as a valid 0.
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an error left from an
    // earlier call would otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // The test of *end refuses trailing characters: "12x" stops at the x and fails, although
    // strtoll returned 12.
    if (errno != 0 || end == nullptr || *end != '\0' || v < minValue || v > maxValue) return false;
    out = v;
    return true;
}

// Returns the message or an empty string, the form apply must return, so a row can hand it
// straight back.
std::string NeedFile(const char* option, const std::string& value) {
    return value.empty() ? std::string(option) + " needs a file name" : std::string();
}

// "win", "gameover", "end" (either) or a number of seconds.
std::string ParseUntil(Options& o, const std::string& v) {
    // The three words are compared exactly, case included; "Win" falls through to the number check
    // and is refused there.
    if (v == "win") {
        o.until = Options::Until::Win;
        return {};
    }
    if (v == "gameover") {
        o.until = Options::Until::GameOver;
        return {};
    }
    if (v == "end") {
        o.until = Options::Until::DayEnd;
        return {};
    }
    errno = 0;
    char* end = nullptr;
    double seconds = std::strtod(v.c_str(), &end);
    // strtod also understands "inf" and "nan", which is why isfinite is asked. "90" and "1.5e2"
    // pass, the latter as 150; "90s" fails at the s and "-1" at the range.
    if (v.empty() || errno != 0 || end == nullptr || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        return "--until needs win, gameover, end or a number of seconds, not '" + v + "'";
    }
    o.until = Options::Until::Seconds;
    o.untilSeconds = seconds;
    return {};
}

// A number from 0 to 1.
std::string ParseSkill(Options& o, const std::string& v) {
    errno = 0;
    char* end = nullptr;
    double skill = std::strtod(v.c_str(), &end);
    // Same checks as for the seconds, with both ends of the range allowed: "0" and "1" pass,
    // "1.01" does not.
    if (v.empty() || errno != 0 || end == nullptr || *end != '\0' || !std::isfinite(skill) || skill < 0 || skill > 1) {
        return "--autoplay-skill needs a number from 0 to 1, not '" + v + "'";
    }
    o.autoplaySkill = skill;
    return {};
}

std::string NeedWhole(const char* option, const std::string& value, long long minValue) {
    return std::string(option) + " needs a whole number of at least " + std::to_string(minValue) + ", not '" +
           value + "'";
}

// Built once and then constant, so the row pointers FindSpec gives out stay valid. The order of
// the rows is the order of the help.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--headless", nullptr, "run without a window, as fast as possible",
         [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
        {"--scene", "N", "start in the scene with build index N (0 is the start screen)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseWhole(v, 0, 1000, n)) return NeedWhole("--scene", v, 0);
             o.scene = static_cast<int>(n);
             return std::string();
         }},
        {"--frames", "F", "stop after F frames",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseWhole(v, 0, 1LL << 40, n)) return NeedWhole("--frames", v, 0);
             o.frames = static_cast<long>(n);
             return std::string();
         }},
        {"--seed", "S", "seed the game's chance so a run replays exactly",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // The upper limit fits a signed long long, and with negatives refused the cast to
             // unsigned below keeps the value as it is.
             if (!ParseWhole(v, 0, (1LL << 62), n)) return NeedWhole("--seed", v, 0);
             o.seed = static_cast<std::uint64_t>(n);
             // Lets a given seed of 0 be told from no seed at all.
             o.seedGiven = true;
             return std::string();
         }},
        {"--prefs", "FILE", "keep progress and options in FILE instead of the usual place",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--prefs needs a file name");
             o.prefsPath = v;
             return std::string();
         }},
        {"--until", "WHEN", "headless: stop at the first win, the first game over, either, or after SECONDS (win|gameover|end|SECONDS)",
         [](Options& o, const std::string& v) { return ParseUntil(o, v); }},
        {"--input", "FILE", "play the scripted input of FILE (docs/headless.md)",
         [](Options& o, const std::string& v) {
             // Stored before the check; an empty name still stops Parse, because the line below
             // returns an error.
             o.inputPath = v;
             return NeedFile("--input", v);
         }},
        {"--autoplay", nullptr, "a built-in player plays the day through the pointer, as a person would",
         [](Options& o, const std::string&) { o.autoplay = true; return std::string(); }},
        {"--autoplay-skill", "S", "how well the built-in player plays, from 0 (slow, careless) to 1 (its best, the default)",
         [](Options& o, const std::string& v) { return ParseSkill(o, v); }},
        {"--trace", "FILE", "write the game's events to FILE as JSON lines",
         [](Options& o, const std::string& v) {
             o.tracePath = v;
             return NeedFile("--trace", v);
         }},
        {"--state", "FILE", "write the game's state to FILE as JSON when the run ends",
         [](Options& o, const std::string& v) {
             o.statePath = v;
             return NeedFile("--state", v);
         }},
        {"--bench", nullptr, "headless: run the stress day for 10 game minutes and print frame times",
         [](Options& o, const std::string&) { o.bench = true; return std::string(); }},
        {"--check-data", nullptr, "load every data file, print its problems and exit (non-zero on any)",
         [](Options& o, const std::string&) { o.checkData = true; return std::string(); }},
        {"--dev", nullptr, "run as inside the development environment (debug keys and overlays)",
         [](Options& o, const std::string&) { o.dev = true; return std::string(); }},
        {"--window", "WxH", "window size in pixels, e.g. 1280x720",
         [](Options& o, const std::string& v) {
             o.windowSize = v;
             return std::string();
         }},
        {"--fullscreen", nullptr, "start in fullscreen",
         [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }},
        {"--screenshot", "FILE", "with --frames: save the last frame as a PNG image and exit",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshotPath = v;
             return std::string();
         }},
        {"--test-input-echo", nullptr, "print every pointer press in world units (browser tests)",
         [](Options& o, const std::string&) { o.testInputEcho = true; return std::string(); }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { o.version = true; return std::string(); }},
        {"--help", nullptr, "print this help and exit",
         [](Options& o, const std::string&) { o.help = true; return std::string(); }},
    };
    return specs;
}

// Looks for an exact name first and then for an alias. Each alias calls back in with a name that
// is in the table, so the recursion ends after one step. Null means the option is unknown.
const OptionSpec* FindSpec(const std::string& name) {
    for (auto& s : Specs()) {
        if (name == s.name) return &s;
    }
    if (name == "-h") return FindSpec("--help");
    if (name == "--day") return FindSpec("--scene");  // day N is scene N
    return nullptr;
}

}  // namespace

// Reads from left to right and stops at the first error. The options applied before it are still
// in the result, so a caller must look at error before using them. A repeated option overwrites
// its earlier value: "--scene 3 --day 5" leaves scene 5.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign only, so "--prefs=a=b" gives the name "--prefs" and the
        // value "a=b". An argument without the two dashes is looked up whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // A flag is kept because the value itself can be empty: "--input=" must be refused for
            // its missing file name, not take the next argument instead.
            inlineValue = true;
        }
        const OptionSpec* spec = FindSpec(arg);
        if (spec == nullptr) {
            // Quotes the argument as typed, with its "=value" part, which arg has lost by now.
            result.error = "unknown option '" + args[i] + "' (kivalor --help lists the options)";
            return result;
        }
        if (spec->valueName != nullptr && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value (" + spec->valueName + ")";
                return result;
            }
            // Taken as it stands, even with a leading dash, so "--seed -1" reaches the range check
            // and gets its message. Moving i on keeps the value from being read as an option in
            // the next round.
            value = args[++i];
        } else if (spec->valueName == nullptr && inlineValue) {
            result.error = arg + " takes no value";
            return result;
        }
        std::string error = spec->apply(result.options, value);
        if (!error.empty()) {
            result.error = error;
            return result;
        }
    }
    return result;
}

std::string CommandLine::HelpText() {
    std::string text =
        "Usage: kivalor [options]\n"
        "Kivalor: baby dragons defend the dragon queen's cave against a human army.\n\nOptions:\n";
    for (auto& s : Specs()) {
        std::string left = std::string("  ") + s.name + (s.valueName != nullptr ? std::string(" ") + s.valueName : "");
        // Pads to the column where the help texts start: "  --scene N" has 11 characters and gets
        // 15 spaces. A left part of 26 or more gets two spaces, so it cannot run into its text.
        if (left.size() < 26) left.resize(26, ' ');
        else left += "  ";
        text += left + s.help + "\n";
    }
    // The alias has no row of its own, so its line is written by hand and must be moved by hand if
    // the column changes.
    text += "  --day N                 the same as --scene N\n";
    return text;
}

}  // namespace kivalor
