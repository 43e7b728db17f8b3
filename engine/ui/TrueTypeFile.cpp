/*
 * Opens a font from bytes in memory. Open first checks the header and the table directory against
 * the file's size, then lets stb_truetype read the tables, and last works out the em scale; a
 * failure at any step returns null with a reason in error.
 */
#include "engine/ui/TrueTypeFile.h"

#include <stb_truetype.h>

namespace engine {

namespace {
std::uint32_t ReadU32(const std::vector<unsigned char>& b, std::size_t at) {
    // Font files store numbers high byte first. The caller must have checked that all four bytes
    // exist.
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
std::uint32_t ReadU16(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 8 | b[at + 1];
}
}  // namespace

// Defined here because destroying info needs the full stbtt_fontinfo type, which the header only
// declares.
TrueTypeFile::~TrueTypeFile() = default;

bool TrueTypeFile::DirectoryFits(const std::vector<unsigned char>& b, std::string& error) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kEntry = 16;
    if (b.size() < kHeader) {
        error = "too short to be a font (" + std::to_string(b.size()) + " bytes)";
        return false;
    }
    std::uint32_t tag = ReadU32(b, 0);
    if (tag != 0x00010000u && tag != 0x74727565u /* "true" */) {
        error = "not a TrueType font (a font collection or an OpenType/CFF font is not supported)";
        return false;
    }
    std::size_t tables = ReadU16(b, 4);
    // Ten tables need 12 + 10 * 16 = 172 bytes; passing this keeps the entry reads below in
    // bounds.
    if (kHeader + tables * kEntry > b.size()) {
        error = "the table directory runs past the end of the file";
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        std::size_t entry = kHeader + i * kEntry;
        // 64 bits, so offset + length can't wrap round to a small sum and pass.
        std::uint64_t offset = ReadU32(b, entry + 8);
        std::uint64_t length = ReadU32(b, entry + 12);
        if (offset + length > b.size()) {
            error = "table " + std::to_string(i) + " runs past the end of the file (the file is cut short?)";
            return false;
        }
    }
    return true;
}

std::unique_ptr<TrueTypeFile> TrueTypeFile::Open(std::vector<unsigned char> bytes, std::string& error) {
    if (!DirectoryFits(bytes, error)) return nullptr;
    auto file = std::make_unique<TrueTypeFile>(Key{});
    // Moved in before InitFont, because info keeps a pointer into this buffer; bytes must not be
    // resized or replaced afterwards.
    file->bytes = std::move(bytes);
    file->info = std::make_unique<stbtt_fontinfo>();
    if (stbtt_InitFont(file->info.get(), file->bytes.data(), 0) == 0) {
        error = "the font's tables are missing or unreadable";
        return nullptr;
    }
    file->emScale = stbtt_ScaleForMappingEmToPixels(file->info.get(), 1.0f);
    // Written this way round so that NaN is refused too.
    if (!(file->emScale > 0)) {
        error = "the font has no usable em size";
        return nullptr;
    }
    return file;
}

}  // namespace engine
