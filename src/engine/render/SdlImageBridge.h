#pragma once
// Conversions between engine::Image and SDL surfaces, for the render layer's own sources.
#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine::render_detail {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies any SDL surface into RGBA8 pixels (converting its format); nullopt on failure.
std::optional<Image> ImageFromSurface(SDL_Surface* surface);
// A surface that borrows the image's pixels (RGBA32); valid while the image is unchanged.
SurfacePtr BorrowSurface(const Image& image);

}  // namespace engine::render_detail
