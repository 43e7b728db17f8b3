#pragma once
// A TrueType font file held in memory and opened for the rasteriser, after checking that its
// table directory fits inside the file (the rasteriser itself trusts the file blindly).
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

class TrueTypeFile {
public:
    // Null, with the reason in error, when the bytes are not a usable TrueType font.
    static std::unique_ptr<TrueTypeFile> Open(std::vector<unsigned char> bytes, std::string& error);
    ~TrueTypeFile();
    TrueTypeFile(const TrueTypeFile&) = delete;
    TrueTypeFile& operator=(const TrueTypeFile&) = delete;

    const stbtt_fontinfo& Info() const { return *info; }
    const unsigned char* Data() const { return bytes.data(); }
    // Font units to one unit of font size (the em square).
    float EmScale() const { return emScale; }

private:
    struct Key {};

public:
    explicit TrueTypeFile(Key /*onlyOpen*/) {}

private:
    static bool DirectoryFits(const std::vector<unsigned char>& bytes, std::string& error);

    std::vector<unsigned char> bytes;
    std::unique_ptr<stbtt_fontinfo> info;
    float emScale = 0;
};

}  // namespace engine
