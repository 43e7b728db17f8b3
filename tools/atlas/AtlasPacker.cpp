#include "AtlasPacker.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include <stb_image.h>
#include <stb_rect_pack.h>

#include "PaletteQuantizer.h"
#include "PngWriter.h"

namespace atlastool {

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Sprite {
    SpriteSource source;
    Image image;
    double ppu = 100;
    double pivot[2] = {0.5, 0.5};
    double border[4] = {0, 0, 0, 0};
    int page = -1;
    int x = 0;  // of the sprite itself, inside its padded cell
    int y = 0;
};

bool LoadImage(const std::string& path, Image& out) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (data == nullptr) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

bool LoadMeta(Sprite& s, std::string& error) {
    toml::parse_result parsed = toml::parse_file(s.source.meta);
    if (!parsed) {
        error = s.source.meta + ": " + std::string(parsed.error().description());
        return false;
    }
    const toml::table& t = parsed.table();
    auto numbers = [&](const char* key, double* out, std::size_t n) {
        const toml::array* arr = t[key].as_array();
        if (arr == nullptr || arr->size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            std::optional<double> v = (*arr)[i].value<double>();
            if (!v || !std::isfinite(*v)) return false;
            out[i] = *v;
        }
        return true;
    };
    std::optional<double> ppu = t["ppu"].value<double>();
    if (!ppu || !(*ppu > 0) || !numbers("pivot", s.pivot, 2) || !numbers("border", s.border, 4)) {
        error = s.source.meta + ": sprite settings are incomplete (remove the file to rebuild it)";
        return false;
    }
    s.ppu = *ppu;
    return true;
}

// Transparent pixels take the colour of an opaque neighbour (alpha stays 0), so smooth sampling at
// a sprite's outline does not darken it towards black.
void BleedColours(Image& img) {
    constexpr int kPasses = 4;
    int w = img.width, h = img.height;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = img.rgba[i * 4 + 3] > 0 ? 1 : 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        std::size_t j =
                            static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) + static_cast<std::size_t>(nx);
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += img.rgba[j * 4 + static_cast<std::size_t>(c)];
                        ++count;
                    }
                }
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c)
                    img.rgba[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / count);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
}

// Copies a sprite into a page with its edge pixels repeated over the padding around it.
void Blit(const Sprite& s, int pad, int pageSize, std::vector<std::uint8_t>& page) {
    const Image& img = s.image;
    for (int y = -pad; y < img.height + pad; ++y) {
        int sy = std::clamp(y, 0, img.height - 1);
        for (int x = -pad; x < img.width + pad; ++x) {
            int sx = std::clamp(x, 0, img.width - 1);
            int px = s.x + x, py = s.y + y;
            if (px < 0 || py < 0 || px >= pageSize || py >= pageSize) continue;
            const std::uint8_t* from = &img.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(img.width) +
                                                  static_cast<std::size_t>(sx)) *
                                                 4];
            std::uint8_t* to = &page[(static_cast<std::size_t>(py) * static_cast<std::size_t>(pageSize) +
                                      static_cast<std::size_t>(px)) *
                                     4];
            std::copy(from, from + 4, to);
        }
    }
}

// Packs as many of the given sprites as fit on one page of that size; true when all of them did.
bool PackPage(std::vector<Sprite*>& sprites, int size, int pad, bool commit, int page) {
    std::vector<stbrp_rect> rects(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sprites[i]->image.width + 2 * pad;
        rects[i].h = sprites[i]->image.height + 2 * pad;
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context ctx;
    stbrp_init_target(&ctx, size, size, nodes.data(), size);
    bool all = stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
    if (commit) {
        for (const stbrp_rect& r : rects) {
            if (!r.was_packed) continue;
            Sprite* s = sprites[static_cast<std::size_t>(r.id)];
            s->page = page;
            s->x = r.x + pad;
            s->y = r.y + pad;
        }
    }
    return all;
}

struct Page {
    int size = 0;
    bool palette = false;
    PaletteQuantizer::Result indexed;
    PaletteQuantizer::Difference difference;
};

// Places the sprites on new pages after the given ones: the smallest square that holds everything
// left, else a full-size page holding what fits.
bool PlacePages(const std::vector<Sprite*>& set, bool palette, int maxPage, int pad, std::vector<Page>& pages,
                std::string& error) {
    std::vector<Sprite*> left = set;
    for (Sprite* s : left) s->page = -1;
    while (!left.empty()) {
        int page = static_cast<int>(pages.size());
        int size = AtlasPacker::kMinPage;
        while (size < maxPage && !PackPage(left, size, pad, false, page)) size *= 2;
        size = std::min(size, maxPage);
        PackPage(left, size, pad, true, page);
        pages.push_back({size, palette, {}, {}});
        std::vector<Sprite*> rest;
        for (Sprite* s : left) {
            if (s->page < 0) rest.push_back(s);
        }
        if (rest.size() == left.size()) {
            error = rest.front()->source.png + ": can't be placed on an atlas page";
            return false;
        }
        left.swap(rest);
    }
    return true;
}

std::vector<std::uint8_t> ComposePage(const std::vector<Sprite>& sprites, int page, int size, int pad) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (const Sprite& s : sprites) {
        if (s.page == page) Blit(s, pad, size, pixels);
    }
    return pixels;
}

// A sprite's own pixels (without its padding) cut out of its page.
std::vector<std::uint8_t> Region(const std::vector<std::uint8_t>& page, int size, const Sprite& s) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < s.image.height; ++y) {
        auto from = page.begin() + (static_cast<long>(s.y + y) * size + s.x) * 4;
        out.insert(out.end(), from, from + static_cast<long>(s.image.width) * 4);
    }
    return out;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace

