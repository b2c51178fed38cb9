/*
 * Makes the pictures for login tests: a QR code drawn plain or dithered, and grey noise that holds
 * no drawn code. SavePicture writes one to a temporary PNG and returns its path. Failures to
 * encode or write throw.
 */
#include "core/startup/LoginPictures.h"

#include <gtest/gtest.h>
#include <qrencode.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

namespace logintest {

engine::Image MakeQrPicture(const std::string& text, int moduleSize, QrLook look) {
    constexpr int kMargin = 4;
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) throw std::runtime_error("qrencode failed");
    // A margin of 4 modules surrounds the code, the quiet zone readers expect. A code 21 wide at 5
    // pixels per module gives (21 + 8) * 5 = 145.
    const int side = (code->width + 2 * kMargin) * moduleSize;
    engine::Image out(side, side);
    out.Fill({255, 255, 255, 255});
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte says whether the module is dark.
            if (!(code->data[y * code->width + x] & 1)) continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                for (int dx = 0; dx < moduleSize; ++dx) {
                    const int px = (x + kMargin) * moduleSize + dx;
                    const int py = (y + kMargin) * moduleSize + dy;
                    // Drops every other pixel in a checkerboard, leaving dark modules half black.
                    if (look == QrLook::Dithered && (px + py) % 2 != 0) continue;
                    out.SetPixel(px, py, {0, 0, 0, 255});
                }
            }
        }
    }
    QRcode_free(code);
    return out;
}

engine::Image MakeNoisePicture(int width, int height) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(11);
    engine::Image out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto v = static_cast<uint8_t>(random() & 0xFF);
            out.SetPixel(x, y, {v, v, v, 255});
        }
    }
    return out;
}

std::filesystem::path SavePicture(const engine::Image& picture, const std::string& name) {
    // The process id keeps test processes running side by side from overwriting each other's
    // files.
    auto path = std::filesystem::path(::testing::TempDir()) /
                ("tessel-login-" + std::to_string(getpid()) + "-" + name + ".png");
    if (!picture.SavePng(path)) throw std::runtime_error("cannot write " + path.string());
    return path;
}

}  // namespace logintest
