/*
 * Counts an image's distinct colours, picks a palette for them and hands back one palette index a
 * pixel, then measures how far such a copy strays from its source. Quantize works on distinct
 * colours rather than pixels: MedianCut gives the first centres, Nearest assigns colours to them,
 * and the answer is looked up again for each pixel. The choosing happens in a four-number space
 * entered through ToSpace and left through FromSpace. Shows judges two RGBA images, so a Result
 * has to go through Expand first. Nothing is kept between calls.
 */
#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace atlastool {

namespace {

using Point = std::array<double, 4>;

// Colour channels scaled by how opaque the pixel is (a quarter weight when wholly transparent).
double ColourWeight(double alpha) { return (alpha + 85.0) / 340.0; }

// Red sits in the low byte, the order in which Quantize packs pixels. A red of 200 becomes 200
// when opaque but 50 at alpha 0, so differences under clear pixels shrink to a quarter yet still
// count.
Point ToSpace(std::uint32_t c) {
    double r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff, a = c >> 24;
    double w = ColourWeight(a);
    return {r * w, g * w, b * w, a};
}

// Undoes ToSpace. The weight comes from the rounded alpha because that is the alpha stored with
// the colour; it is at least 0.25, so the divisions are never by zero. A red of 50 at alpha 0
// returns as 200.
std::uint32_t FromSpace(const Point& p) {
    double a = std::clamp(p[3], 0.0, 255.0);
    double w = ColourWeight(std::round(a));
    auto channel = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return channel(p[0] / w) | channel(p[1] / w) << 8 | channel(p[2] / w) << 16 | channel(a) << 24;
}

// The squared distance: callers only compare results, so no root is taken.
double Distance(const Point& a, const Point& b) {
    double d = 0;
    for (int k = 0; k < 4; ++k)
        d += (a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]) *
             (a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]);
    return d;
}

// One distinct colour of the image: its place in the weighted space, how many pixels use it, and
// its exact packed value, which Quantize needs to look it up again after MedianCut has reordered
// the list.
struct Colour {
    Point at;
    double count;
    std::uint32_t value;
};

// A run of neighbouring entries in the colour list. The boxes together cover the list without
// overlapping, so sorting inside one box leaves the others intact.
struct Box {
    std::size_t begin, end;  // into the colours
    double score = 0;        // squared spread × weight: the box that most needs splitting
    int axis = 0;
};

// Finds the channel in which the box's colours spread widest, which is where MedianCut will cut,
// and scores the box. Equal spans go to the earlier channel.
void Measure(const std::vector<Colour>& colours, Box& box) {
    Point lo, hi;
    lo.fill(1e9);
    hi.fill(-1e9);
    double weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], colours[i].at[k]);
            hi[k] = std::max(hi[k], colours[i].at[k]);
        }
        weight += colours[i].count;
    }
    double widest = -1;
    for (int k = 0; k < 4; ++k) {
        double span = hi[static_cast<std::size_t>(k)] - lo[static_cast<std::size_t>(k)];
        if (span > widest) {
            widest = span;
            box.axis = k;
        }
    }
    // The root damps the pull of large areas: a span of 10 over 100 pixels scores 1000, a span of
    // 20 over 4 pixels 800. A box of one colour can't be split, and -1 keeps it below any box that
    // can.
    box.score = box.end - box.begin < 2 ? -1 : widest * widest * std::sqrt(weight);
}

// Splits the highest-scoring box until there are count boxes, then returns each box's mean colour.
// It reorders colours, so positions noted before the call no longer hold. The list must not be
// empty, or the mean would divide by zero.
std::vector<Point> MedianCut(std::vector<Colour>& colours, std::size_t count) {
    std::vector<Box> boxes{{0, colours.size()}};
    Measure(colours, boxes[0]);
    while (boxes.size() < count) {
        auto it =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.score < b.score; });
        // The best score is negative only when every box is down to one colour, so fewer than
        // count centres may come back.
        if (it->score < 0) break;
        Box box = *it;
        auto axis = static_cast<std::size_t>(box.axis);
        std::sort(colours.begin() + static_cast<long>(box.begin), colours.begin() + static_cast<long>(box.end),
                  [axis](const Colour& a, const Colour& b) { return a.at[axis] < b.at[axis]; });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
        double run = 0;
        std::size_t cut = box.begin + 1;
        // Cuts after the colour that brings the running pixel count to half. Stopping one short of
        // the end keeps the right half non-empty: counts 1, 1, 6 never reach 4 within the loop, so
        // the cut falls before the 6.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            run += colours[i].count;
            cut = i + 1;
            if (run >= total / 2) break;
        }
        Box left{box.begin, cut}, right{cut, box.end};
        Measure(colours, left);
        Measure(colours, right);
        *it = left;
        // This may move the vector's storage and invalidate the iterator, so the left half has to
        // be stored through it first.
        boxes.push_back(right);
    }
    std::vector<Point> centres;
    for (const Box& box : boxes) {
        Point sum{};
        double weight = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (std::size_t k = 0; k < 4; ++k) sum[k] += colours[i].at[k] * colours[i].count;
            weight += colours[i].count;
        }
        for (double& v : sum) v /= weight;
        centres.push_back(sum);
    }
    return centres;
}

