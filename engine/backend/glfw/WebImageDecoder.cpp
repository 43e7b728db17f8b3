#include "engine/backend/glfw/WebImageDecoder.h"

#include "engine/Texture.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// JavaScript bodies: clang-format would take them for C++ and split their operators.
// clang-format off
EM_JS(void, JsDecodeImagesAhead, (const char* folder), {
    var dir = UTF8ToString(folder);
    if (typeof createImageBitmap !== 'function') return;
    var names = [];
    try {
        names = FS.readdir(dir);
    } catch (e) {
        return;
    }
    Module.kivalorImages = Module.kivalorImages || {};
    Module.kivalorImagesPending = Module.kivalorImagesPending || 0;
    names.filter(function(n) { return n.slice(-4).toLowerCase() === '.png'; }).forEach(function(n) {
        var path = dir + '/' + n;
        Module.kivalorImagesPending++;
        // Exactly the file's pixels: no premultiplying, no colour conversion.
        createImageBitmap(new Blob([FS.readFile(path)], { type: 'image/png' }),
                          { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
            .then(function(image) { Module.kivalorImages[path] = image; },
                  function() {})  // the game decodes it itself
            .then(function() { Module.kivalorImagesPending--; });
    });
});

EM_JS(int, JsDecodingImages, (), { return Module.kivalorImagesPending > 0 ? 1 : 0; });

EM_JS(int, JsUploadDecodedImage, (const char* file, int width, int height), {
    var images = Module.kivalorImages;
    var key = UTF8ToString(file);
    var image = images && images[key];
    if (!image) return 0;
    delete images[key];
    var fits = image.width === width && image.height === height;
    if (fits) {
        GLctx.pixelStorei(0x9241 /* UNPACK_PREMULTIPLY_ALPHA_WEBGL */, false);
        GLctx.pixelStorei(0x9243 /* UNPACK_COLORSPACE_CONVERSION_WEBGL */, 0 /* NONE */);
        GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, image);
        GLctx.pixelStorei(0x9243, 0x9244 /* BROWSER_DEFAULT_WEBGL */);
    }
    if (image.close) image.close();
    return fits ? 1 : 0;
});
// clang-format on
}  // namespace

void WebImageDecoder::DecodeAhead(const std::string& folder) { JsDecodeImagesAhead(folder.c_str()); }
bool WebImageDecoder::Decoding() { return JsDecodingImages() != 0; }
bool WebImageDecoder::UploadDecoded(const Texture& texture) {
    if (texture.PixelsInMemory() || texture.File().empty()) return false;
    return JsUploadDecodedImage(texture.File().c_str(), texture.Width(), texture.Height()) != 0;
}

#else

void WebImageDecoder::DecodeAhead(const std::string& /*folder*/) {}
bool WebImageDecoder::Decoding() { return false; }
bool WebImageDecoder::UploadDecoded(const Texture& /*texture*/) { return false; }

#endif

}  // namespace engine
