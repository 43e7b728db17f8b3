/*
 * Turns a list of points into a flat ribbon of triangles. Drawing takes the points to world space,
 * measures the running length and places stations at the points and at the gradient's key times;
 * each pair of neighbouring stations becomes a quad. Width and colour are looked up by the
 * fraction of the whole length, so moving one point can shift them along the entire line.
 */
#include "engine/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace engine {

namespace {

// Joins sharper than this keep the miter from shooting out: it is limited to this many half widths.
constexpr float kMaxMiter = 2.0f;

// A point along the line where geometry is cut: the line's own points and the gradient's key times.
struct Station {
    Vec2 position;
    float t = 0;
    Vec2 offset;  // from the centre to the left edge, half the width long (or longer at a miter)
};

// The direction turned a quarter counter-clockwise: a piece going right, (1, 0), gives (0, 1). The
// points must differ, or there is no direction to turn.
Vec2 LeftNormal(Vec2 from, Vec2 to) {
    Vec2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

}  // namespace

void LineRenderer::SetPositionCount(std::size_t count) {
    Vec3 fill = positions.empty() ? Vec3{} : positions.back();
    positions.resize(count, fill);
}

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
    if (index >= positions.size()) {
        Log::Error("line of '" + Name() + "': point " + std::to_string(index) + " set, but it has only " +
                   std::to_string(positions.size()) + " points");
        return;
    }
    positions[index] = position;
}

Vec3 LineRenderer::GetPosition(std::size_t index) const {
    return index < positions.size() ? positions[index] : Vec3{};
}

void LineRenderer::SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

// Between builds a whole new gradient, so the blend mode has to be carried over by hand.
void LineRenderer::SetColors(Color start, Color end) {
    Gradient::Mode mode = colorGradient.GetMode();
    colorGradient = Gradient::Between(start, end);
    colorGradient.SetMode(mode);
}

float LineRenderer::WidthAt(float t) const {
    if (!widthCurve.Empty()) return widthCurve.Evaluate(t) * widthMultiplier;
    return Mathf::Lerp(startWidth, endWidth, t);
}

void LineRenderer::AppendDraw(DrawList& list, const RenderContext& context) const {
    // The points in world space, without repeats (a zero-length piece has no direction).
    Affine2D world = transform().WorldMatrix();
    std::vector<Vec2> pts;
    float zSum = 0;
    for (const Vec3& p : positions) {
        Vec3 w = useWorldSpace ? p : world.Apply(p);
        zSum += w.z;
        // Only neighbours are compared, and only in x and y: a line may return to an earlier
        // point, and a point that differs just in z still counts towards the depth.
        if (pts.empty() || !(pts.back() == w.XY())) pts.push_back(w.XY());
    }
    if (pts.size() < 2) return;
    std::vector<float> along(pts.size(), 0);
    // Running length up to each point: (0,0), (3,0), (3,1) give 0, 3, 4, so the middle point sits
    // at t = 0.75.
    for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    float total = along.back();
    // Written as a negation so that NaN is refused too; total is a divisor below.
    if (!(total > 0) || !std::isfinite(total)) return;

    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (Vec2 p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    float pad = std::max(std::abs(startWidth), std::abs(endWidth)) * widthMultiplier + 1.0f;
    if (context.cull && !Rect(minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad).Overlaps(context.worldView)) {
        return;
    }

    std::vector<float> keyTimes = colorGradient.KeyTimes();
    std::vector<Station> stations;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        float t = along[i] / total;
        Vec2 normal;
        float miter = 1;
        if (i == 0) {
            normal = LeftNormal(pts[0], pts[1]);
        } else if (i + 1 == pts.size()) {
            normal = LeftNormal(pts[i - 1], pts[i]);
        } else {
            Vec2 a = LeftNormal(pts[i - 1], pts[i]);
            Vec2 b = LeftNormal(pts[i], pts[i + 1]);
            normal = (a + b).Normalized();
            if (normal.SqrLength() == 0) normal = a;  // the line doubles back on itself
            float cosHalf = Vec2::Dot(normal, a);
            // cosHalf is the cosine of half the turn, and dividing by it keeps both pieces at full
            // width through the corner. A 90 degree turn gives 0.707 and a miter of 1.41; turns
            // beyond 120 degrees fall below 0.5 and are held at 2.
            miter = cosHalf > 1.0f / kMaxMiter ? 1.0f / cosHalf : kMaxMiter;
        }
        stations.push_back({pts[i], t, normal * (WidthAt(t) * 0.5f * miter)});
        if (i + 1 == pts.size()) break;
        // Cut the piece where the gradient has keys, so blends and steps land where they belong.
        float tNext = along[i + 1] / total;
        Vec2 pieceNormal = LeftNormal(pts[i], pts[i + 1]);
        for (float k : keyTimes) {
            // Keys at or outside the ends are skipped, as the points themselves already are
            // stations.
            if (k <= t || k >= tNext) continue;
            float u = (k - t) / (tNext - t);
            stations.push_back({pts[i] + (pts[i + 1] - pts[i]) * u, k, pieceNormal * (WidthAt(k) * 0.5f)});
        }
    }

    bool fixed = colorGradient.GetMode() == Gradient::Mode::Fixed;
    std::vector<DrawVertex> tris;
    tris.reserve((stations.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station& a = stations[i];
        const Station& b = stations[i + 1];
        Color ca = colorGradient.Evaluate(a.t) * material.color;
        Color cb = colorGradient.Evaluate(b.t) * material.color;
        // A fixed gradient must not blend across a quad, so both ends take the colour at its
        // middle: stations at 0.4 and 0.6 are sampled at 0.5. This relies on the cuts above, which
        // leave no key inside a quad.
        if (fixed) ca = cb = colorGradient.Evaluate((a.t + b.t) * 0.5f) * material.color;
        std::uint32_t ra = ca.ToRgba8();
        std::uint32_t rb = cb.ToRgba8();
        Vec2 al = a.position + a.offset, ar = a.position - a.offset;
        Vec2 bl = b.position + b.offset, br = b.position - b.offset;
        DrawVertex v0{ar.x, ar.y, 0, 1, ra}, v1{br.x, br.y, 1, 1, rb}, v2{bl.x, bl.y, 1, 0, rb}, v3{al.x, al.y, 0, 0, ra};
        tris.insert(tris.end(), {v0, v1, v2, v0, v2, v3});
    }
    // Dividing by all positions, repeats included, matches how zSum was gathered.
    DrawItem keys = Keys(zSum / static_cast<float>(positions.size()));
    keys.material = material.Params();
    list.AddTriangles(keys, tris);
}

}  // namespace engine
