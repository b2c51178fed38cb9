/*
 * Clips an indexed triangle list to a rectangle and builds new vertex and index lists. Pairs of
 * triangles that form an upright rectangle take a short path that only clamps their corners; other
 * triangles are cut against the four edges in turn and the remaining polygon is split into a fan.
 * Output vertices are written per shape, so separate shapes no longer share any.
 */
#include "engine/render/GeometryClip.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vec2::Lerp(a.uv, b.uv, t)};
}

// One edge of the rectangle: the signed distance of a point inside it (>= 0 inside).
struct Edge {
    int axis;     // 0: x, 1: y
    float limit;  // the edge's coordinate
    float sign;   // +1: keep above the limit, -1: keep below
    float Inside(const Vertex& v) const {
        return sign * ((axis == 0 ? v.position.x : v.position.y) - limit);
    }
};

using Polygon = std::vector<Vertex>;

// Walks the outline once, keeping the vertices inside and adding a point wherever a side crosses
// the edge. The outline's order is kept, and the modulo joins the last vertex to the first.
Polygon ClipPolygon(const Polygon& in, const Edge& edge) {
    Polygon out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const float da = edge.Inside(a), db = edge.Inside(b);
        if (da >= 0) out.push_back(a);
        // One distance is negative and the other is not, so the divisor cannot be zero. With da =
        // 3 and db = -1 the crossing lies at 3 / 4 = 0.75 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    return out;
}

// The vertex at `p` on the plane of triangle (a, b, c): colour and uv are affine across it.
Vertex OnPlane(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 p) {
    const Vec2 e1 = b.position - a.position, e2 = c.position - a.position, d = p - a.position;
    const float det = e1.x * e2.y - e1.y * e2.x;
    // A triangle without area has no plane to solve for, so a's colour and uv stand in and the
    // division is avoided.
    if (det == 0) return {p, a.color, a.uv};
    // s and t say how far p lies along the sides to b and to c. For a (0,0), b (10,0), c (0,10)
    // and p (2,5), det is 100, s is 0.2 and t is 0.5.
    const float s = (d.x * e2.y - d.y * e2.x) / det;
    const float t = (e1.x * d.y - e1.y * d.x) / det;
    const auto mix = [&](Color ca, Color cb, Color cc) {
        return Color{ca.r + s * (cb.r - ca.r) + t * (cc.r - ca.r),
                     ca.g + s * (cb.g - ca.g) + t * (cc.g - ca.g),
                     ca.b + s * (cb.b - ca.b) + t * (cc.b - ca.b),
                     ca.a + s * (cb.a - ca.a) + t * (cc.a - ca.a)};
    };
    return {p, mix(a.color, b.color, c.color), a.uv + (b.uv - a.uv) * s + (c.uv - a.uv) * t};
}

// The four distinct vertices of two triangles that make an axis-aligned rectangle, in order of
// first use; false for any other pair.
bool RectanglePair(const std::vector<Vertex>& vertices, const int* six, std::array<int, 4>& out) {
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const int v = six[i];
        // Vertices are compared by index, not by position, so two triangles that repeat their
        // shared corners as separate vertices fail here at the fifth index.
        if (std::find(out.begin(), out.begin() + count, v) != out.begin() + count) continue;
        if (count == 4) return false;
        out[std::size_t(count++)] = v;
    }
    if (count != 4) return false;
    std::array<float, 4> xs{}, ys{};
    for (std::size_t i = 0; i < 4; ++i) {
        xs[i] = vertices[std::size_t(out[i])].position.x;
        ys[i] = vertices[std::size_t(out[i])].position.y;
    }
    const auto twoValuesTwice = [](std::array<float, 4> v) {
        std::sort(v.begin(), v.end());
        // An upright rectangle has two different x values, each used twice, and likewise for y.
        // The comparison is exact, so a slightly turned one takes the general path.
        return v[0] == v[1] && v[2] == v[3] && v[1] != v[2];
    };
    return twoValuesTwice(xs) && twoValuesTwice(ys);
}

}  // namespace

