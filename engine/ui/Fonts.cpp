/*
 * Keeps one process-wide table of fonts by name and fills it on demand. A lookup that misses turns
 * the name into a file and loads it; if either step fails, a font made of widths alone takes its
 * place. Whichever results is stored, so a failure is not retried until the table is cleared or
 * the name registered again.
 */
#include "engine/ui/Fonts.h"

#include <map>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {
struct NamedFile {
    std::string_view name;
    std::string_view file;
};
constexpr NamedFile kFiles[] = {
    {"default", "fonts/Quicksand-Bold.ttf"},
    {"regular", "fonts/Quicksand-Regular.ttf"},
};

// The static sits inside the function so that it is built on first use, whatever order other
// statics start in. The transparent std::less<> lets Get search with a string_view without
// building a string.
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Loaded() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    return fonts;
}

std::unique_ptr<Font> StandIn(std::string name) {
    std::unordered_map<char32_t, float> advances;
    for (char32_t c = 0x20; c <= 0x7E; ++c) advances[c] = 0.55f;
    for (char32_t c = 0xA0; c <= 0xFF; ++c) advances[c] = 0.55f;
    // Has to follow the loops, because the first one has already given the space 0.55.
    advances[U' '] = 0.25f;
    return Font::FromMetrics(std::move(name), Font::LineMetrics{}, std::move(advances));
}

std::unique_ptr<Font> LoadNamed(std::string_view name) {
    std::string_view file = Fonts::FileOf(name);
    if (file.empty()) {
        Log::Error("font '" + std::string(name) +
                   "' is not known (known: default, regular); text is laid out "
                   "with a stand-in and not drawn");
        return StandIn(std::string(name));
    }
    std::string error;
    std::unique_ptr<Font> font = Font::LoadFile(Assets::Path(file), error);
    if (!font) {
        Log::Error(error + " (font '" + std::string(name) +
                   "'; install the Debian package fonts-quicksand and "
                   "rebuild); text is laid out with a stand-in and not drawn");
        return StandIn(std::string(name));
    }
    return font;
}
}  // namespace

std::string_view Fonts::FileOf(std::string_view name) {
    for (const NamedFile& f : kFiles) {
        if (f.name == name) return f.file;
    }
    return {};
}

const Font& Fonts::Get(std::string_view name) {
    auto& fonts = Loaded();
    auto it = fonts.find(name);
    if (it == fonts.end()) it = fonts.emplace(std::string(name), LoadNamed(name)).first;
    return *it->second;
}

// The table owns the font, and replacing an entry destroys the old one, so fetch references from
// Get again afterwards. A null font leaves the table as it was.
void Fonts::Register(std::string name, std::unique_ptr<Font> font) {
    if (!font) return;
    Loaded()[std::move(name)] = std::move(font);
}

void Fonts::Clear() { Loaded().clear(); }

}  // namespace engine
