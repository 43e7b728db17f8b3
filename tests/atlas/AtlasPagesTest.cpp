// The atlas tool's pages: packed with a palette, every sprite is still on its page at its own pixel
// size and looks as it did in full colour; pages written in full colour are exact. A small fixture
// shows the faults; the build's own atlas is checked against the pictures it was packed from.
#include <gtest/gtest.h>

#include <toml++/toml.h>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <stb_image.h>

#include "AtlasPacker.h"
#include "PaletteQuantizer.h"
#include "PngWriter.h"

using namespace atlastool;

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture Load(const std::string& path) {
    Picture p;
    int n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4);
    if (data == nullptr) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

// The PNG colour type of a file (3: palette, 6: full colour with alpha).
int ColourType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(26);
    in.read(head.data(), 26);
    return in ? static_cast<unsigned char>(head[25]) : -1;
}

// A cartoon sprite: a flat fill with a dark outline and anti-aliased edges on transparency.
Picture Cartoon(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h) * 4, 0)};
    double cx = w / 2.0, cy = h / 2.0, radius = std::min(w, h) / 2.0 - 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double d = std::hypot((x + 0.5 - cx) * 0.9, y + 0.5 - cy);
            double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);
            double ink = std::clamp(d - (radius - 4), 0.0, 1.0);  // the outline blends into the fill
            std::uint8_t* px = &p.rgba[static_cast<std::size_t>(y * w + x) * 4];
            px[0] = static_cast<std::uint8_t>(std::lround(r + (40 - r) * ink));
            px[1] = static_cast<std::uint8_t>(std::lround(g + (30 - g) * ink));
            px[2] = static_cast<std::uint8_t>(std::lround(b + (50 - b) * ink));
            px[3] = static_cast<std::uint8_t>(std::lround(cover * 255));
        }
    }
    return p;
}

// A sky: a smooth opaque gradient down and across, the kind a palette would band.
Picture Sky(int w, int h) {
    Picture p{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double t = static_cast<double>(y) / (h - 1), u = static_cast<double>(x) / (w - 1);
            p.rgba.insert(p.rgba.end(),
                          {static_cast<std::uint8_t>(40 + 180 * t), static_cast<std::uint8_t>(90 + 100 * t + 50 * u),
                           static_cast<std::uint8_t>(140 + 60 * u), 255});
        }
    }
    return p;
}

struct SpriteEntry {
    int page = -1, x = 0, y = 0, width = 0, height = 0;
};

std::map<std::string, SpriteEntry> ReadIndex(const std::string& path, std::vector<std::string>& pages) {
    std::map<std::string, SpriteEntry> out;
    toml::parse_result parsed = toml::parse_file(path);
    if (!parsed) return out;
    if (const toml::array* list = parsed.table()["pages"].as_array()) {
        for (const toml::node& p : *list) pages.push_back(p.value_or(std::string()));
    }
    if (const toml::table* sprites = parsed.table()["sprites"].as_table()) {
        for (auto&& [name, node] : *sprites) {
            const toml::table& t = *node.as_table();
            const toml::array& rect = *t["rect"].as_array();
            out[std::string(name.str())] = {t["page"].value_or(-1), rect[0].value_or(0), rect[1].value_or(0),
                                            rect[2].value_or(0), rect[3].value_or(0)};
        }
    }
    return out;
}

// A sprite's rectangle cut out of its page.
Picture Cut(const Picture& page, const SpriteEntry& e) {
    Picture p{e.width, e.height, {}};
    for (int y = 0; y < e.height; ++y) {
        auto from = page.rgba.begin() + (static_cast<long>(e.y + y) * page.width + e.x) * 4;
        p.rgba.insert(p.rgba.end(), from, from + e.width * 4);
    }
    return p;
}