// Needs at least one centre. On a tie the lowest index wins, which keeps the assignment
// repeatable.
std::size_t Nearest(const std::vector<Point>& centres, const Point& p) {
    std::size_t best = 0;
    double bestDistance = Distance(centres[0], p);
    for (std::size_t i = 1; i < centres.size(); ++i) {
        double d = Distance(centres[i], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

// Takes four bytes a pixel. An empty image gives an empty palette and no indices.
PaletteQuantizer::Result PaletteQuantizer::Quantize(const std::vector<std::uint8_t>& rgba, int maxColours) {
    std::size_t pixels = rgba.size() / 4;
    std::vector<std::uint32_t> packed(pixels);
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        packed[i] = p[0] | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
                    static_cast<std::uint32_t>(p[3]) << 24;
        ++counts[packed[i]];
    }
    // Indices are stored in one byte, so the limit may not pass 256 whatever the caller asks for.
    auto limit = static_cast<std::size_t>(std::clamp(maxColours, 1, 256));
    std::vector<std::uint32_t> distinct;
    for (const auto& [colour, n] : counts) distinct.push_back(colour);
    // The map's iteration order is unspecified; sorting makes the palette order, and the input to
    // MedianCut, depend on the image alone.
    std::sort(distinct.begin(), distinct.end());

    std::unordered_map<std::uint32_t, std::uint8_t> index;
    std::vector<std::uint32_t> palette;
    if (distinct.size() <= limit) {
        palette = distinct;
        for (std::size_t i = 0; i < palette.size(); ++i) index[palette[i]] = static_cast<std::uint8_t>(i);
    } else {
        std::vector<Colour> colours;
        for (std::uint32_t c : distinct) colours.push_back({ToSpace(c), static_cast<double>(counts[c]), c});
        std::vector<Point> centres = MedianCut(colours, limit);
        constexpr int kRounds = 6;
        std::vector<std::size_t> owner(colours.size());
        // Six rounds move the centres, and a seventh pass only assigns, so that owner matches the
        // centres as they finally stand.
        for (int round = 0; round <= kRounds; ++round) {
            for (std::size_t i = 0; i < colours.size(); ++i) owner[i] = Nearest(centres, colours[i].at);
            if (round == kRounds) break;
            std::vector<Point> sums(centres.size(), Point{});
            std::vector<double> weights(centres.size(), 0);
            for (std::size_t i = 0; i < colours.size(); ++i) {
                for (std::size_t k = 0; k < 4; ++k) sums[owner[i]][k] += colours[i].at[k] * colours[i].count;
                weights[owner[i]] += colours[i].count;
            }
            for (std::size_t c = 0; c < centres.size(); ++c) {
                // A centre that lost its colours stays where it is; averaging would divide by
                // zero.
                if (weights[c] <= 0) continue;
                for (std::size_t k = 0; k < 4; ++k) centres[c][k] = sums[c][k] / weights[c];
            }
        }
        // A colour used by many pixels (a fill, the clear background) keeps its exact value when
        // it alone owns most of its entry.
        std::vector<double> heaviest(centres.size(), 0), total(centres.size(), 0);
        std::vector<std::uint32_t> heaviestColour(centres.size(), 0);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            total[owner[i]] += colours[i].count;
            if (colours[i].count > heaviest[owner[i]]) {
                heaviest[owner[i]] = colours[i].count;
                heaviestColour[owner[i]] = colours[i].value;
            }
        }
        for (std::size_t c = 0; c < centres.size(); ++c) {
            // An entry of 100 pixels takes over a colour's exact value if that colour has 51 of
            // them, but not at 50. An entry without colours compares 0 with 0 and takes its
            // centre.
            palette.push_back(heaviest[c] * 2 > total[c] ? heaviestColour[c] : FromSpace(centres[c]));
        }
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // Keyed by the source colour, not the palette's value, since the two may differ and
            // the pixels are looked up by what they were.
            index[colours[i].value] = static_cast<std::uint8_t>(owner[i]);
        }
    }

    Result result;
    for (std::uint32_t c : palette) {
        for (int shift = 0; shift < 32; shift += 8) result.palette.push_back(static_cast<std::uint8_t>(c >> shift));
    }
    result.indices.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) result.indices[i] = index.at(packed[i]);
    return result;
}

