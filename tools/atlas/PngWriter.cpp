/*
 * Builds a whole PNG file in memory and writes it out in one go. Both public writers end in Write,
 * differing in colour type, bytes a pixel and the palette chunks they pass along. Write has
 * Compress run FilterRows and Deflate once for each filter choice and keep the smallest result,
 * then wraps the pieces with Chunk. Smaller files are thus paid for in time: a full-colour page is
 * filtered and deflated six times.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace atlastool {

namespace {

// PNG stores its numbers with the highest byte first: 300 becomes 0, 0, 1, 44.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length, hence the start taken after the length is written. The type must have four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// closest to a + b - c. With 10, 20 and 12 the estimate is 18 and b wins. Ties go to a, then b;
// PNG fixes this order, and a decoder following another would rebuild different pixels.
int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Each row filtered, preceded by its filter byte: with the given filter (0..4), or with -1 by the
// one that gives the smallest sum of its bytes taken as signed.
std::vector<std::uint8_t> FilterRows(const std::uint8_t* pixels, int width, int height, int bpp, int filter) {
    std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp);
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(height));
    // Stands in for the row above the first one, which PNG treats as zeros.
    std::vector<std::uint8_t> zero(stride, 0);
    std::array<std::vector<std::uint8_t>, 5> trial;
    for (auto& t : trial) t.resize(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* up = y > 0 ? row - stride : zero.data();
        int first = filter < 0 ? 0 : filter, last = filter < 0 ? 4 : filter;
        int best = first;
        long bestScore = -1;
        for (int f = first; f <= last; ++f) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Neighbours are a whole pixel back, so a channel is predicted from the same
                // channel; left of the row they count as 0. They are read from the unfiltered
                // pixels, which is what a decoder has restored by then.
                int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
                int b = up[i];
                int c = i >= static_cast<std::size_t>(bpp) ? up[i - static_cast<std::size_t>(bpp)] : 0;
                int predicted = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : Paeth(a, b, c);
                // Wraps modulo 256, which the decoder's addition undoes: 3 predicted as 250 is
                // stored as 9.
                auto v = static_cast<std::uint8_t>(row[i] - predicted);
                trial[static_cast<std::size_t>(f)][i] = v;
                // A byte of 250 stands for -6 and so adds 6.
                score += v < 128 ? v : 256 - v;
            }
            // A negative bestScore means nothing has been tried yet. On a tie the lower filter
            // number stays.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                best = f;
            }
        }
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), trial[static_cast<std::size_t>(best)].begin(),
                   trial[static_cast<std::size_t>(best)].end());
    }
    return out;
}

// Produces one complete zlib stream, the form IDAT needs; 15 window bits select that wrapper.
bool Deflate(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // Room for the worst case lets a single deflate call finish; the buffer is cut to the real
    // size afterwards.
    out.resize(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return result == Z_STREAM_END;
}

// The rows compressed as small as the filters tried make them: indexed images unfiltered and
// chosen row by row (their bytes are not magnitudes; flat art mostly does best unfiltered), full
// colour also with each filter for every row.
bool Compress(const std::uint8_t* pixels, int width, int height, int bpp, std::vector<std::uint8_t>& out) {
    // The -1 lets FilterRows choose for each row. That choice is only an estimate, so the fixed
    // filters are compressed too and the real sizes decide.
    std::vector<int> filters = bpp == 1 ? std::vector<int>{0, -1} : std::vector<int>{-1, 0, 1, 2, 3, 4};
    bool any = false;
    for (int f : filters) {
        std::vector<std::uint8_t> compressed;
        if (!Deflate(FilterRows(pixels, width, height, bpp, f), compressed)) return false;
        // The first result must be taken whatever its size, because out may start empty and
        // nothing is smaller than that.
        if (!any || compressed.size() < out.size()) out.swap(compressed);
        any = true;
    }
    return true;
}

bool Write(const std::string& path, int width, int height, std::uint8_t colourType,
           const std::vector<std::vector<std::uint8_t>>& extraChunks, const char* const* extraTypes,
           const std::uint8_t* pixels, int bpp, std::string& error) {
    std::vector<std::uint8_t> compressed;
    // Compression comes before the file is opened, so a failure here leaves an existing file as it
    // was.
    if (!Compress(pixels, width, height, bpp, compressed)) {
        error = path + ": the image could not be compressed";
        return false;
    }
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, the colour type, then the standard compression and filter methods and no
    // interlacing.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    Chunk(file, "IHDR", header);
    // Extra chunks go before IDAT in the order given; PNG wants the palette first and its
    // transparency after it.
    for (std::size_t i = 0; i < extraChunks.size(); ++i) Chunk(file, extraTypes[i], extraChunks[i]);
    Chunk(file, "IDAT", compressed);
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A file that could not be opened ends up here too, as the stream is then already in a failed
    // state.
    if (!out) {
        error = path + ": can't be written";
        return false;
    }
    return true;
}

}  // namespace

bool PngWriter::WriteRgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string& error) {
    // Colour type 6 is RGB with alpha. There are no extra chunks, so the null list of types is
    // never read.
    return Write(path, width, height, 6, {}, nullptr, rgba.data(), 4, error);
}

// Splits the palette in two, since PLTE holds only r, g, b and alpha goes in tRNS. Indices must
// lie below the number of entries.
bool PngWriter::WriteIndexed(const std::string& path, int width, int height, const std::vector<std::uint8_t>& palette,
                             const std::vector<std::uint8_t>& indices, std::string& error) {
    std::size_t entries = palette.size() / 4;
    std::vector<std::uint8_t> plte, trns;
    for (std::size_t i = 0; i < entries; ++i) {
        plte.insert(plte.end(), palette.begin() + static_cast<long>(i * 4),
                    palette.begin() + static_cast<long>(i * 4 + 3));
        trns.push_back(palette[i * 4 + 3]);
    }
    // tRNS may stop after the last entry that is not opaque.
    while (!trns.empty() && trns.back() == 255) trns.pop_back();
    static const char* const kTypes[] = {"PLTE", "tRNS"};
    std::vector<std::vector<std::uint8_t>> chunks = {plte};
    // Alphas 255, 0, 255, 255 leave two bytes, and entries past the end count as opaque. A fully
    // opaque palette leaves none and gets no chunk.
    if (!trns.empty()) chunks.push_back(trns);
    return Write(path, width, height, 3, chunks, kTypes, indices.data(), 1, error);
}

}  // namespace atlastool
