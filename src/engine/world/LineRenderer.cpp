/*
 * Turns a list of points into quads that follow the line. WorldPoints supplies the points in world
 * space to the length, the bounds and Draw alike. Draw first measures the whole line, since both
 * the gradient and the texture repeat depend on distance from its start, then walks the segments
 * and collects their quads in one mesh, handed to the renderer in a single call.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Past this many repeats a line's texture is stretched instead: a runaway scale must not make
// thousands of quads.
constexpr int kMaxPieces = 2048;

}  // namespace

void LineRenderer::setPositionCount(int count) {
    count = std::max(count, 0);
    // Copied before the resize, so new entries repeat the old last point and add no length until
    // they are moved.
    Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(positions_.size());
    const Affine2D& m = localToWorld();
    for (const Vec3& p : positions_)
        out.push_back(useWorldSpace ? p.xy() : m.Apply(p.xy()));
    return out;
}

float LineRenderer::WorldLength() const {
    const std::vector<Vec2> points = WorldPoints();
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Length();
    return length;
}

Rect LineRenderer::bounds() const {
    const std::vector<Vec2> points = WorldPoints();
    if (points.size() < 2) return {};
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the width is added on every side: a line from (0, 0) to (4, 0) of width 1 covers (-0.5,
    // -0.5) to (4.5, 0.5). The absolute value keeps a negative width from turning the box inside
    // out.
    const float half = std::fabs(widthMultiplier) / 2;
    return Rect::FromMinMax(lo - Vec2{half, half}, hi + Vec2{half, half});
}

void LineRenderer::Draw(const WorldDrawContext& context) const {
    const std::vector<Vec2> points = WorldPoints();
    if (points.size() < 2 || widthMultiplier <= 0) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += (points[i] - points[i - 1]).Length();
    // All points coincide; the divisions by `total` below need a positive length.
    if (total <= 0) return;

    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    float uPerUnit = 0;
    if (texture) {
        uPerUnit =
            std::fabs(textureMode == LineTextureMode::Stretch ? textureScale.x / total
                                                              : textureScale.x / widthMultiplier);
        // The negated comparison also catches NaN, which would pass a plain `>` test.
        if (!(std::fabs(uPerUnit) * total <= kMaxPieces)) uPerUnit = 1 / total;
    }
    Rect texels = texture ? sprite->rect : Rect{};
    const float tw = texture ? float(texture->Width()) : 1,
                th = texture ? float(texture->Height()) : 1;
    auto texU = [&](float f) { return (texels.x + f * texels.width) / tw; };
    const float v0 = texels.y / th, v1 = (texels.y + texels.height) / th;

    const Affine2D& toScreen = context.worldToRenderer;
    mesh_.Clear();
    float along = 0;  // world units from the start to the segment's start
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i];
        const float length = (b - a).Length();
        // A repeated point has no direction to normalise, and skipping it leaves `along` correct.
        if (length <= 0) continue;
        const Vec2 dir = (b - a) / length;
        const Vec2 side = Vec2{-dir.y, dir.x} * (widthMultiplier / 2);
        // Takes distances from the start of the line, not of the segment, so colours run on across
        // corners; f0 and f1 are fractions of the sprite's rectangle.
        auto piece = [&](float s0, float s1, float f0, float f1) {
            const Vec2 p0 = a + dir * (s0 - along), p1 = a + dir * (s1 - along);
            const Color c0 = colorGradient.Evaluate(s0 / total);
            const Color c1 = colorGradient.Evaluate(s1 / total);
            mesh_.AddQuad({toScreen.Apply(p0 + side), c0, {texU(f0), v0}},
                          {toScreen.Apply(p1 + side), c1, {texU(f1), v0}},
                          {toScreen.Apply(p1 - side), c1, {texU(f1), v1}},
                          {toScreen.Apply(p0 - side), c0, {texU(f0), v1}});
        };
        const float s0 = along, s1 = along + length;
        if (!texture || uPerUnit == 0) {
            piece(s0, s1, 0, 1);
        } else {
            // The texture does not wrap by itself: one quad per repeat it crosses.
            float u = s0 * uPerUnit;
            const float uEnd = s1 * uPerUnit;
            while (uEnd - u > 1e-5f) {
                // With 2 repeats per unit, a segment from 0.75 to 1.75 spans u 1.5 to 3.5 and
                // yields pieces 1.5-2, 2-3 and 3-3.5. The small tolerance moves a u just under a
                // whole number into the next cell instead of cutting a sliver.
                const float cell = std::floor(u + 1e-5f);
                const float next = std::min(cell + 1, uEnd);
                piece(u / uPerUnit, next / uPerUnit, std::max(u - cell, 0.f), next - cell);
                u = next;
            }
        }
        along = s1;
    }
    context.renderer.DrawMesh(texture, mesh_);
}

}  // namespace engine
