#pragma once
// The triangles of the sprite shapes an image can show: simple (with flips), nine-sliced, and
// filled (bars and radial wipes). Pure geometry: the Renderer draws the meshes.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Flip {
    bool x = false;  // mirror left-right
    bool y = false;  // mirror top-bottom
};

struct SliceOptions {
    // Multiplies the drawn border widths (the sprite's border in logical pixels times this).
    float bordersScale = 1;
    bool fillCenter = true;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where each fill method starts; FillSettings::origin holds one of these as an int.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    float amount = 1;       // 0..1 of the shape shown (clamped)
    bool clockwise = true;  // radial fills only, as seen on screen
};

// The shown part of a unit square as a fan (triangles from point 0), in (s, t): s to the
// right, t downwards, both 0..1. Empty when nothing is shown.
std::vector<Vec2> FillPolygon(const FillSettings& fill);

Mesh SpriteQuadMesh(const Sprite& sprite, const Quad& quad, Color tint, Flip flip = {});
// Corners keep the border's size; edges stretch along one axis and the centre along both.
// A quad smaller than its borders shrinks them in proportion.
Mesh SlicedSpriteMesh(const Sprite& sprite, const Quad& quad, Color tint,
                      const SliceOptions& options = {});
Mesh FilledSpriteMesh(const Sprite& sprite, const Quad& quad, const FillSettings& fill, Color tint);

}  // namespace engine
