#pragma once
// Packs the rasterised sprites into square atlas pages (powers of two, as small as they fit), each
// sprite with a margin of padding pixels filled by repeating its edge pixels so smooth sampling never
// reaches a neighbour, and writes the pages and the index the game reads (engine/SpriteAtlas.h).
// Pages may be written with a palette (tools/atlas/PaletteQuantizer.h): a sprite whose palette copy
// would show (PaletteQuantizer::Shows: too far apart overall, or a smooth gradient that would band)
// goes on a full-colour page instead, so any new art keeps its look.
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

    // paletteColours: 0 writes full-colour pages, 2..256 pages of at most that many colours.
    AtlasPacker(int maxPageSize, int padding, int paletteColours = 0)
        : maxPage(maxPageSize), pad(padding), colours(paletteColours) {}

    // Writes <outDir>/<baseName>0.png, 1.png, ... and <outDir>/<baseName>.toml. Old pages beyond
    // the new count are removed. On failure says why in error, naming the sprite's file.
    bool Pack(std::vector<SpriteSource> sources, const std::string& outDir, const std::string& baseName,
              std::string& error) const;

    // Sprite names are paths of letters, digits, '_', '-' and '.', joined by '/'.
    static bool ValidName(const std::string& name);

private:
    int maxPage;
    int pad;
    int colours;
};

}  // namespace atlastool
