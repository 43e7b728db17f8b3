/*
 * Uploads an image the browser has already decoded into the currently bound texture. UploadDecoded
 * looks it up by file name in Module.kivalorImages and removes it there, whether or not its size
 * fits. On false nothing was uploaded, and the caller has to supply the pixels itself.
 */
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
EM_JS(int, JsUploadDecodedImage, (const char* file, int width, int height), {
    var images = Module.kivalorImages;
    var key = UTF8ToString(file);
    var image = images && images[key];
    if (!image) return 0;
    delete images[key];
    var fits = image.width === width && image.height === height;
    if (fits) {
        // Keeps colours unmultiplied by alpha and free of colour-space conversion, so the texels
        // match the file's values.
        GLctx.pixelStorei(0x9241 /* UNPACK_PREMULTIPLY_ALPHA_WEBGL */, false);
        GLctx.pixelStorei(0x9243 /* UNPACK_COLORSPACE_CONVERSION_WEBGL */, 0 /* NONE */);
        GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, image);
        // Pixel-store settings belong to the whole context and would otherwise carry over to later
        // uploads.
        GLctx.pixelStorei(0x9243, 0x9244 /* BROWSER_DEFAULT_WEBGL */);
    }
    if (image.close) image.close();
    return fits ? 1 : 0;
});
// clang-format on
}  // namespace

bool WebImageDecoder::UploadDecoded(const Texture& texture) {
    // Pixels already in memory take precedence, and without a file name there is no key to look
    // up.
    if (texture.PixelsInMemory() || texture.File().empty()) return false;
    return JsUploadDecodedImage(texture.File().c_str(), texture.Width(), texture.Height()) != 0;
}

#else

bool WebImageDecoder::UploadDecoded(const Texture& /*texture*/) { return false; }

#endif

}  // namespace engine
