#pragma once
// A line through a list of points: the move line from a dragon to its new square, the lightning
// bolt, the aim line of archers and chemists. Its width runs from startWidth to endWidth (or along
// a width curve) and its colour along a gradient, both over its length.
#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/FloatCurve.h"
#include "engine/Gradient.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Vec3.h"

namespace engine {

class LineRenderer : public Copyable<LineRenderer, Renderer> {
public:
    // Points are world positions; when false they are in the object's own space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // When it has keys, the width along the line is this curve times widthMultiplier instead.
    FloatCurve widthCurve;
    float widthMultiplier = 1;
    Gradient colorGradient;
    Material material;

    std::size_t PositionCount() const { return positions.size(); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(std::size_t count);
    // An index past the end is logged and ignored.
    void SetPosition(std::size_t index, Vec3 position);
    Vec3 GetPosition(std::size_t index) const;
    void SetPositions(std::vector<Vec3> points);
    const std::vector<Vec3>& Positions() const { return positions; }

    // Colours at both ends: setting one keeps the other and makes the gradient a blend of the two.
    void SetColors(Color start, Color end);
    void SetStartColor(Color c) { SetColors(c, EndColor()); }
    void SetEndColor(Color c) { SetColors(StartColor(), c); }
    Color StartColor() const { return colorGradient.Evaluate(0); }
    Color EndColor() const { return colorGradient.Evaluate(1); }

    // The width at a fraction 0..1 of the line's length.
    float WidthAt(float t) const;

    void AppendDraw(DrawList& list, const RenderContext& context) const override;

private:
    std::vector<Vec3> positions;
};

}  // namespace engine
