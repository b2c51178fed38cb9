/*
 * Draws test pictures pixel by pixel: QR codes encoded by libqrencode, and grey noise.
 */
#include "support/QrPictures.h"

#include <qrencode.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace gametest {

engine::Image MakeQrPicture(const std::string& text, const QrPictureSettings& settings) {
    // Version 0 lets the library pick the smallest size that fits; the last argument keeps upper
    // and lower case distinct.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) throw std::runtime_error("qrencode failed for \"" + text + "\"");
    const int module = settings.moduleSize;
    // The margin counts on both sides: 21 modules with the default settings give (21 + 2 * 4) * 8
    // = 232 pixels.
    const int side = (code->width + 2 * settings.margin) * module;
    engine::Image out(side, side);
    out.Fill({255, 255, 255, 255});
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte says whether the module is dark; the other bits carry
            // other information.
            if (!(code->data[y * code->width + x] & 1)) continue;
            for (int dy = 0; dy < module; ++dy) {
                for (int dx = 0; dx < module; ++dx) {
                    const int px = (x + settings.margin) * module + dx;
                    const int py = (y + settings.margin) * module + dy;
                    // Leaves two black pixels in each 2 x 2 block of a dark module.
                    if (settings.dithered && (px + py) % 2 != 0) continue;
                    out.SetPixel(px, py, {0, 0, 0, 255});
                }
            }
        }
    }
    return out;
}

engine::Image NoisePicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    engine::Image out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto v = static_cast<uint8_t>(random() & 0xFF);
            out.SetPixel(x, y, {v, v, v, 255});
        }
    }
    return out;
}

}  // namespace gametest
