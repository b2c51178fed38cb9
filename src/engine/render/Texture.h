#pragma once
// A GPU texture owned through a shared_ptr; made by the Renderer (CreateTexture, render targets).
// A texture must not outlive its renderer's pixels: once the renderer is gone it reads as dead,
// draws of it are skipped and its destructor frees nothing twice.
#include <memory>
#include <optional>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace engine {

enum class BlendMode { None, Alpha, Additive, Multiply };

struct TextureOptions {
    BlendMode blend = BlendMode::Alpha;
    bool smooth = true;       // linear filtering when scaled; false for crisp pixel art
    bool keepPixels = false;  // keep a CPU copy readable through Pixels()
};

class Texture {
public:
    // Engine-internal: adopts `native`; `rendererAlive` expires with the renderer.
    Texture(SDL_Texture* native, int width, int height, std::weak_ptr<const void> rendererAlive);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in texels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Alive() const { return native_ && !rendererAlive_.expired(); }

    void SetBlendMode(BlendMode mode);
    BlendMode GetBlendMode() const { return blend_; }
    void SetSmooth(bool smooth);

    // Replaces the texels with an image of the same size (camera frames, redrawn pictures).
    // False when the size differs or the texture is dead.
    bool Update(const Image& image);
    // The CPU copy, when the texture was made with keepPixels (kept in step by Update).
    const Image* Pixels() const { return pixels_ ? &*pixels_ : nullptr; }
    void KeepPixels(Image image) { pixels_ = std::move(image); }

    SDL_Texture* Native() const { return Alive() ? native_ : nullptr; }

private:
    SDL_Texture* native_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    std::weak_ptr<const void> rendererAlive_;
    std::optional<Image> pixels_;
};

}  // namespace engine
