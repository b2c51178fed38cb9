#pragma once
// Draws a sprite at its object's place in the world: its size in world units is the sprite's
// size over its pixels per unit (100 for sprites from the SpriteCache), placed by the sprite's
// pivot, then scaled and turned by the transform. Tinted by `color`.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldDrawable.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public WorldDrawable {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Sliced: nine-sliced to `size` (world units), keeping the sprite's border widths.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};

    // The drawn rectangle around the pivot, in the object's local world units.
    Rect localRect() const;

    void Draw(const WorldDrawContext& context) const override;
    Rect bounds() const override;

    std::string typeName() const override { return "SpriteRenderer"; }
};

}  // namespace engine
