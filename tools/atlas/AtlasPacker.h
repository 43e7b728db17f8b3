#pragma once
// Packs the rasterised sprites into square atlas pages (powers of two, as small as they fit), each
// sprite with a margin of padding pixels filled by repeating its edge pixels so smooth sampling never
// reaches a neighbour, and writes the pages and the index the game reads (engine/SpriteAtlas.h).
#include <string>
#include <vector>

namespace atlastool {

struct SpriteSource {
    std::string name;  // "soldier/head"
    std::string png;
    std::string meta;  // pivot, border, ppu (written by the rasteriser)
};

class AtlasPacker {
public:
    static constexpr int kMinPage = 64;

    AtlasPacker(int maxPageSize, int padding) : maxPage(maxPageSize), pad(padding) {}

    // Writes <outDir>/<baseName>0.png, 1.png, ... and <outDir>/<baseName>.toml. Old pages beyond
    // the new count are removed. On failure says why in error, naming the sprite's file.
    bool Pack(std::vector<SpriteSource> sources, const std::string& outDir, const std::string& baseName,
              std::string& error) const;

    // Sprite names are paths of letters, digits, '_', '-' and '.', joined by '/'.
    static bool ValidName(const std::string& name);

private:
    int maxPage;
    int pad;
};

}  // namespace atlastool
