#pragma once
// Every texture the game can draw with, by id: the built-in white one (id 0, for plain shapes and
// lines), the magenta placeholder, atlas pages read from files and textures made at run time such as
// font atlases. The renderer uploads each texture when it is new or has changed since its last upload;
// an image read from a file is decoded only then and its pixels are let go once uploaded.
//
// One registry serves the whole program; its functions are static so any part can call
// TextureRegistry::Create(...), and the renderer is handed TextureRegistry::Instance().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Texture.h"

namespace engine {

class TextureRegistry {
public:
    static constexpr TextureId kWhite = 0;

    static const TextureRegistry& Instance();

    // A texture made from pixels (width × height × 4 bytes, rows from the top). A buffer of the
    // wrong length is refused with a logged error and gives the placeholder.
    static TextureId Create(int width, int height, std::vector<std::uint8_t> pixels, std::string name = "generated");
    static TextureId Add(Texture texture);
    // Reads an image file; the same path read again gives the same id. Nothing on failure (logged,
    // naming the file).
    static std::optional<TextureId> Load(const std::string& path);
    // New pixels for an existing texture (a font atlas that grew); marks it for upload.
    static bool Update(TextureId id, int width, int height, std::vector<std::uint8_t> pixels);

    // Null for an id that was never handed out.
    static const Texture* Get(TextureId id);
    // How many ids exist: valid ids are 0 .. Count() - 1.
    static std::size_t Count();
    // Counts every change of a texture's pixels, so a renderer can tell whether its copy is current.
    static std::uint32_t Revision(TextureId id);
    // Changed since the renderer last said it uploaded it.
    static bool IsDirty(TextureId id);
    // The renderer holds the current pixels; a texture read from a file lets its own go.
    static void MarkUploaded(TextureId id);
    // The visible magenta square drawn for sprites that could not be found.
    static TextureId Placeholder();

    // A renderer that lost its graphics context marks everything for upload again.
    static void MarkAllDirty();
};

}  // namespace engine
