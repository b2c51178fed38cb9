/*
 * Turns a picture by visiting each output pixel, finding the source point that lands on it and
 * blending the four pixels around that point, which leaves no holes in the result.
 */
#include "engine/device/QrPictures.h"

#include <cmath>

namespace engine::test {

Image Rotated(const Image& picture, double degrees, Rgba8 background) {
    Image out(picture.Width(), picture.Height());
    out.Fill(background);
    double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    double cx = picture.Width() / 2.0, cy = picture.Height() / 2.0;
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            // The source point that lands here.
            double sx = c * (x - cx) + s * (y - cy) + cx;
            double sy = -s * (x - cx) + c * (y - cy) + cy;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            // The blend also reads column x0 + 1 and row y0 + 1, so points without all four
            // neighbours keep the background. Even a turn by 0 degrees loses the last row and
            // column this way.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= picture.Width() || y0 + 1 >= picture.Height())
                continue;
            // The fractions are the weights: sx = 10.25 gives fx = 0.25, so 75% of column 10 and
            // 25% of column 11.
            double fx = sx - x0, fy = sy - y0;
            auto mix = [&](auto channel) {
                double top = channel(picture.PixelBytesAt(x0, y0)) * (1 - fx) +
                             channel(picture.PixelBytesAt(x0 + 1, y0)) * fx;
                double bottom = channel(picture.PixelBytesAt(x0, y0 + 1)) * (1 - fx) +
                                channel(picture.PixelBytesAt(x0 + 1, y0 + 1)) * fx;
                return static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            };
            out.SetPixel(x, y,
                         {mix([](Rgba8 p) { return p.r; }), mix([](Rgba8 p) { return p.g; }),
                          mix([](Rgba8 p) { return p.b; }), 255});
        }
    }
    return out;
}

}  // namespace engine::test
