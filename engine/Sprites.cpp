/*
 * Keeps a registry from names to sprites in one shared state that is built on first use. A lookup
 * first makes sure the default atlas has been tried, then searches by name, and Get falls back to
 * the placeholder. Atlas loading sends its sprites through Add, so a later sprite takes over the
 * slot of an earlier one with the same name.
 */
#include "engine/Sprites.h"

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureRegistry.h"

namespace engine {

namespace {

struct State {
    std::deque<Sprite> sprites;  // a deque keeps every sprite at its address
    // Indices into the deque. They stay right because nothing is ever erased from it.
    std::map<std::string, std::size_t, std::less<>> byName;
    std::set<std::string, std::less<>> reportedMissing;
    bool defaultTried = false;
    bool defaultLoaded = false;
    Sprite placeholder;

    State() {
        TextureId tex = TextureRegistry::Placeholder();
        const Texture* t = TextureRegistry::Get(tex);
        float size = t != nullptr ? static_cast<float>(t->Width()) : 16.0f;
        // One world unit square, whatever the placeholder texture's size.
        placeholder = Sprite::Create(tex, {0, 0, size, size}, {0.5f, 0.5f}, size, "missing");
    }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

const Sprite& Sprites::Get(std::string_view name) {
    if (const Sprite* s = Find(name)) return *s;
    State& st = S();
    // insert reports true only for a new name, which limits the log to one line.
    if (st.reportedMissing.insert(std::string(name)).second) {
        Log::Error("sprite '" + std::string(name) + "' is not in any loaded atlas; a magenta square stands in");
    }
    return st.placeholder;
}

const Sprite* Sprites::Find(std::string_view name) {
    EnsureDefaultAtlas();
    State& st = S();
    auto it = st.byName.find(name);
    return it != st.byName.end() ? &st.sprites[it->second] : nullptr;
}

const Sprite& Sprites::Add(Sprite sprite) {
    State& st = S();
    if (auto it = st.byName.find(sprite.name); it != st.byName.end()) {
        st.sprites[it->second] = std::move(sprite);
        return st.sprites[it->second];
    }
    // Copied before the move below, which leaves the sprite's own name unspecified.
    std::string name = sprite.name;
    st.sprites.push_back(std::move(sprite));
    st.byName.emplace(std::move(name), st.sprites.size() - 1);
    return st.sprites.back();
}

const Sprite& Sprites::Placeholder() { return S().placeholder; }

bool Sprites::LoadAtlas(const std::string& indexPath) {
    SpriteAtlas atlas;
    std::vector<std::string> errors;
    if (!atlas.Load(indexPath, errors)) {
        for (const std::string& e : errors) Log::Error(e);
        return false;
    }
    for (const Sprite& s : atlas.Sprites()) Add(s);
    return true;
}

bool Sprites::EnsureDefaultAtlas() {
    State& st = S();
    if (!st.defaultTried) {
        // Set before the attempt, so a failed load isn't repeated at every lookup, and a nested
        // call would return at once.
        st.defaultTried = true;
        std::string path = Assets::Path(kDefaultIndex);
        st.defaultLoaded = !path.empty() && LoadAtlas(path);
    }
    return st.defaultLoaded;
}

std::size_t Sprites::Count() { return S().sprites.size(); }

}  // namespace engine
