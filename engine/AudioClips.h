#pragma once
// The game's sounds by name. Sound files give presets that the synthesiser renders at first use
// (or all at once, during loading); clips made in code can be added too. A name nobody defined
// plays as a second of silence, with one warning, so a missing sound never stops the game.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class AudioClips {
public:
    static constexpr double kSilentStandInSeconds = 1.0;

    // Reads a sound file. Sounds with errors are left out, the rest are added; each problem is
    // logged as an error and returned as "file:line: message" (none: the file was clean). A name
    // defined earlier is an error too: the first definition stays.
    static std::vector<std::string> LoadPresetFile(const std::string& path);
    static std::vector<std::string> LoadPresetText(std::string_view text, const std::string& sourceName);
    // A clip made in code; replaces a sound of the same name.
    static void Add(AudioClipRef clip);

    // The clip of that name, rendered now if it wasn't yet; a silent stand-in if there is none.
    static AudioClipRef Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Renders every sound not rendered yet; returns how many it rendered.
    static std::size_t RenderAll();
    static void Clear();
};

}  // namespace engine
