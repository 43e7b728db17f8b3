#pragma once
// Reads the sound presets of a TOML sound file, strictly: unknown keys, wrong types, numbers out
// of range and bad note names are refused with "file:line: message", and the sound they belong
// to is left out. The format is described in docs/sound-presets.md.
#include <string>
#include <string_view>
#include <vector>

#include "engine/SynthPreset.h"

namespace engine {

class SynthPresetReader {
public:
    struct Result {
        std::vector<SynthPreset> presets;  // the sounds that read cleanly, in file order
        std::vector<std::string> errors;
    };

    static Result ReadFile(const std::string& path);
    // sourceName stands for the file in messages.
    static Result ReadText(std::string_view text, const std::string& sourceName);

    // The frequency of a note name such as "A4" (440 Hz), "F#3" or "Bb5"; false if it isn't one.
    static bool NoteFrequency(std::string_view name, double& hz);
};

}  // namespace engine