// Every sprite of the index at its source's pixel size and, on its page, within the given error
// of the source (maxChannel of 0: exactly).
void ExpectSpritesOnPages(const std::string& dir, const std::map<std::string, Picture>& sources, double minPsnr,
                          double maxChannel) {
    std::vector<std::string> pageFiles;
    std::map<std::string, SpriteEntry> index = ReadIndex((fs::path(dir) / "atlas.toml").string(), pageFiles);
    ASSERT_EQ(index.size(), sources.size());
    std::vector<Picture> pages;
    for (const std::string& f : pageFiles) pages.push_back(Load((fs::path(dir) / f).string()));
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(index.count(name));
        const SpriteEntry& e = index.at(name);
        EXPECT_EQ(e.width, source.width);
        EXPECT_EQ(e.height, source.height);
        ASSERT_GE(e.page, 0);
        ASSERT_LT(static_cast<std::size_t>(e.page), pages.size());
        const Picture& page = pages[static_cast<std::size_t>(e.page)];
        ASSERT_LE(e.x + e.width, page.width);
        ASSERT_LE(e.y + e.height, page.height);
        // Compared as they show (colour times alpha): under wholly transparent pixels the page
        // holds the colours the packer bled there.
        PaletteQuantizer::Difference d = PaletteQuantizer::Compare(source.rgba, Cut(page, e).rgba);
        EXPECT_GE(d.psnr, minPsnr);
        EXPECT_LE(d.maxChannel, maxChannel);
    }
}

class AtlasPages : public ::testing::Test {
protected:
    fs::path dir;
    std::map<std::string, Picture> pictures;
    std::vector<SpriteSource> sources;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kivalor-atlas-pages-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "in");
        pictures["ruby"] = Cartoon(90, 70, 230, 60, 50);
        pictures["emerald"] = Cartoon(64, 64, 60, 200, 90);
        pictures["meat"] = Cartoon(50, 40, 200, 90, 80);
        pictures["topaz"] = Cartoon(70, 60, 250, 200, 60);
        pictures["crystal"] = Cartoon(60, 76, 150, 220, 250);
        pictures["ui/plum"] = Cartoon(44, 44, 120, 50, 140);
        pictures["ui/sky"] = Sky(40, 120);
        for (const auto& [name, picture] : pictures) {
            std::string file = name.substr(name.find('/') + 1);
            std::string png = (dir / "in" / (file + ".png")).string();
            std::string meta = (dir / "in" / (file + ".meta.toml")).string();
            std::string error;
            ASSERT_TRUE(PngWriter::WriteRgba(png, picture.width, picture.height, picture.rgba, error)) << error;
            std::ofstream(meta) << "ppu = 100\npivot = [0.5, 0.5]\nborder = [0, 0, 0, 0]\n";
            sources.push_back({name, png, meta});
        }
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST(PaletteQuantizer, FewColoursStayExactAndManyStayClose) {
    Picture flat{4, 2, {}};
    for (std::uint8_t v : {0, 255, 9, 200}) flat.rgba.insert(flat.rgba.end(), {v, 1, 2, 255, 3, v, 5, 0});
    PaletteQuantizer::Result few = PaletteQuantizer::Quantize(flat.rgba);
    EXPECT_EQ(PaletteQuantizer::Expand(few), flat.rgba);
    EXPECT_EQ(few.palette.size() / 4, 8u);

    // Three flat sprites side by side: far more than 256 colours along their edges.
    Picture row{360, 100, {}};
    Picture parts[] = {Cartoon(120, 100, 230, 60, 50), Cartoon(120, 100, 60, 200, 90), Cartoon(120, 100, 250, 200, 60)};
    for (int y = 0; y < 100; ++y) {
        for (const Picture& part : parts) {
            auto from = part.rgba.begin() + y * 120 * 4;
            row.rgba.insert(row.rgba.end(), from, from + 120 * 4);
        }
    }
    PaletteQuantizer::Result many = PaletteQuantizer::Quantize(row.rgba, 256);
    ASSERT_EQ(many.indices.size(), row.rgba.size() / 4);
    EXPECT_EQ(many.palette.size() / 4, 256u);
    std::vector<std::uint8_t> back = PaletteQuantizer::Expand(many);
    PaletteQuantizer::Difference d = PaletteQuantizer::Compare(row.rgba, back);
    EXPECT_GE(d.psnr, 40);
    EXPECT_LT(d.meanChannel, 1.0);
    EXPECT_FALSE(PaletteQuantizer::Shows(row.rgba, back, row.width));

    // A smooth gradient squeezed into a few colours bands, though each step is small.
    Picture sky = Sky(40, 120);
    std::vector<std::uint8_t> banded = PaletteQuantizer::Expand(PaletteQuantizer::Quantize(sky.rgba, 48));
    EXPECT_GE(PaletteQuantizer::Compare(sky.rgba, banded).psnr, PaletteQuantizer::kMinPsnr);
    EXPECT_GT(PaletteQuantizer::GradientLoss(sky.rgba, banded, sky.width), PaletteQuantizer::kMaxGradientLoss);
    EXPECT_TRUE(PaletteQuantizer::Shows(sky.rgba, banded, sky.width));

    // A far castle's lavender roof (6 x 6 pixels of a big hill) merged into the sky's blue: the
    // picture's PSNR hardly moves, the roof's colour does.
    Picture hill{120, 120, {}};
    for (int i = 0; i < 120 * 120; ++i) hill.rgba.insert(hill.rgba.end(), {116, 177, 126, 255});
    Picture merged = hill;
    for (int y = 10; y < 16; ++y) {
        for (int x = 10; x < 16; ++x) {
            std::size_t at = static_cast<std::size_t>(y * 120 + x) * 4;
            std::copy_n(std::array<std::uint8_t, 4>{141, 156, 196, 255}.data(), 4, &hill.rgba[at]);
            std::copy_n(std::array<std::uint8_t, 4>{127, 184, 214, 255}.data(), 4, &merged.rgba[at]);
        }
    }
    EXPECT_GE(PaletteQuantizer::Compare(hill.rgba, merged.rgba).psnr, PaletteQuantizer::kMinPsnr);
    EXPECT_EQ(PaletteQuantizer::FillShift(hill.rgba, merged.rgba), 28);
    EXPECT_TRUE(PaletteQuantizer::Shows(hill.rgba, merged.rgba, hill.width));
    EXPECT_FALSE(PaletteQuantizer::Shows(hill.rgba, hill.rgba, hill.width));
}

