#pragma once
// Pictures for the login tests, made with libqrencode.
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace logintest {

enum class QrLook {
    Plain,
    // Dark modules are a one-pixel checkerboard: unreadable as it is, a clean code once every
    // 2 x 2 block is averaged (the half-size retry).
    Dithered,
};

// Dark modules of `moduleSize` pixels on white, with a quiet zone of four modules.
engine::Image MakeQrPicture(const std::string& text, int moduleSize = 8,
                            QrLook look = QrLook::Plain);
// Grey noise: a picture with no code in it.
engine::Image MakeNoisePicture(int width, int height);

// Writes a PNG under the test's temporary folder and returns its path.
std::filesystem::path SavePicture(const engine::Image& picture, const std::string& name);

}  // namespace logintest
