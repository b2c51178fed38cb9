/*
 * Builds the triangles that draw a sprite on a quad: whole, nine-sliced or partly filled. Shapes
 * are described in fractions s and t of the quad, with t growing downwards, and UvMap turns
 * fractions of the sprite's rect into texture coordinates. For fills, FillPolygon returns an
 * outline in those fractions and FanMesh cuts it into triangles. Radial fills first become a
 * Sector, worked out with y up so that angles run counter-clockwise, and SectorFan flips the
 * result back.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

// Texture coordinates (0..1) of the sprite's rect at fraction (s, t).
struct UvMap {
    Vec2 origin, size;

    explicit UvMap(const Sprite& sprite) {
        // The fallback to 1 avoids dividing by zero for a missing or zero-sized texture.
        const float w = sprite.texture ? float(std::max(sprite.texture->Width(), 1)) : 1.f;
        const float h = sprite.texture ? float(std::max(sprite.texture->Height(), 1)) : 1.f;
        origin = {sprite.rect.x / w, sprite.rect.y / h};
        size = {sprite.rect.width / w, sprite.rect.height / h};
    }
    Vec2 At(float s, float t) const { return {origin.x + size.x * s, origin.y + size.y * t}; }
};

// A radial wipe: the part of the unit square (y up here) seen from `centre` between two angles.
struct Sector {
    Vec2 centre;
    float from, to;  // degrees, counter-clockwise, from < to
};

// Where a ray from `c` along `angle` leaves the unit square.
Vec2 ExitPoint(Vec2 c, float angle) {
    const Vec2 d{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
    // 2 is longer than any way out, as the square's diagonal is about 1.41. The nearer side wins:
    // from (0.5, 0.5) at 0 degrees, y is skipped and t = 0.5 gives (1, 0.5).
    float t = 2.f;
    if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? 1.f : 0.f) - c.x) / d.x);
    if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? 1.f : 0.f) - c.y) / d.y);
    t = std::max(t, 0.f);
    return {std::clamp(c.x + d.x * t, 0.f, 1.f), std::clamp(c.y + d.y * t, 0.f, 1.f)};
}

// Lists the centre, the first ray's exit, the square's corners within the sector in order of
// angle, then the last ray's exit. Without the corners the outline would cut straight across them:
// 0 to 90 degrees from (0, 0) needs (1, 1) between (1, 0) and (0, 1).
std::vector<Vec2> SectorFan(const Sector& sector) {
    std::vector<Vec2> up{sector.centre, ExitPoint(sector.centre, sector.from)};
    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> inside;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d = corner - sector.centre;
        // A corner that coincides with the centre has no direction to measure.
        if (d.Length() < 1e-5f) continue;
        float a = std::atan2(d.y, d.x) / kDegrees;
        // Brings the angle into the turn that starts at from, so it can be compared with to: with
        // from at -90, a corner at -135 becomes 225.
        while (a < sector.from)
            a += 360.f;
        while (a >= sector.from + 360.f)
            a -= 360.f;
        // The margin leaves out corners that an exit point already lands on, which would only add
        // triangles without area.
        if (a > sector.from + 1e-3f && a < sector.to - 1e-3f) inside.push_back({a, corner});
    }
    std::sort(inside.begin(), inside.end(),
              [](const Corner& l, const Corner& r) { return l.angle < r.angle; });
    for (const Corner& c : inside)
        up.push_back(c.point);
    up.push_back(ExitPoint(sector.centre, sector.to));
    // Back to s/t with t downwards.
    for (Vec2& p : up)
        p.y = 1.f - p.y;
    return up;
}

Sector RadialSector(const FillSettings& fill, float amount) {
    const int origin = std::clamp(fill.origin, 0, 3);
    if (fill.method == FillMethod::Radial360) {
        static constexpr float kStart[] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
        const float sweep = 360.f * amount;
        const float a = kStart[origin];
        return fill.clockwise ? Sector{{0.5f, 0.5f}, a - sweep, a}
                              : Sector{{0.5f, 0.5f}, a, a + sweep};
    }
    Sector range;
    if (fill.method == FillMethod::Radial90) {
        static constexpr Sector kCorners[] = {
            {{0, 0}, 0, 90}, {{0, 1}, -90, 0}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
        range = kCorners[origin];
    } else {
        static constexpr Sector kEdges[] = {
            {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
        range = kEdges[origin];
    }
    const float sweep = (range.to - range.from) * amount;
    // Either way from stays below to, as SectorFan needs: half of 0 to 180 is 90 to 180 clockwise,
    // else 0 to 90.
    if (fill.clockwise) return {range.centre, range.to - sweep, range.to};
    return {range.centre, range.from, range.from + sweep};
}

Mesh FanMesh(const std::vector<Vec2>& fan, const Quad& quad, const UvMap& uv, Color tint) {
    Mesh mesh;
    if (fan.size() < 3) return mesh;
    for (Vec2 p : fan)
        mesh.vertices.push_back({quad.At(p.x, p.y), tint, uv.At(p.x, p.y)});
    // Past 180 degrees the outline can be concave, but it is all in view of the centre, vertex 0,
    // so a fan from there covers it. 5 points give 3 triangles.
    for (int i = 1; i + 1 < int(fan.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

}  // namespace

std::vector<Vec2> FillPolygon(const FillSettings& fill) {
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    // Written as a negation so that NaN, which clamp lets through, also yields no polygon.
    if (!(amount > 0)) return {};
    switch (fill.method) {
        case FillMethod::Horizontal: {
            const bool fromLeft = fill.origin != int(OriginHorizontal::Right);
            const float s0 = fromLeft ? 0 : 1 - amount, s1 = fromLeft ? amount : 1;
            return {{s0, 0}, {s1, 0}, {s1, 1}, {s0, 1}};
        }
        case FillMethod::Vertical: {
            const bool fromBottom = fill.origin != int(OriginVertical::Top);
            // Filling from the bottom keeps the high end of t: amount 0.25 gives 0.75 to 1.
            const float t0 = fromBottom ? 1 - amount : 0, t1 = fromBottom ? 1 : amount;
            return {{0, t0}, {1, t0}, {1, t1}, {0, t1}};
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            return SectorFan(RadialSector(fill, amount));
    }
    return {};
}

Mesh SpriteQuadMesh(const Sprite& sprite, const Quad& quad, Color tint, Flip flip) {
    const UvMap uv(sprite);
    // Flipping swaps texture coordinates only, so the corners keep their positions and winding.
    const float s0 = flip.x ? 1.f : 0.f, s1 = 1.f - s0;
    const float t0 = flip.y ? 1.f : 0.f, t1 = 1.f - t0;
    Mesh mesh;
    mesh.AddQuad({quad.corners[0], tint, uv.At(s0, t0)}, {quad.corners[1], tint, uv.At(s1, t0)},
                 {quad.corners[2], tint, uv.At(s1, t1)}, {quad.corners[3], tint, uv.At(s0, t1)});
    return mesh;
}

Mesh SlicedSpriteMesh(const Sprite& sprite, const Quad& quad, Color tint,
                      const SliceOptions& options) {
    if (!sprite.HasBorder()) return SpriteQuadMesh(sprite, quad, tint);
    const float w = quad.Width(), h = quad.Height();
    if (w <= 0 || h <= 0 || sprite.rect.width <= 0 || sprite.rect.height <= 0) return {};

    const SpriteBorder drawn = sprite.LogicalBorder() * std::max(options.bordersScale, 0.f);
    float left = drawn.left, right = drawn.right, top = drawn.top, bottom = drawn.bottom;
    // Borders too wide for the quad shrink in proportion: 20 and 20 on a width of 30 become 15 and
    // 15, which leaves an empty middle column for the loop to skip.
    if (left + right > w) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > h) {
        const float k = h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // Grid lines across the quad (s, t) and across the sprite's rect (u, v), both 0..1.
    const SpriteBorder& b = sprite.border;
    const std::array<float, 4> s{0, left / w, 1 - right / w, 1};
    const std::array<float, 4> t{0, top / h, 1 - bottom / h, 1};
    // These use the border in texels, not the drawn size, so a corner shows the same part of the
    // picture however large it is drawn: 12 texels of 48 give 0.25.
    const std::array<float, 4> u{0, b.left / sprite.rect.width, 1 - b.right / sprite.rect.width, 1};
    const std::array<float, 4> v{0, b.top / sprite.rect.height, 1 - b.bottom / sprite.rect.height,
                                 1};
    const UvMap uv(sprite);
    Mesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !options.fillCenter) continue;
            if (s[col + 1] <= s[col] || t[row + 1] <= t[row]) continue;
            auto corner = [&](int c, int r) {
                return Vertex{quad.At(s[c], t[r]), tint, uv.At(u[c], v[r])};
            };
            mesh.AddQuad(corner(col, row), corner(col + 1, row), corner(col + 1, row + 1),
                         corner(col, row + 1));
        }
    }
    return mesh;
}

Mesh FilledSpriteMesh(const Sprite& sprite, const Quad& quad, const FillSettings& fill,
                      Color tint) {
    // Positions and texture coordinates share the same fractions, so a partial fill uncovers the
    // picture instead of squeezing it. The sprite's border plays no part here.
    return FanMesh(FillPolygon(fill), quad, UvMap(sprite), tint);
}

}  // namespace engine
