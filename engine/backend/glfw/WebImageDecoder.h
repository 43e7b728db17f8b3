#pragma once
// In the browser, the atlas pages are decoded by the browser itself, off the game's thread, while the
// game loads its data and builds its first scene: each page then goes from the browser's decoded
// image straight into its texture, and its pixels never enter the game's memory. A page the browser
// couldn't decode (or whose texture is made again after a lost context) is decoded by the game as
// everywhere else. Natively this does nothing.
#include <string>

namespace engine {

class Texture;

class WebImageDecoder {
public:
    // Starts decoding every PNG file of this folder of the preloaded files.
    static void DecodeAhead(const std::string& folder);
    // Whether some of them are still being decoded.
    static bool Decoding();
    // Uploads the texture's image, as decoded by the browser, into the bound texture; false when
    // the browser has none of that file and size (each decoded image is used once).
    static bool UploadDecoded(const Texture& texture);
};

}  // namespace engine