TEST_F(AtlasPages, PalettePagesHoldEverySpriteAtItsSizeAndLookTheSame) {
    std::string error;
    std::string out = (dir / "palette").string();
    ASSERT_TRUE(AtlasPacker(256, 2, 256).Pack(sources, out, "atlas", error)) << error;
    // The flat sprites on a palette page; the sky, which a palette would band, on a full-colour one.
    EXPECT_EQ(ColourType((fs::path(out) / "atlas0.png").string()), 3);
    EXPECT_EQ(ColourType((fs::path(out) / "atlas1.png").string()), 6);
    std::vector<std::string> pages;
    EXPECT_EQ(ReadIndex((fs::path(out) / "atlas.toml").string(), pages).at("ui/sky").page, 1);
    ExpectSpritesOnPages(out, pictures, 40, 48);

    // The same sprites in full colour: exact.
    std::string full = (dir / "full").string();
    ASSERT_TRUE(AtlasPacker(256, 2, 0).Pack(sources, full, "atlas", error)) << error;
    EXPECT_EQ(ColourType((fs::path(full) / "atlas0.png").string()), 6);
    ExpectSpritesOnPages(full, pictures, 99, 0);
}

TEST_F(AtlasPages, SpritesSpreadOverPagesKeepTheirPlaces) {
    // Pages too small for all of them: each page gets its own palette, every sprite still found.
    std::string error;
    std::string out = (dir / "small").string();
    ASSERT_TRUE(AtlasPacker(128, 2, 256).Pack(sources, out, "atlas", error)) << error;
    EXPECT_TRUE(fs::exists(fs::path(out) / "atlas1.png"));
    ExpectSpritesOnPages(out, pictures, 40, 48);
}

TEST(BuiltAtlas, HoldsEveryRasterisedSpriteAtItsSizeAndLooksLikeIt) {
    std::ifstream list(KIVALOR_TEST_ART_LIST);
    ASSERT_TRUE(list) << KIVALOR_TEST_ART_LIST << " (build the kivalor_art target)";
    std::map<std::string, Picture> sources;
    std::string line;
    while (std::getline(list, line)) {
        std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        sources[line.substr(0, a)] = Load(line.substr(a + 1, b - a - 1));
        ASSERT_GT(sources[line.substr(0, a)].width, 0) << line;
    }
    ASSERT_FALSE(sources.empty());
    ExpectSpritesOnPages(KIVALOR_TEST_ATLAS_DIR, sources, PaletteQuantizer::kMinPsnr, 64);
}
