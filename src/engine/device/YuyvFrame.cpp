/*
 * Turns packed camera bytes into a plane of luminance or a colour image. Both converters first go
 * through Fits, which settles the row stride and rejects unusable sizes, so their loops index
 * without further checks.
 */
#include "engine/device/YuyvFrame.h"

#include <algorithm>

namespace engine {
namespace {

bool Fits(std::span<const uint8_t> yuyv, int width, int height, int& rowStride) {
    if (width <= 0 || height <= 0 || width % 2 != 0) return false;
    if (rowStride == 0) rowStride = width * 2;
    // The last row needs only its pixels, not its padding: width 4, height 2 and stride 10 take 10
    // + 8 = 18 bytes.
    return rowStride >= width * 2 &&
           yuyv.size() >= size_t(rowStride) * size_t(height - 1) + size_t(width) * 2;
}

uint8_t Clamp(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Fixed-point arithmetic with factors scaled by 256; adding 128 rounds before the shift. With u =
// v = 128, y = 235 gives (219 * 298 + 128) >> 8 = 255.
Rgba8 ToRgb(int y, int u, int v) {
    int c = (y - 16) * 298;
    int d = u - 128;
    int e = v - 128;
    return {Clamp((c + 409 * e + 128) >> 8), Clamp((c - 100 * d - 208 * e + 128) >> 8),
            Clamp((c + 516 * d + 128) >> 8), 255};
}

}  // namespace

std::vector<uint8_t> YuyvToLuminance(std::span<const uint8_t> yuyv, int width, int height,
                                     int rowStride) {
    if (!Fits(yuyv, width, height, rowStride)) return {};
    std::vector<uint8_t> out(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = yuyv.data() + size_t(y) * rowStride;
        uint8_t* dst = out.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x)
            dst[x] = row[x * 2];
    }
    return out;
}

Image YuyvToImage(std::span<const uint8_t> yuyv, int width, int height, int rowStride) {
    if (!Fits(yuyv, width, height, rowStride)) return Image();
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = yuyv.data() + size_t(y) * rowStride;
        // Both pixels of a pair share one u and v, which is why Fits refuses odd widths.
        for (int x = 0; x < width; x += 2) {
            const uint8_t* p = row + x * 2;
            out.SetPixel(x, y, ToRgb(p[0], p[1], p[3]));
            out.SetPixel(x + 1, y, ToRgb(p[2], p[1], p[3]));
        }
    }
    return out;
}

}  // namespace engine
