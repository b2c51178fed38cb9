/*
 * Wraps an SDL texture with its size, blend mode and optional copy of its pixels. SDL calls on it
 * are made only while Alive() holds, so the object can outlive its renderer, after which setters
 * do not reach SDL and Update returns false.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

namespace {
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

Texture::Texture(SDL_Texture* native, int width, int height,
                 std::weak_ptr<const void> rendererAlive)
    : native_(native), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)) {
    SetBlendMode(BlendMode::Alpha);
}

Texture::~Texture() {
    // SDL frees every texture with its renderer; only a live renderer still owns ours.
    if (Alive()) SDL_DestroyTexture(native_);
}

void Texture::SetBlendMode(BlendMode mode) {
    blend_ = mode;
    if (Alive()) SDL_SetTextureBlendMode(native_, ToSdl(mode));
}

void Texture::SetSmooth(bool smooth) {
    if (Alive()) {
        SDL_SetTextureScaleMode(native_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

bool Texture::Update(const Image& image) {
    // The upload reads height_ rows of width_ * 4 bytes, so the image must match the texture's
    // size exactly.
    if (!Alive() || image.Width() != width_ || image.Height() != height_) return false;
    if (SDL_UpdateTexture(native_, nullptr, image.Bytes().data(), width_ * 4) != 0) return false;
    // Refreshed only after a successful upload, and only if a copy was already kept.
    if (pixels_) pixels_ = image;
    return true;
}

}  // namespace engine
