#pragma once
// The game's sounds by name. Sound files give presets; a clip handed out knows its length at once and
// the synthesiser makes its samples when a sound card first needs them, or ahead of that in slices
// (RenderAhead, a little each frame while a sound card is open), so a run without sound makes none.
// Clips made in code can be added too. A name nobody defined plays as a second of silence, with one
// warning, so a missing sound never stops the game.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class AudioClips {
public:
    static constexpr double kSilentStandInSeconds = 1.0;
    // Frames' worth of synthesis between two looks at the clock in RenderAhead.
    static constexpr std::size_t kRenderSlice = 2048;

    // Reads a sound file. Sounds with errors are left out, the rest are added; each problem is
    // logged as an error and returned as "file:line: message" (none: the file was clean). A name
    // defined earlier is an error too: the first definition stays.
    static std::vector<std::string> LoadPresetFile(const std::string& path);
    static std::vector<std::string> LoadPresetText(std::string_view text, const std::string& sourceName);
    // A clip made in code; replaces a sound of the same name.
    static void Add(AudioClipRef clip);

    // The clip of that name (its samples made later); a silent stand-in if there is none.
    static AudioClipRef Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Makes the samples of clips handed out and not made yet, in the order they were handed out,
    // for about this many seconds; true when none is left.
    static bool RenderAhead(double seconds);
    // Renders every sound not rendered yet; returns how many it rendered.
    static std::size_t RenderAll();
    static void Clear();
};

}  // namespace engine
