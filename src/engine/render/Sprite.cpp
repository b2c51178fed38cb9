/*
 * Builds a sprite that covers a whole texture, replacing scales that are not positive.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot,
                                            float pixelsPerUnit, float texelScale,
                                            std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    // Zero, negative or NaN falls back to the default, since WorldSize divides by this value and
    // Size by texelScale.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->texelScale = texelScale > 0 ? texelScale : 1;
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace engine