// Compares only the pixels both images have. With none in common the defaults stand, which read as
// equal.
PaletteQuantizer::Difference PaletteQuantizer::Compare(const std::vector<std::uint8_t>& a,
                                                       const std::vector<std::uint8_t>& b) {
    Difference d;
    std::size_t n = std::min(a.size(), b.size()) / 4;
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &a[i * 4];
        const std::uint8_t* q = &b[i * 4];
        for (std::size_t k = 0; k < 4; ++k) {
            // What shows once blended: colour times its alpha; alpha itself.
            double x = k == 3 ? p[3] : p[k] * p[3] / 255.0;
            double y = k == 3 ? q[3] : q[k] * q[3] / 255.0;
            double e = std::abs(x - y);
            d.maxChannel = std::max(d.maxChannel, e);
            sum += e;
            squares += e * e;
        }
    }
    if (n > 0) {
        d.meanChannel = sum / static_cast<double>(n * 4);
        double mse = squares / static_cast<double>(n * 4);
        // Equal images would divide by zero, hence the fixed 99. A mean squared error of 1 gives
        // about 48; the limit of 35 in Shows is reached at about 20.6, or some 4.5 levels.
        d.psnr = mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
    }
    return d;
}

// Counts the distinct colours of both images over the same pixels, which are chosen by looking at
// source alone. The other image must be at least as large as source, since it is read at the same
// offsets.
double PaletteQuantizer::GradientLoss(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& other,
                                      int width) {
    if (width <= 0) return 0;
    int height = static_cast<int>(source.size() / 4 / static_cast<std::size_t>(width));
    auto offset = [&](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    };
    auto colour = [](const std::vector<std::uint8_t>& img, std::size_t i) {
        return img[i] | static_cast<std::uint32_t>(img[i + 1]) << 8 | static_cast<std::uint32_t>(img[i + 2]) << 16;
    };
    std::unordered_map<std::uint32_t, char> sourceLevels, otherLevels;
    std::size_t graded = 0;
    constexpr int r = kGradeReach;
    const int dx[] = {r, -r, 0, 0}, dy[] = {0, 0, r, -r};
    // The margin keeps all four neighbours inside the picture, so one narrower or lower than 7
    // pixels has no gradient pixels and yields 0.
    for (int y = r; y + r < height; ++y) {
        for (int x = r; x + r < width; ++x) {
            std::size_t i = offset(x, y);
            if (source[i + 3] != 255) continue;
            bool smooth = true, sloped = false;
            for (int n = 0; n < 4 && smooth; ++n) {
                std::size_t j = offset(x + dx[n], y + dy[n]);
                if (source[j + 3] != 255) smooth = false;
                for (std::size_t k = 0; k < 3; ++k) {
                    int d = std::abs(source[i + k] - source[j + k]);
                    if (d > kGradeStep) smooth = false;
                    if (d > 0) sloped = true;
                }
            }
            // Flat areas are smooth but not sloped; counting them would let plain fills pass for
            // gradients.
            if (!smooth || !sloped) continue;
            sourceLevels[colour(source, i)] = 1;
            otherLevels[colour(other, i)] = 1;
            ++graded;
        }
    }
    // A picture of 10000 pixels needs 200 gradient pixels, and at least 4 different colours among
    // them, before a loss is reported.
    if (graded * 50 < source.size() / 4 || sourceLevels.size() < 4) return 0;
    // With 40 source colours reduced to 10 the loss is 0.75. A copy with more colours than its
    // source is held at 0.
    return 1.0 - std::min(1.0, static_cast<double>(otherLevels.size()) / static_cast<double>(sourceLevels.size()));
}

// Pixels of one colour are counted across the whole picture, whether or not they touch. The other
// image must be at least as large as source.
int PaletteQuantizer::FillShift(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& other) {
    std::size_t pixels = source.size() / 4;
    std::unordered_map<std::uint32_t, std::pair<std::size_t, int>> fills;  // pixels, largest difference
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &source[i * 4];
        if (p[3] != 255) continue;
        const std::uint8_t* q = &other[i * 4];
        int d = 0;
        for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(p[k] - q[k]));
        auto& fill = fills[p[0] | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16];
        ++fill.first;
        fill.second = std::max(fill.second, d);
    }
    int worst = 0;
    // A colour on 24 pixels that moved by 20 levels yields 20; on 23 pixels it is passed over.
    for (const auto& [colour, fill] : fills) {
        if (fill.first >= kFillPixels) worst = std::max(worst, fill.second);
    }
    return worst;
}

// The palette argument is the copy expanded to RGBA, not a list of entries. One failed test is
// enough, and the later ones are then not run.
bool PaletteQuantizer::Shows(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& palette,
                             int width) {
    return Compare(source, palette).psnr < kMinPsnr || GradientLoss(source, palette, width) > kMaxGradientLoss ||
           FillShift(source, palette) > kMaxFillShift;
}

// Each index must be below the number of palette entries, which holds for what Quantize returns.
std::vector<std::uint8_t> PaletteQuantizer::Expand(const Result& image) {
    std::vector<std::uint8_t> rgba(image.indices.size() * 4);
    for (std::size_t i = 0; i < image.indices.size(); ++i) {
        std::copy_n(&image.palette[static_cast<std::size_t>(image.indices[i]) * 4], 4, &rgba[i * 4]);
    }
    return rgba;
}

}  // namespace atlastool
