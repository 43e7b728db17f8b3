/*
 * Binds textures by registry id for drawing and creates or refreshes their GL copies on demand.
 * Bind swaps an unusable id for the placeholder, then either binds the existing GL texture or goes
 * through Upload, which also leaves it bound. Both share the slots vector, indexed by id, where a
 * GL name of 0 means nothing has been uploaded yet.
 */
#include "engine/backend/glfw/GlTextureCache.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/Log.h"
#include "engine/TextureRegistry.h"
#include "engine/backend/glfw/WebImageDecoder.h"

namespace engine {

namespace {
// Gives the bound texture the image's pixels.
void UploadPixels(const Texture& texture) {
    if (WebImageDecoder::UploadDecoded(texture)) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
}
}  // namespace

// Needs the GL context still current, so the cache has to go before its window does.
GlTextureCache::~GlTextureCache() {
    for (const Slot& s : slots) {
        if (s.name != 0) glDeleteTextures(1, &s.name);
    }
}

GlTextureCache::Slot& GlTextureCache::Upload(TextureId id) {
    // Growing may move the slots, so a Slot reference holds only until the next Upload.
    if (slots.size() <= id) slots.resize(id + 1);
    Slot& slot = slots[id];
    const Texture* texture = TextureRegistry::Get(id);
    // A dirty texture keeps its GL name; just its pixels and size are replaced.
    if (slot.name == 0) glGenTextures(1, &slot.name);
    glBindTexture(GL_TEXTURE_2D, slot.name);
    GLint filter = texture->Smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamped and without mipmaps: what GLES 2 allows for textures of any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadPixels(*texture);
    slot.width = texture->Width();
    slot.height = texture->Height();
    TextureRegistry::MarkUploaded(id);
    ++uploads;
    return slot;
}

GlTextureCache::Bound GlTextureCache::Bind(TextureId id) {
    const Texture* texture = TextureRegistry::Get(id);
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        Log::WarningOnce("renderer-texture-" + std::to_string(id),
                         "renderer: texture " + std::to_string(id) + " does not exist; drawing the placeholder");
        id = TextureRegistry::Placeholder();
    }
    // Growing for id 5 leaves unused lower slots with name 0, so the size check alone isn't
    // enough.
    bool fresh = id >= slots.size() || slots[id].name == 0;
    if (fresh || TextureRegistry::IsDirty(id)) {
        Slot& slot = Upload(id);  // leaves it bound
        return {slot.width, slot.height};
    }
    const Slot& slot = slots[id];
    glBindTexture(GL_TEXTURE_2D, slot.name);
    return {slot.width, slot.height};
}

}  // namespace engine
