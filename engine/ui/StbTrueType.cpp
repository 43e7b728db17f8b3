// The one place the font rasteriser and its rectangle packer are compiled. The packer is kept
// private to this file so another part of the engine may compile its own copy.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
