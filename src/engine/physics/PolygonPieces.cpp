/*
 * Cleans an outline and cuts it into convex polygons. ConvexPieces first merges close corners and
 * turns the outline counter-clockwise, which the ear test relies on, then returns it whole or
 * clips triangles off until three corners are left.
 */
#include "engine/physics/PolygonPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Expects a counter-clockwise triangle; points on an edge count as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points, int maxVertices, float weld) {
    std::vector<Vec2> kept;
    for (Vec2 p : points) {
        if (kept.empty() || (p - kept.back()).Length() >= weld) kept.push_back(p);
    }
    // Drops closing corners that repeat the first one.
    while (kept.size() > 1 && (kept.front() - kept.back()).Length() < weld)
        kept.pop_back();
    const float minArea = weld * weld;
    if (kept.size() < 3) return {};
    const float area = SignedArea(kept);
    if (std::fabs(area) < minArea) return {};
    if (area < 0) std::reverse(kept.begin(), kept.end());

    const size_t n = kept.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        convex = Cross(kept[i], kept[(i + 1) % n], kept[(i + 2) % n]) >= -minArea;
    if (convex && static_cast<int>(n) <= maxVertices) return {kept};

    // Ear clipping of the counter-clockwise outline.
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> ring = kept;
    // Bounds the loop for outlines where no ear is found, such as self-crossing ones: 5 corners
    // allow 28 turns.
    size_t guard = ring.size() * ring.size() + 3;
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const size_t m = ring.size();
        const Vec2 a = ring[(i + m - 1) % m], b = ring[i % m], c = ring[(i + 1) % m];
        bool ear = Cross(a, b, c) > 0;
        for (size_t j = 0; ear && j < m; ++j) {
            const Vec2 p = ring[j];
            // Compared by value, so a corner that touches the triangle's own does not block the
            // ear.
            if (p == a || p == b || p == c) continue;
            ear = !Inside(p, a, b, c);
        }
        if (ear) {
            // A flat ear is still removed from the ring, just not returned.
            if (std::fabs(Cross(a, b, c)) / 2 >= minArea) pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
        } else {
            ++i;
        }
        i %= ring.size();
    }
    if (ring.size() == 3 && std::fabs(Cross(ring[0], ring[1], ring[2])) / 2 >= minArea)
        pieces.push_back(ring);
    return pieces;
}

}  // namespace engine
