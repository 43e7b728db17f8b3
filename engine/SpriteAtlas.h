#pragma once
// One packed sprite atlas as the art build writes it: page images plus an index file (TOML) that
// names every sprite with its page, pixel rectangle, pivot, border and pixels per unit.
//
//   pages = ["atlas0.png"]                # relative to the index file
//   [sprites."soldier/head"]
//   page = 0
//   rect = [2, 2, 64, 80]                 # x, y (from the top-left), width, height in pixels
//   pivot = [0.5, 0.5]                    # optional, 0..1 from the lower-left
//   border = [0, 0, 0, 0]                 # optional: left, bottom, right, top in pixels
//   ppu = 100                             # optional pixels per world unit
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Reads the index and its pages. Every problem is reported as "file:line: message" in errors;
    // on any error nothing is loaded and false is returned.
    bool Load(const std::string& indexPath, std::vector<std::string>& errors);

    const std::vector<Sprite>& Sprites() const { return sprites; }
    const std::vector<TextureId>& Pages() const { return pages; }

private:
    std::vector<Sprite> sprites;
    std::vector<TextureId> pages;
};

}  // namespace engine
