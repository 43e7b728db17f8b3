#pragma once
// The game's sprites by name ("soldier/head", "ui/panel"), from the atlases the art build packs.
// Asking for a name that does not exist gives a visible magenta square and one logged error for
// that name, so a missing picture shows on screen instead of stopping the game.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {

class Sprites {
public:
    // Where the art build writes its index, relative to the asset root.
    static constexpr const char* kDefaultIndex = "atlas/atlas.toml";

    // The sprite of that name, or the placeholder (logged once per name). The reference stays valid
    // for the whole run.
    static const Sprite& Get(std::string_view name);
    // The sprite of that name, or null; logs nothing.
    static const Sprite* Find(std::string_view name);
    // Adds a sprite made at run time, or replaces the one of the same name in place (sprites
    // already pointing at it see the change).
    static const Sprite& Add(Sprite sprite);
    static const Sprite& Placeholder();

    // Reads an atlas index and takes all its sprites. Errors are logged with file and line.
    static bool LoadAtlas(const std::string& indexPath);
    // Loads the default atlas from the asset root the first time it is needed (Get and Find call
    // it); true when it is loaded.
    static bool EnsureDefaultAtlas();
    static std::size_t Count();
};

}  // namespace engine
