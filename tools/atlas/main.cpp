// kivalor_atlas: the art build's tool.
//
//   kivalor_atlas raster --rsvg <rsvg-convert> --svg <in.svg> --png <out.png> --meta <out.meta.toml>
//       rasterises one SVG at 100 pixels per world unit (see SvgInfo.h for what the SVG may ask)
//   kivalor_atlas pack --list <sprites.list> --out <dir> [--name atlas] [--page-size 2048] [--padding 2]
//                        [--colours 256]
//       packs the listed sprites (lines of "name<TAB>png<TAB>meta") into <dir>/<name>N.png pages and
//       the index <dir>/<name>.toml; with --colours, pages of at most that many colours (0: full colour)
//   kivalor_atlas png --in <in.png> --out <out.png> [--colours 256]
//       writes the picture again, as small as it goes: with a palette of at most that many colours
//       where that would not show (as an atlas page's sprites), else in full colour; zlib at its
//       highest effort either way
//
// Every failure names the file at fault and exits with status 1.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <stb_image.h>

#include "AtlasPacker.h"
#include "PaletteQuantizer.h"
#include "PngWriter.h"
#include "SvgRasterizer.h"

namespace {

// Returns the exit status, so callers can report and leave with one return.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kivalor_atlas: %s\n", message.c_str());
    return 1;
}

// --key value pairs after the command.
bool ReadOptions(int argc, char** argv, std::map<std::string, std::string>& out, std::string& error) {
    // Starts at 2 because argv[1] is the command. The argument after a key is taken as its value
    // whatever it looks like, even with leading dashes, and a repeated key keeps the last value.
    for (int i = 2; i < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
            error = "expected '--option value', got '" + key + "'";
            return false;
        }
        out[key.substr(2)] = argv[i + 1];
    }
    return true;
}

// A missing option yields the fallback, which is not checked against lo and hi.
bool ReadInt(const std::map<std::string, std::string>& opts, const std::string& key, int fallback, int lo, int hi,
             int& out, std::string& error) {
    auto it = opts.find(key);
    if (it == opts.end()) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // Rejects empty text and trailing characters such as "64px". A number too big for long comes
    // back from strtol as the largest long, which is above the limits used here and so fails as
    // well.
    if (end == it->second.c_str() || *end != '\0' || v < lo || v > hi) {
        error = "--" + key + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

int Raster(const std::map<std::string, std::string>& opts) {
    // Checking all four first means the at() calls below can't throw.
    for (const char* k : {"rsvg", "svg", "png", "meta"}) {
        if (!opts.count(k)) return Fail(std::string("raster needs --") + k);
    }
    std::string error;
    atlastool::SvgRasterizer rasterizer(opts.at("rsvg"));
    if (!rasterizer.Run(opts.at("svg"), opts.at("png"), opts.at("meta"), error)) return Fail(error);
    return 0;
}

int Pack(const std::map<std::string, std::string>& opts) {
    if (!opts.count("list") || !opts.count("out")) return Fail("pack needs --list and --out");
    std::string error;
    int pageSize = 0;
    int padding = 0;
    int colours = 0;
    if (!ReadInt(opts, "page-size", 2048, atlastool::AtlasPacker::kMinPage, 8192, pageSize, error) ||
        !ReadInt(opts, "padding", 2, 0, 16, padding, error) || !ReadInt(opts, "colours", 0, 0, 256, colours, error)) {
        return Fail(error);
    }
    if (colours == 1) return Fail("--colours must be 0 (full colour) or from 2 to 256");
    if ((pageSize & (pageSize - 1)) != 0) return Fail("--page-size must be a power of two");
    std::string name = opts.count("name") ? opts.at("name") : "atlas";
    if (!atlastool::AtlasPacker::ValidName(name) || name.find('/') != std::string::npos) {
        return Fail("--name must be a plain file name");
    }

    const std::string& listPath = opts.at("list");
    std::ifstream list(listPath);
    if (!list) return Fail(listPath + ": can't be read");
    std::vector<atlastool::SpriteSource> sources;
    std::string line;
    for (int lineNo = 1; std::getline(list, line); ++lineNo) {
        if (line.empty()) continue;
        std::size_t a = line.find('\t');
        std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) {
            return Fail(listPath + ":" + std::to_string(lineNo) + ": expected name<TAB>png<TAB>meta");
        }
        sources.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    atlastool::AtlasPacker packer(pageSize, padding, colours);
    if (!packer.Pack(std::move(sources), opts.at("out"), name, error)) return Fail(error);
    return 0;
}

int Png(const std::map<std::string, std::string>& opts) {
    if (!opts.count("in") || !opts.count("out")) return Fail("png needs --in and --out");
    std::string error;
    int colours = 0;
    if (!ReadInt(opts, "colours", 256, 0, 256, colours, error)) return Fail(error);
    if (colours == 1) return Fail("--colours must be 0 (full colour) or from 2 to 256");
    const std::string& in = opts.at("in");
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(in.c_str(), &w, &h, &n, 4);
    if (data == nullptr) return Fail(in + ": can't be read as an image");
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    if (colours > 0) {
        atlastool::PaletteQuantizer::Result indexed = atlastool::PaletteQuantizer::Quantize(rgba, colours);
        if (!atlastool::PaletteQuantizer::Shows(rgba, atlastool::PaletteQuantizer::Expand(indexed), w)) {
            bool ok = atlastool::PngWriter::WriteIndexed(opts.at("out"), w, h, indexed.palette, indexed.indices, error);
            return ok ? 0 : Fail(error);
        }
    }
    if (!atlastool::PngWriter::WriteRgba(opts.at("out"), w, h, rgba, error)) return Fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: kivalor_atlas raster|pack|png --option value ...");
    std::map<std::string, std::string> opts;
    std::string error;
    if (!ReadOptions(argc, argv, opts, error)) return Fail(error);
    std::string command = argv[1];
    if (command == "raster") return Raster(opts);
    if (command == "pack") return Pack(opts);
    if (command == "png") return Png(opts);
    return Fail("unknown command '" + command + "' (raster, pack or png)");
}
