/*
 * Reads an atlas index into a list of sprites, checking each value before it is used. Load parses
 * the TOML text, loads the page textures, then builds the sprites, whose page numbers and
 * rectangles are checked against those textures. An IndexReader shared by these steps adds
 * messages to the caller's error list, and reading goes on after most errors so that one run can
 * report many. The growth of that list, not a separate flag, decides the result at the end.
 */
#include "engine/SpriteAtlas.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <toml++/toml.h>

#include "engine/DataTable.h"
#include "engine/TextureRegistry.h"

namespace engine {

namespace {

// Collects "file:line: message" errors while reading one index.
class IndexReader {
public:
    IndexReader(std::string file, std::vector<std::string>& out) : path(std::move(file)), errors(out) {}

    // A null node, or one without a source position, gives "file: message"; otherwise the line is
    // put in, as in "file:12: message".
    void Error(const toml::node* at, const std::string& message) {
        std::string where = path;
        if (at != nullptr && at->source().begin.line > 0) where += ":" + std::to_string(at->source().begin.line);
        errors.push_back(where + ": " + message);
    }

    // A list of exactly n finite numbers.
    std::optional<std::vector<float>> Numbers(const toml::node* node, std::size_t n, const std::string& what) {
        // A missing key arrives as a null node and fails here too, so callers can pass the result
        // of get() unchecked.
        const toml::array* arr = node != nullptr ? node->as_array() : nullptr;
        if (arr == nullptr || arr->size() != n) {
            Error(node, what + " must be a list of " + std::to_string(n) + " numbers");
            return std::nullopt;
        }
        std::vector<float> values;
        for (const toml::node& v : *arr) {
            // value<double> also converts integers, so [2, 2, 64, 80] is accepted. TOML allows nan
            // and inf as floats; they are refused here because a NaN would slip through the later
            // range checks, where each comparison with it is false.
            std::optional<double> d = v.value<double>();
            if (!d || !std::isfinite(*d)) {
                Error(&v, what + " must hold numbers only");
                return std::nullopt;
            }
            values.push_back(static_cast<float>(*d));
        }
        return values;
    }

    std::string path;
    std::vector<std::string>& errors;
};

bool IsKnownSpriteKey(std::string_view key) {
    return key == "page" || key == "rect" || key == "pivot" || key == "border" || key == "ppu";
}

}  // namespace

bool SpriteAtlas::Load(const std::string& indexPath, std::vector<std::string>& errors) {
    sprites.clear();
    pages.clear();
    // The caller's list may already hold messages from other files, so only growth beyond this
    // size counts as a failure of this load.
    std::size_t errorsBefore = errors.size();
    IndexReader in(indexPath, errors);
    std::error_code ec;
    // The error_code overload reports a missing or unreachable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(indexPath, ec)) {
        in.Error(nullptr, "the atlas index does not exist (build the kivalor_assets target)");
        return false;
    }
    std::ifstream indexFile(indexPath, std::ios::binary);
    std::ostringstream text;
    text << indexFile.rdbuf();
    std::optional<toml::table> parsed = DataTable::Parse(text.str(), indexPath, errors);
    if (!parsed) return false;
    const toml::table& root = *parsed;
    for (auto&& [key, value] : root) {
        if (key.str() != "pages" && key.str() != "sprites") in.Error(&value, "unknown key '" + std::string(key.str()) + "'");
    }

    // Pages first: sprites are checked against their page's size.
    std::vector<const Texture*> pageTextures;
    const toml::array* pageList = root["pages"].as_array();
    if (pageList == nullptr) {
        in.Error(nullptr, "'pages' (a list of page image files) is missing");
    } else {
        std::filesystem::path dir = std::filesystem::path(indexPath).parent_path();
        for (const toml::node& p : *pageList) {
            std::optional<std::string> file = p.value<std::string>();
            // Refuses any name with two dots in a row, so "a..png" fails as well as "../a.png". A
            // subfolder such as "sub/a.png" passes and is looked up from the index's folder.
            if (!file || file->empty() || file->find("..") != std::string::npos || file->front() == '/') {
                in.Error(&p, "a page must be a file name next to the index");
                continue;
            }
            std::optional<TextureId> id = TextureRegistry::Load((dir / *file).string());
            if (!id) {
                in.Error(&p, "page '" + *file + "' can't be read");
                continue;
            }
            // Both lists grow together, so a sprite's page number indexes either of them.
            pages.push_back(*id);
            pageTextures.push_back(TextureRegistry::Get(*id));
        }
    }