bool ClipTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const Rect& rect, std::vector<Vertex>& outVertices,
                   std::vector<int>& outIndices) {
    const Vec2 lo = rect.Min(), hi = rect.Max();
    const auto inside = [&](const Vertex& v) {
        return v.position.x >= lo.x && v.position.x <= hi.x && v.position.y >= lo.y &&
               v.position.y <= hi.y;
    };
    // Every vertex is tested, even one no index uses. On this return the output lists are left
    // untouched and the caller goes on with its own.
    if (std::all_of(vertices.begin(), vertices.end(), inside)) return false;

    const std::array<Edge, 4> edges = {Edge{0, lo.x, 1}, Edge{0, hi.x, -1}, Edge{1, lo.y, 1},
                                       Edge{1, hi.y, -1}};
    outVertices.clear();
    outIndices.clear();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        // Rectangles stay rectangles (their corners clamped), so that the backend can still copy
        // them as rectangles.
        std::array<int, 4> corners{};
        if (t + 5 < indices.size() && RectanglePair(vertices, &indices[t], corners)) {
            const Vertex& a = vertices[std::size_t(indices[t])];
            const Vertex& b = vertices[std::size_t(indices[t + 1])];
            const Vertex& c = vertices[std::size_t(indices[t + 2])];
            Vec2 min = a.position, max = a.position;
            for (int v : corners) {
                const Vec2 p = vertices[std::size_t(v)].position;
                min = {std::min(min.x, p.x), std::min(min.y, p.y)};
                max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            }
            // Skips the second triangle; the loop's own step skips the first. The index copy below
            // counts from t - 3 because of this.
            t += 3;
            if (max.x <= lo.x || min.x >= hi.x || max.y <= lo.y || min.y >= hi.y) continue;
            const int first = static_cast<int>(outVertices.size());
            for (int v : corners) {
                const Vec2 p = vertices[std::size_t(v)].position;
                const Vec2 q{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
                // Corners that did not move keep their exact values. A moved one gets new ones
                // from the first triangle's plane: with u running from 0 to 1 over x 0 to 100, a
                // corner clamped to x = 25 gets u = 0.25.
                outVertices.push_back(q == p ? vertices[std::size_t(v)] : OnPlane(a, b, c, q));
            }
            // Repeats the original index pattern on the new vertices, which preserves the winding.
            // With first = 20, indices 7,8,9,7,9,10 become 20,21,22,20,22,23.
            for (std::size_t k = t - 3; k < t + 3; ++k) {
                const int slot =
                    int(std::find(corners.begin(), corners.end(), indices[k]) - corners.begin());
                outIndices.push_back(first + slot);
            }
            continue;
        }
        const Vertex& a = vertices[std::size_t(indices[t])];
        const Vertex& b = vertices[std::size_t(indices[t + 1])];
        const Vertex& c = vertices[std::size_t(indices[t + 2])];
        const float minX = std::min({a.position.x, b.position.x, c.position.x});
        const float maxX = std::max({a.position.x, b.position.x, c.position.x});
        const float minY = std::min({a.position.y, b.position.y, c.position.y});
        const float maxY = std::max({a.position.y, b.position.y, c.position.y});
        if (maxX < lo.x || minX > hi.x || maxY < lo.y || minY > hi.y) continue;
        Polygon polygon = {a, b, c};
        if (!(inside(a) && inside(b) && inside(c))) {
            for (const Edge& edge : edges) {
                polygon = ClipPolygon(polygon, edge);
                // Fewer than three vertices enclose nothing, so the remaining edges are skipped
                // and the triangle is dropped below.
                if (polygon.size() < 3) break;
            }
        }
        if (polygon.size() < 3) continue;
        const int first = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // The clipped polygon is convex, so a fan from its first vertex covers it: five vertices
        // give (0,1,2), (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            outIndices.push_back(first);
            outIndices.push_back(first + i);
            outIndices.push_back(first + i + 1);
        }
    }
    return true;
}

}  // namespace engine
