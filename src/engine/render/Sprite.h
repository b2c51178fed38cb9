#pragma once
// A region of a texture with the data that places it: pivot, nine-slice border and world scale.
//
// Units: `rect` and `border` are in texels of the texture; `texelScale` is texels per logical
// pixel (2 for an SVG rasterised for a 2x output), so sizes in logical pixels and world units
// do not change with the output's resolution.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice border widths in texels, in the order left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr SpriteBorder operator*(float s) const {
        return {left * s, bottom * s, right * s, top * s};
    }
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                  // texels, from the texture's top-left corner
    Vec2 pivot{0.5f, 0.5f};     // 0..1 of the rect; (0, 0) is the lower-left corner
    SpriteBorder border;        // texels
    float pixelsPerUnit = 100;  // logical pixels per world unit
    float texelScale = 1;       // texels per logical pixel
    std::string name;

    // The whole texture, pivot at the centre unless given.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                               float texelScale = 1, std::string name = {});

    // The "native size" of an image showing this sprite, in logical pixels.
    Vec2 Size() const { return rect.Size() / texelScale; }
    // Size in world units at pixelsPerUnit.
    Vec2 WorldSize() const { return Size() / pixelsPerUnit; }
    // Border widths in logical pixels.
    SpriteBorder LogicalBorder() const { return border * (1 / texelScale); }
    bool HasBorder() const { return !border.IsZero(); }
};

}  // namespace engine
