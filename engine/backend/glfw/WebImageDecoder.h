#pragma once
// In the browser, the atlas pages are decoded by the browser itself while the WebAssembly is being
// compiled (WebImageDecoder.pre.js, part of kivalor.js): each page then goes from the browser's
// decoded image straight into its texture, and its pixels never enter the game's memory. A page the
// browser couldn't decode (or whose texture is made again after a lost context) is decoded by the
// game as everywhere else. Natively this does nothing.

namespace engine {

class Texture;

class WebImageDecoder {
public:
    // Uploads the texture's image, as decoded by the browser, into the bound texture; false when
    // the browser has none of that file and size (each decoded image is used once).
    static bool UploadDecoded(const Texture& texture);
};

}  // namespace engine
