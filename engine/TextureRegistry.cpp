/*
 * Keeps the program's textures in one shared list where an id is simply an index. Entries are
 * added but never removed, so ids and Texture addresses stay valid. Each entry pairs a revision,
 * raised by Update, with the revision last uploaded; the two differing is what makes a texture
 * dirty. A renderer is expected to upload dirty textures and then call MarkUploaded, which also
 * releases pixels that can be made again.
 */
#include "engine/TextureRegistry.h"

#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kPlaceholderSize = 16;

// Starting at revision 1 with 0 uploaded makes a new entry dirty from the start.
struct Entry {
    Texture texture;
    std::uint32_t revision = 1;
    std::uint32_t uploadedRevision = 0;
};

struct State {
    // A deque keeps every Texture at its address while more are added.
    std::deque<Entry> entries;
    // Holds successful loads only, so a path that failed is tried again on the next Load.
    std::unordered_map<std::string, TextureId> byPath;
    TextureId placeholder = 0;

    State() {
        // The order fixes the ids: white must land at index 0 to match kWhite, and the magenta
        // square at 1.
        entries.push_back({Texture::Solid(2, 2, Color::White(), "white"), 1, 0});
        entries.push_back({Texture::Solid(kPlaceholderSize, kPlaceholderSize, Color(1, 0, 1, 1), "missing"), 1, 0});
        placeholder = 1;
    }
};

// Built on first use, so the built-in textures exist before any caller gets an id.
State& S() {
    static State state;
    return state;
}

Entry* Find(TextureId id) {
    State& s = S();
    return id < s.entries.size() ? &s.entries[id] : nullptr;
}

}  // namespace

const TextureRegistry& TextureRegistry::Instance() {
    static const TextureRegistry instance;
    return instance;
}

TextureId TextureRegistry::Add(Texture texture) {
    State& s = S();
    s.entries.push_back({std::move(texture), 1, 0});
    return static_cast<TextureId>(s.entries.size() - 1);
}

TextureId TextureRegistry::Create(int width, int height, std::vector<std::uint8_t> pixels, std::string name) {
    // The name is copied, not moved, because the error message below still needs it.
    Texture texture(width, height, std::move(pixels), name);
    if (texture.Width() == 0) {
        Log::Error("texture '" + name + "': the pixel buffer does not hold " + std::to_string(width) + " x " +
                   std::to_string(height) + " RGBA pixels");
        return Placeholder();
    }
    return Add(std::move(texture));
}

std::optional<TextureId> TextureRegistry::Load(const std::string& path) {
    State& s = S();
    // Paths are compared as plain text, so two spellings of one file give two textures.
    if (auto it = s.byPath.find(path); it != s.byPath.end()) return it->second;
    Texture texture;
    std::string error;
    if (!Texture::FromFileLater(path, texture, error)) {
        Log::Error(error);
        return std::nullopt;
    }
    TextureId id = Add(std::move(texture));
    s.byPath[path] = id;
    return id;
}

bool TextureRegistry::Update(TextureId id, int width, int height, std::vector<std::uint8_t> pixels) {
    Entry* e = Find(id);
    // The built-in textures are shared by everything that draws with them, so they stay fixed.
    if (e == nullptr || id == kWhite || id == S().placeholder) {
        Log::Error("texture " + std::to_string(id) + " can't be changed");
        return false;
    }
    if (!e->texture.SetPixels(width, height, std::move(pixels))) {
        Log::Error("texture '" + e->texture.Name() + "': the new pixel buffer does not hold " +
                   std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels");
        return false;
    }
    // Raised only after SetPixels succeeds; a refused buffer leaves the texture and its upload
    // state alone. With both revisions at 1, an update gives 2 against 1, dirty until
    // MarkUploaded.
    ++e->revision;
    return true;
}

const Texture* TextureRegistry::Get(TextureId id) {
    Entry* e = Find(id);
    return e != nullptr ? &e->texture : nullptr;
}

std::size_t TextureRegistry::Count() { return S().entries.size(); }

std::uint32_t TextureRegistry::Revision(TextureId id) {
    Entry* e = Find(id);
    // Real revisions start at 1, so 0 can stand for an unknown id.
    return e != nullptr ? e->revision : 0;
}

bool TextureRegistry::IsDirty(TextureId id) {
    Entry* e = Find(id);
    return e != nullptr && e->uploadedRevision != e->revision;
}

void TextureRegistry::MarkUploaded(TextureId id) {
    Entry* e = Find(id);
    if (e == nullptr) return;
    // Takes the revision as it is now, so an Update made between the upload and this call would
    // count as uploaded too.
    e->uploadedRevision = e->revision;
    e->texture.ReleasePixels();  // the renderer has them; a file's can be read again
}

TextureId TextureRegistry::Placeholder() { return S().placeholder; }

void TextureRegistry::MarkAllDirty() {
    // No revision is 0 after creation, so this makes each entry differ without changing what
    // Revision reports.
    for (Entry& e : S().entries) e.uploadedRevision = 0;
}

}  // namespace engine
