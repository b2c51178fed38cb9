#pragma once
// Fonts and ink measurements shared by the text tests.
#include <filesystem>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"

namespace engine::test {

inline std::filesystem::path FontDir() {
    return std::filesystem::path(TESSEL_ASSETS_DIR) / "fonts";
}

// Bounds of the pixels whose alpha passes `threshold` (glyph ink over transparent), if any.
inline std::optional<Rect> InkBounds(const Image& image, int threshold = 64) {
    int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.PixelBytesAt(x, y).a > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return std::nullopt;
    return Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

// Bounds of the pixels that differ from an opaque background colour.
inline std::optional<Rect> InkBoundsOver(const Image& image, Rgba8 background, int tolerance = 40) {
    Image mask(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba8 p = image.PixelBytesAt(x, y);
            const int d = std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                          std::abs(p.b - background.b);
            if (d > tolerance) mask.SetPixel(x, y, {255, 255, 255, 255});
        }
    }
    return InkBounds(mask);
}

}  // namespace engine::test
