#pragma once
// QR pictures made in the test with libqrencode (link tessel_test_qr), and pictures with no code.
#include <string>

#include "engine/render/Image.h"

namespace gametest {

struct QrPictureSettings {
    int moduleSize = 8;  // pixels to a module's side
    int margin = 4;      // the quiet zone, in modules
    // Dark modules as a one-pixel checkerboard: unreadable as it is, a clean code once every
    // 2 x 2 block is averaged (a decoder's half-size retry).
    bool dithered = false;
};

// Black modules on white, error correction level M.
engine::Image MakeQrPicture(const std::string& text, const QrPictureSettings& settings = {});

// Random grey pixels from a fixed seed: a picture with no code in it.
engine::Image NoisePicture(int width, int height, unsigned seed = 7);

}  // namespace gametest
