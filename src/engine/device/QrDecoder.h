#pragma once
// Reads a QR code from a still picture or a camera frame (ZXing, trying hard: rotations,
// inverted codes, small or off-centre codes).
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

struct QrDecodeResult {
    bool ok = false;
    std::string text;   // UTF-8, when ok
    std::string error;  // why not, when not ok ("No QR code found", a format error...)
    explicit operator bool() const { return ok; }
};

class QrDecoder {
public:
    // RGBA pixels; transparent parts read as white (a code saved on a clear background).
    static QrDecodeResult Decode(const Image& picture);
    // One byte of luminance per pixel; `rowStride` 0 means rows are `width` bytes apart.
    static QrDecodeResult DecodeLuminance(std::span<const uint8_t> luminance, int width, int height,
                                          int rowStride = 0);
};

}  // namespace engine
