#pragma once
// The GPU copies of the game's textures: each uploaded from the texture registry the first time
// it is drawn, and again whenever its pixels changed (a font atlas that grew).
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    struct Bound {
        int width = 1;
        int height = 1;
    };
    // Binds the texture to unit 0, uploading it first if needed. An id the registry never handed
    // out draws as the placeholder (logged once).
    Bound Bind(TextureId id);
    int UploadCount() const { return uploads; }

private:
    struct Slot {
        unsigned name = 0;
        int width = 1;
        int height = 1;
    };
    Slot& Upload(TextureId id);

    std::vector<Slot> slots;  // by texture id
    int uploads = 0;
};

}  // namespace engine
