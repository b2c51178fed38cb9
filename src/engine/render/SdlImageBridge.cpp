/*
 * Moves pixels between Image and SDL, copying them on the way in and lending them on the way out.
 */
#include "engine/render/SdlImageBridge.h"

#include <cstring>

namespace engine::render_detail {

std::optional<Image> ImageFromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
    Image image(converted->w, converted->h);
    auto out = image.MutableBytes();
    const size_t rowBytes = size_t(converted->w) * 4;
    if (SDL_LockSurface(converted.get()) != 0) return std::nullopt;
    const auto* src = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are copied one by one because SDL may pad them: pitch can exceed the width * 4
        // bytes that a row of pixels takes.
        std::memcpy(out.data() + size_t(y) * rowBytes, src + size_t(y) * converted->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

SurfacePtr BorrowSurface(const Image& image) {
    if (image.Empty()) return nullptr;
    // SDL wants a mutable pointer but only reads through it here.
    void* pixels = const_cast<uint8_t*>(image.Bytes().data());
    // SDL does not free pixels it was given this way, so the deleter releases only the surface and
    // the image keeps its memory.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, image.Width(), image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine::render_detail