bool AtlasPacker::ValidName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

bool AtlasPacker::Pack(std::vector<SpriteSource> sources, const std::string& outDir, const std::string& baseName,
                       std::string& error) const {
    namespace fs = std::filesystem;
    std::sort(sources.begin(), sources.end(),
              [](const SpriteSource& a, const SpriteSource& b) { return a.name < b.name; });
    std::vector<Sprite> sprites;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const SpriteSource& src = sources[i];
        if (!ValidName(src.name)) {
            error = src.png + ": sprite name '" + src.name +
                    "' may only use letters, digits, '_', '-' and '.', in folders joined by '/'";
            return false;
        }
        if (i > 0 && sources[i - 1].name == src.name) {
            error = src.png + ": two pictures are named '" + src.name + "'";
            return false;
        }
        Sprite s;
        s.source = src;
        if (!LoadImage(src.png, s.image)) {
            error = src.png + ": can't be read as an image";
            return false;
        }
        if (!LoadMeta(s, error)) return false;
        if (s.image.width + 2 * pad > maxPage || s.image.height + 2 * pad > maxPage) {
            error = src.png + ": sprite '" + src.name + "' (" + std::to_string(s.image.width) + " x " +
                    std::to_string(s.image.height) + " px) does not fit on a " + std::to_string(maxPage) + " px page";
            return false;
        }
        BleedColours(s.image);
        sprites.push_back(std::move(s));
    }

    // Sprites go on palette pages unless their palette copy would lie visibly apart from them
    // (a smooth gradient drawn large, say): those go on full-colour pages after the others.
    std::vector<Page> pages;
    std::vector<Sprite*> onPalette, inFullColour;
    for (Sprite& s : sprites) (colours > 0 ? onPalette : inFullColour).push_back(&s);
    for (;;) {
        pages.clear();
        if (!PlacePages(onPalette, true, maxPage, pad, pages, error)) return false;
        std::vector<Sprite*> kept, moved;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::vector<std::uint8_t> pixels = ComposePage(sprites, static_cast<int>(p), pages[p].size, pad);
            pages[p].indexed = PaletteQuantizer::Quantize(pixels, colours);
            std::vector<std::uint8_t> expanded = PaletteQuantizer::Expand(pages[p].indexed);
            pages[p].difference = PaletteQuantizer::Compare(pixels, expanded);
            for (Sprite* s : onPalette) {
                if (s->page != static_cast<int>(p)) continue;
                bool shows = PaletteQuantizer::Shows(Region(pixels, pages[p].size, *s),
                                                     Region(expanded, pages[p].size, *s), s->image.width);
                (shows ? moved : kept).push_back(s);
            }
        }
        if (moved.empty()) break;
        for (Sprite* s : moved) {
            std::printf("kivalor_atlas: %s: kept in full colour (a palette would show)\n", s->source.name.c_str());
            s->page = -1;  // off the palette pages, until the full-colour ones are laid out
            inFullColour.push_back(s);
        }
        onPalette.swap(kept);
    }
    if (!PlacePages(inFullColour, false, maxPage, pad, pages, error)) return false;

    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::vector<std::string> pageFiles;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        int size = pages[p].size;
        std::string file = baseName + std::to_string(p) + ".png";
        std::string path = (fs::path(outDir) / file).string();
        bool written = false;
        if (pages[p].palette) {
            const PaletteQuantizer::Difference& d = pages[p].difference;
            std::printf("kivalor_atlas: %s: %d px, %zu colours, PSNR %.1f dB, channel difference mean %.3f max %.0f\n",
                        file.c_str(), size, pages[p].indexed.palette.size() / 4, d.psnr, d.meanChannel, d.maxChannel);
            written =
                PngWriter::WriteIndexed(path, size, size, pages[p].indexed.palette, pages[p].indexed.indices, error);
        } else {
            std::printf("kivalor_atlas: %s: %d px, full colour\n", file.c_str(), size);
            written =
                PngWriter::WriteRgba(path, size, size, ComposePage(sprites, static_cast<int>(p), size, pad), error);
        }
        if (!written) return false;
        pageFiles.push_back(file);
    }
    // Pages of an earlier, bigger atlas would only confuse.
    for (std::size_t p = pages.size();; ++p) {
        fs::path old = fs::path(outDir) / (baseName + std::to_string(p) + ".png");
        if (!fs::exists(old, ec)) break;
        fs::remove(old, ec);
    }

    std::string indexPath = (fs::path(outDir) / (baseName + ".toml")).string();
    std::string tmp = indexPath + ".part";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << "# The sprite atlas, written by the art build (tools/atlas). Do not edit.\n";
        out << "pages = [";
        for (std::size_t p = 0; p < pageFiles.size(); ++p) out << (p ? ", " : "") << '"' << pageFiles[p] << '"';
        out << "]\n";
        for (const Sprite& s : sprites) {
            out << "\n[sprites.\"" << s.source.name << "\"]\n"
                << "page = " << s.page << "\n"
                << "rect = [" << s.x << ", " << s.y << ", " << s.image.width << ", " << s.image.height << "]\n"
                << "pivot = [" << Number(s.pivot[0]) << ", " << Number(s.pivot[1]) << "]\n"
                << "border = [" << Number(s.border[0]) << ", " << Number(s.border[1]) << ", " << Number(s.border[2])
                << ", " << Number(s.border[3]) << "]\n"
                << "ppu = " << Number(s.ppu) << "\n";
        }
        if (!out) {
            error = tmp + ": can't be written";
            return false;
        }
    }
    fs::rename(tmp, indexPath, ec);
    if (ec) {
        error = indexPath + ": can't be written (" + ec.message() + ")";
        return false;
    }
    return true;
}

}  // namespace atlastool
