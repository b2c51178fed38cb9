/*
 * Turns pixels into the text of a QR code or into a reason for failing. Decode flattens RGBA to
 * one grey byte per pixel and passes that to DecodeLuminance, which checks the sizes and runs
 * ZXing. Standard exceptions thrown during the read become failed results too, so callers need
 * only look at the result.
 */
#include "engine/device/QrDecoder.h"

#include <ZXing/ReadBarcode.h>

#include <exception>
#include <vector>

namespace engine {
namespace {

std::string Describe(const ZXing::Error& error) {
    // Indexed by the numeric value of ZXing's error type, so the order must follow that enum.
    const char* kinds[] = {"", "Format error", "Checksum error", "Unsupported"};
    std::string text = kinds[static_cast<int>(error.type())];
    if (!error.msg().empty()) text += ": " + error.msg();
    return text;
}

QrDecodeResult Failure(std::string why) {
    QrDecodeResult out;
    out.error = std::move(why);
    return out;
}

}  // namespace

QrDecodeResult QrDecoder::DecodeLuminance(std::span<const uint8_t> luminance, int width, int height,
                                          int rowStride) {
    if (width <= 0 || height <= 0) return Failure("The picture is empty");
    if (rowStride == 0) rowStride = width;
    // The last row needs only `width` bytes, not a full stride: 640 x 480 with a stride of 700
    // needs 700 * 479 + 640 = 335940 bytes. The stride is checked first, so no negative value
    // reaches the size_t casts, and the product is computed in size_t to avoid int overflow.
    if (rowStride < width || luminance.size() < size_t(rowStride) * size_t(height - 1) + width)
        return Failure("The picture's pixels do not match its size");
    try {
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(true);
        ZXing::ImageView view(luminance.data(), width, height, ZXing::ImageFormat::Lum, rowStride);
        ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (result.isValid()) {
            QrDecodeResult out;
            out.ok = true;
            out.text = result.text();
            return out;
        }
        return Failure(result.error() ? Describe(result.error()) : "No QR code found");
    } catch (const std::exception& e) {
        return Failure(std::string("The decoder failed: ") + e.what());
    }
}

QrDecodeResult QrDecoder::Decode(const Image& picture) {
    if (picture.Empty()) return Failure("The picture is empty");
    std::vector<uint8_t> luminance(size_t(picture.Width()) * picture.Height());
    auto rgba = picture.Bytes();
    for (size_t i = 0; i < luminance.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // The weights add up to 256, so the shift by 8 divides exactly and white stays 255. In the
        // blend below, a black pixel with alpha 0 becomes 255, and one with alpha 128 becomes 127.
        unsigned grey = (p[0] * 77u + p[1] * 150u + p[2] * 29u) >> 8;
        // Over white: a transparent pixel is paper, not ink.
        luminance[i] = uint8_t((grey * p[3] + 255u * (255u - p[3])) / 255u);
    }
    return DecodeLuminance(luminance, picture.Width(), picture.Height());
}

}  // namespace engine