    const toml::node* spritesNode = root.get("sprites");
    const toml::table* spriteTable = spritesNode != nullptr ? spritesNode->as_table() : nullptr;
    // An index without 'sprites' is accepted; only a value of another type is an error.
    if (spritesNode != nullptr && spriteTable == nullptr) in.Error(spritesNode, "'sprites' must be a table");
    if (spriteTable != nullptr) {
        for (auto&& [name, node] : *spriteTable) {
            const toml::table* t = node.as_table();
            std::string label = "sprite '" + std::string(name.str()) + "'";
            if (t == nullptr) {
                in.Error(&node, label + " must be a table");
                continue;
            }
            // Errors that leave the rest checkable just clear ok, so one sprite can report
            // several. A bad page or an unreadable rect skips to the next sprite instead, because
            // the checks after it need those values.
            bool ok = true;
            for (auto&& [key, value] : *t) {
                if (!IsKnownSpriteKey(key.str())) {
                    in.Error(&value, label + ": unknown key '" + std::string(key.str()) + "'");
                    ok = false;
                }
            }
            Sprite s;
            s.name = std::string(name.str());
            std::optional<std::int64_t> page = (*t)["page"].value<std::int64_t>();
            // With two pages, 0 and 1 pass and 2 is refused. If no page was loaded, every number
            // is refused.
            if (!page || *page < 0 || static_cast<std::size_t>(*page) >= pageTextures.size()) {
                in.Error(&node, label + ": 'page' must name one of the " + std::to_string(pageTextures.size()) +
                                    " pages (counting from 0)");
                continue;
            }
            const Texture* tex = pageTextures[static_cast<std::size_t>(*page)];
            s.texture = pages[static_cast<std::size_t>(*page)];
            auto rect = in.Numbers(t->get("rect"), 4, label + ": 'rect'");
            if (!rect) continue;
            s.pixelRect = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
            // Touching the page's edge is allowed: [2, 2, 64, 80] ends at x 66 and y 82, so it
            // fits a page of exactly 66 by 82 pixels. Empty rectangles are refused.
            if (s.pixelRect.x < 0 || s.pixelRect.y < 0 || s.pixelRect.width <= 0 || s.pixelRect.height <= 0 ||
                s.pixelRect.XMax() > static_cast<float>(tex->Width()) ||
                s.pixelRect.YMax() > static_cast<float>(tex->Height())) {
                in.Error(t->get("rect"), label + ": 'rect' lies outside its page");
                ok = false;
            }
            // Optional keys that are absent keep the defaults of Sprite: a centred pivot, no
            // border and 100 pixels per unit.
            if (const toml::node* p = t->get("pivot")) {
                if (auto v = in.Numbers(p, 2, label + ": 'pivot'")) s.pivot = {(*v)[0], (*v)[1]};
                else ok = false;
            }
            if (const toml::node* b = t->get("border")) {
                if (auto v = in.Numbers(b, 4, label + ": 'border'")) {
                    s.border = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
                    // Opposite borders may meet but not overlap: on a sprite 64 pixels wide, left
                    // 32 and right 32 pass, while 30 and 40 make 70 and fail.
                    if (s.border.left < 0 || s.border.bottom < 0 || s.border.right < 0 || s.border.top < 0 ||
                        s.border.left + s.border.right > s.pixelRect.width ||
                        s.border.bottom + s.border.top > s.pixelRect.height) {
                        in.Error(b, label + ": 'border' must be non-negative and fit inside the sprite");
                        ok = false;
                    }
                } else {
                    ok = false;
                }
            }
            if (const toml::node* p = t->get("ppu")) {
                std::optional<double> ppu = p->value<double>();
                if (!ppu || !std::isfinite(*ppu) || *ppu <= 0) {
                    in.Error(p, label + ": 'ppu' must be a number above 0");
                    ok = false;
                } else {
                    s.pixelsPerUnit = static_cast<float>(*ppu);
                }
            }
            if (ok) sprites.push_back(std::move(s));
        }
    }
    // Also catches errors that never touched a sprite's ok, such as an unknown top-level key, so
    // sprites that passed their own checks are dropped too.
    if (errors.size() != errorsBefore) {
        sprites.clear();
        return false;
    }
    return true;
}

}  // namespace engine
