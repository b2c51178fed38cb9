#pragma once
// The distortions a photo of a QR picture has (the pictures themselves: support/QrPictures.h).
#include "engine/render/Image.h"
#include "support/QrPictures.h"

namespace engine::test {

using gametest::MakeQrPicture;
using gametest::NoisePicture;

// `picture` turned by `degrees` about its centre (bilinear), on a canvas of the same size
// filled with `background`.
Image Rotated(const Image& picture, double degrees, Rgba8 background);

}  // namespace engine::test
