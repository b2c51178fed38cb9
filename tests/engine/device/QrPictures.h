#pragma once
// QR pictures made in the test with libqrencode, and the distortions a photo of one has.
#include <string>

#include "engine/render/Image.h"

namespace engine::test {

// Black modules of `moduleSize` pixels on white, with a quiet zone of `margin` modules.
Image MakeQrPicture(const std::string& text, int moduleSize = 4, int margin = 4);

// Random grey pixels (a fixed seed).
Image NoisePicture(int width, int height, unsigned seed = 7);

// `picture` turned by `degrees` about its centre (bilinear), on a canvas of the same size
// filled with `background`.
Image Rotated(const Image& picture, double degrees, Rgba8 background);

}  // namespace engine::test
