/*
 * Makes QR pictures with known texts, disturbs or converts them, and expects the decoder to give
 * the same texts back. The inputs run from plain codes to a turned code on a grey page, a
 * transparent background and YUYV camera bytes, which are decoded both as luminance and as a
 * colour picture. Input without a code must fail with a reason.
 */
#include <gtest/gtest.h>

#include "engine/device/QrDecoder.h"
#include "engine/device/QrPictures.h"
#include "engine/device/YuyvFrame.h"

namespace engine::test {
namespace {

TEST(QrDecoderTest, PicturesMadeByQrencodeDecodeToTheirText) {
    struct Case {
        std::string text;
        int moduleSize;
        int margin;
    };
    const Case cases[] = {
        {"rt-3f9c2a7e-51d0-4b8e-9a44-0c6f1e2d7b85", 4, 4},
        {"Đà Lạt, mùa đông", 3, 4},                     // UTF-8 comes back as UTF-8
        {std::string(300, 'k') + "-long-token", 2, 2},  // a dense code
        {"tiny", 1, 0},                                 // one pixel per module, no quiet zone
    };
    for (const Case& c : cases) {
        QrDecodeResult result = QrDecoder::Decode(
            MakeQrPicture(c.text, {.moduleSize = c.moduleSize, .margin = c.margin}));
        ASSERT_TRUE(result) << c.text << ": " << result.error;
        EXPECT_EQ(result.text, c.text);
    }
}

TEST(QrDecoderTest, APhotoLikePictureDecodes) {
    // Scaled by a non-integer factor, slightly turned, off-centre on a grey page with a margin.
    Image code = MakeQrPicture("photo-token-42", {.moduleSize = 3, .margin = 2});
    // Multiplied before dividing: in integers 13 / 10 is 1, which would leave the size unchanged.
    Image scaled = code.Resized(code.Width() * 13 / 10, code.Height() * 13 / 10);
    Image page(scaled.Width() * 2, scaled.Height() * 2);
    page.Fill({180, 176, 170, 255});
    page.BlendOver(scaled, scaled.Width() / 3, scaled.Height() / 2);
    QrDecodeResult result = QrDecoder::Decode(Rotated(page, 7, {180, 176, 170, 255}));
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.text, "photo-token-42");
}

TEST(QrDecoderTest, ACodeOnATransparentBackgroundDecodes) {
    Image code = MakeQrPicture("clear-background", {.moduleSize = 4});
    for (int y = 0; y < code.Height(); ++y) {
        for (int x = 0; x < code.Width(); ++x) {
            // White becomes transparent black, so the decoder has to take transparent pixels as
            // light; by colour alone the picture would be black on black.
            if (code.PixelBytesAt(x, y).r == 255) code.SetPixel(x, y, {0, 0, 0, 0});
        }
    }
    EXPECT_EQ(QrDecoder::Decode(code).text, "clear-background");
}

TEST(QrDecoderTest, PicturesWithoutACodeFailWithAReason) {
    const Image pictures[] = {NoisePicture(200, 200), Image(64, 64), Image()};
    for (const Image& picture : pictures) {
        QrDecodeResult result = QrDecoder::Decode(picture);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(result.text.empty());
    }
    // A size of 100 x 100 needs 10000 bytes; with ten, the decoder must refuse instead of reading
    // past the end.
    std::vector<uint8_t> tooFew(10);
    EXPECT_FALSE(QrDecoder::DecodeLuminance(tooFew, 100, 100));
}

TEST(QrDecoderTest, ACameraFrameInYuyvDecodes) {
    Image code = MakeQrPicture("camera-token", {.moduleSize = 4, .margin = 4});
    int w = code.Width(), h = code.Height();
    int stride = w * 2 + 16;  // drivers may pad rows
    std::vector<uint8_t> yuyv(size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each pixel has its own luma byte followed by a chroma byte shared within the pair.
            // In studio range 235 is white and 16 is black, and a chroma of 128 means no colour.
            yuyv[size_t(y) * stride + x * 2] = code.PixelBytesAt(x, y).r == 255 ? 235 : 16;
            yuyv[size_t(y) * stride + x * 2 + 1] = 128;
        }
    }
    auto luminance = YuyvToLuminance(yuyv, w, h, stride);
    EXPECT_EQ(QrDecoder::DecodeLuminance(luminance, w, h).text, "camera-token");

    Image colour = YuyvToImage(yuyv, w, h, stride);
    EXPECT_EQ(colour.PixelBytesAt(0, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(QrDecoder::Decode(colour).text, "camera-token");
    EXPECT_TRUE(YuyvToImage(yuyv, w, h + 1, stride).Empty());  // too few bytes
}

TEST(QrDecoderTest, YuyvColoursFollowBt601) {
    // One pair of pixels: pure red and pure blue, in studio-range YUV.
    const uint8_t red[] = {81, 90, 81, 240};
    const uint8_t blue[] = {41, 240, 41, 110};
    // The bytes are Y, U, Y, V. Red is read from the first pixel and blue from the second, so both
    // luma positions are checked; the limits leave 5 steps for rounding.
    Rgba8 r = YuyvToImage(red, 2, 1).PixelBytesAt(0, 0);
    Rgba8 b = YuyvToImage(blue, 2, 1).PixelBytesAt(1, 0);
    EXPECT_GE(r.r, 250);
    EXPECT_LE(r.g, 5);
    EXPECT_LE(r.b, 5);
    EXPECT_LE(b.r, 5);
    EXPECT_LE(b.g, 5);
    EXPECT_GE(b.b, 250);
}

}  // namespace
}  // namespace engine::test
