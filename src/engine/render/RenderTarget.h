#pragma once
// A texture the Renderer can draw into (PushTarget) and read back, with its own logical size.
// Its texels are logical size times its pixel scale, so what is drawn into it is as crisp as
// the screen. It starts transparent. SDL blends straight alpha, so half-transparent pixels drawn
// onto transparent texels come out darker when the target is drawn in turn: draw opaque
// content (or clear to an opaque colour) when the result is composited again.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTarget {
public:
    RenderTarget(std::shared_ptr<Texture> texture, Vec2 logicalSize, float pixelScale)
        : texture_(std::move(texture)), logicalSize_(logicalSize), pixelScale_(pixelScale) {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Vec2 LogicalSize() const { return logicalSize_; }
    float PixelScale() const { return pixelScale_; }

    // The whole target as a sprite of its logical size (to draw the result elsewhere).
    std::shared_ptr<Sprite> AsSprite(Vec2 pivot = {0.5f, 0.5f}) const {
        return Sprite::FromTexture(texture_, pivot, 100, pixelScale_);
    }

private:
    std::shared_ptr<Texture> texture_;
    Vec2 logicalSize_;
    float pixelScale_;
};

}  // namespace engine
