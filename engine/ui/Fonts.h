#pragma once
// The typefaces the interface writes with, by name: "default" (Quicksand Bold, every label unless
// it asks otherwise) and "regular" (Quicksand Regular). Each is read from the asset folder's fonts/
// on first use, the same way in the window, the browser and headless runs.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;

class Fonts {
public:
    static constexpr std::string_view kDefault = "default";

    // Never fails: a name that is not known, or a font file that cannot be read, logs an error once
    // naming it and gives a stand-in font that lays text out with plain widths and draws nothing.
    static const Font& Get(std::string_view name = kDefault);
    // Puts a font under a name (tools, tests), replacing what was there.
    static void Register(std::string name, std::unique_ptr<Font> font);
    // Forgets every loaded font: the next Get reads the files again.
    static void Clear();
    // The file a name is read from, relative to the asset folder; empty for an unknown name.
    static std::string_view FileOf(std::string_view name);
};

}  // namespace engine
