#pragma once
// Reduces an RGBA image to a palette of at most 256 RGBA colours, one index a pixel, for pages
// that are mostly flat cartoon colour. No dithering (it would speckle flat fills): median cut over
// the image's distinct colours, weighted by how often each occurs, then a few rounds of k-means.
// Colour differences count less the more transparent the pixel is (half-transparent outlines need
// less precision than solid fills), but never not at all: the colour under a transparent pixel is
// what smooth sampling blends in at an outline.
#include <cstdint>
#include <vector>

namespace atlastool {

class PaletteQuantizer {
public:
    struct Result {
        std::vector<std::uint8_t> palette;  // entries of r, g, b, a
        std::vector<std::uint8_t> indices;  // one a pixel
    };

    // An image with no more than maxColours distinct colours keeps them exactly.
    static Result Quantize(const std::vector<std::uint8_t>& rgba, int maxColours = 256);

    // How far two RGBA images of one size lie apart, as they show once blended: each colour channel
    // times its alpha, and the alpha. psnr is 99 for equal images.
    struct Difference {
        double maxChannel = 0;
        double meanChannel = 0;
        double psnr = 99;
    };
    static Difference Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

    // Banding: the share of a picture's gradient colours a copy has lost. Gradient pixels are the
    // opaque ones whose pixels kGradeReach away on each side are opaque too and differ from them by
    // 1..kGradeStep levels in some channel and by no more in any. A palette that merges a smooth
    // gradient's many close colours into a few steps shows rings or stripes, however small each
    // step. 0 when under one pixel in fifty is such a pixel.
    static constexpr int kGradeReach = 3;
    static constexpr int kGradeStep = 8;
    static double GradientLoss(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& other,
                               int width);

    // A fill's change of colour: the largest channel difference over the pixels of the opaque
    // colours that cover an area of a picture (at least kFillPixels pixels).
    // A small patch of its own colour (a far castle's roofs) merged into a neighbouring entry
    // changes hue, which a frame's PSNR hardly sees.
    static constexpr std::size_t kFillPixels = 24;
    static int FillShift(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& other);

    // Whether a palette copy of a picture would show: overall (PSNR under kMinPsnr), as banding in
    // its gradients (GradientLoss over kMaxGradientLoss) or as a fill of another colour (FillShift
    // over kMaxFillShift levels).
    static constexpr double kMinPsnr = 35;
    static constexpr double kMaxGradientLoss = 0.5;
    static constexpr int kMaxFillShift = 16;
    static bool Shows(const std::vector<std::uint8_t>& source, const std::vector<std::uint8_t>& palette, int width);

    // The palette image back as RGBA.
    static std::vector<std::uint8_t> Expand(const Result& image);
};

}  // namespace atlastool
