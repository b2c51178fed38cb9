// CPU images: decoding real files, encoding and resampling.
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

// Checks pictures held in memory: rasterising an SVG, PNG round trips, refusal of bad or oversized
// input, shrinking and alpha blending. ReadBytes brings a saved file back as raw bytes, so one
// picture can be decoded both by path and from memory; a file that can't be opened gives an empty
// vector. Expected pixels are worked out by hand, with a tolerance of 0 where nothing may blend
// and 1 where rounding may differ.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageTest, LoadsSvgAtNaturalAndRequestedSize) {
    auto natural = Image::LoadFile(RenderDataDir() / "shapes/badge.svg");
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->Width(), 40);
    EXPECT_EQ(natural->Height(), 20);
    EXPECT_TRUE(PixelNear(*natural, 5, 10, kRed, 0));
    EXPECT_TRUE(PixelNear(*natural, 35, 10, kBlue, 0));

    auto sized = Image::LoadSvg(RenderDataDir() / "shapes/badge.svg", 80, 40);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->Width(), 80);
    EXPECT_EQ(sized->Height(), 40);
    // The colours meet at x = 40, half of 80. With a tolerance of 0 on both sides, a blended
    // column at the seam would fail.
    EXPECT_TRUE(PixelNear(*sized, 39, 20, kRed, 0));
    EXPECT_TRUE(PixelNear(*sized, 40, 20, kBlue, 0));

    auto scaled = Image::LoadFileScaled(RenderDataDir() / "shapes/badge.svg", 1.5f);
    ASSERT_TRUE(scaled);
    // The natural width stays 40 while the pixels grow to 40 * 1.5 = 60, so a caller can still
    // tell the art's own size.
    EXPECT_EQ(scaled->naturalWidth, 40);
    EXPECT_EQ(scaled->image.Width(), 60);
    EXPECT_EQ(scaled->image.Height(), 30);
}

TEST(ImageTest, PngRoundTripsThroughFileAndMemory) {
    Image image(3, 2);
    image.SetPixel(0, 0, kRed);
    // Half-transparent on purpose: the colour must come back exactly, which a trip through
    // premultiplied alpha could alter. Pixels that are not set stay transparent.
    image.SetPixel(2, 1, {10, 20, 30, 128});
    const auto path = gametest::ArtifactsFolder("render") / "image_roundtrip.png";
    ASSERT_TRUE(image.SavePng(path));

    auto fromFile = Image::LoadFile(path);
    ASSERT_TRUE(fromFile);
    auto fromBytes = Image::FromBytes(ReadBytes(path));
    ASSERT_TRUE(fromBytes);
    auto encoded = image.EncodePng();
    ASSERT_TRUE(encoded);
    auto fromEncoded = Image::FromBytes(*encoded);
    ASSERT_TRUE(fromEncoded);
    for (const Image* loaded : {&*fromFile, &*fromBytes, &*fromEncoded}) {
        EXPECT_EQ(loaded->Width(), 3);
        EXPECT_EQ(loaded->Height(), 2);
        EXPECT_EQ(loaded->PixelBytesAt(0, 0), kRed);
        EXPECT_EQ(loaded->PixelBytesAt(2, 1), (Rgba8{10, 20, 30, 128}));
        EXPECT_EQ(loaded->PixelBytesAt(1, 0).a, 0);
    }
    EXPECT_EQ(fromFile->PixelAt(0, 0), Color::FromBytes(255, 0, 0));
}

TEST(ImageTest, BadInputGivesAMessageNotACrash) {
    LogCapture log;
    EXPECT_FALSE(Image::LoadFile(RenderDataDir() / "no_such_file.png"));
    // Opens with the first four bytes of a PNG signature and then goes wrong, so a look at those
    // bytes alone would not reject it.
    const std::vector<uint8_t> garbage{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_FALSE(Image::FromBytes(garbage));
    EXPECT_FALSE(Image::FromBytes({}));
    EXPECT_FALSE(Image().SavePng(gametest::ArtifactsFolder("render") / "empty.png"));
    EXPECT_FALSE(Image().EncodePng());
    // 2 x 2 pixels of four bytes need 16; this is one short.
    EXPECT_FALSE(Image::FromRgba(2, 2, std::vector<uint8_t>(15)));
    // Six calls above are refused but five messages are expected, so messages and refusals do not
    // match one for one.
    EXPECT_EQ(log.Count("Image: "), 5);
    // Out-of-range reads are transparent.
    EXPECT_EQ(Image(2, 2).PixelBytesAt(-1, 5), Rgba8{});
}

TEST(ImageTest, HugeAnnouncedPicturesAreRefusedBeforeDecoding) {
    // A real PNG whose header is edited to claim 100000 x 100000 pixels.
    Image image(2, 2);
    const auto path = gametest::ArtifactsFolder("render") / "image_small.png";
    ASSERT_TRUE(image.SavePng(path));
    std::vector<uint8_t> bytes = ReadBytes(path);
    // Shows that the untouched bytes decode, so the refusal below comes from the edited header.
    ASSERT_TRUE(Image::FromBytes(bytes));
    // Width and height are big-endian at offsets 16 and 20, after the 8-byte signature and the
    // chunk's length and type. 0x000186A0 is 100000.
    bytes[16] = 0, bytes[17] = 1, bytes[18] = 0x86, bytes[19] = 0xA0;
    bytes[20] = 0, bytes[21] = 1, bytes[22] = 0x86, bytes[23] = 0xA0;
    // A JPEG start-of-frame announcing 60000 x 60000.
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                                    0x00, 0x11, 0x08, 0xEA, 0x60, 0xEA, 0x60, 0x03, 0x01, 0x22};
    LogCapture log;
    EXPECT_FALSE(Image::FromBytes(bytes));
    // 0xEA60 is 60000. The bytes end inside the frame header, so the size has to be read without
    // any pixel data.
    EXPECT_FALSE(Image::FromBytes(jpeg));
    EXPECT_EQ(log.Count("refused picture bytes of 100000x100000"), 1);
    EXPECT_EQ(log.Count("refused picture bytes of 60000x60000"), 1);
}

TEST(ImageTest, HalfSizeAveragesBoxesAndIgnoresTransparentColour) {
    Image image(4, 2);
    image.SetPixel(0, 0, {200, 0, 0, 255});
    image.SetPixel(1, 0, {0, 0, 0, 255});
    image.SetPixel(0, 1, {100, 0, 0, 255});
    image.SetPixel(1, 1, {100, 0, 0, 255});
    // The right box: one opaque green pixel and three transparent (black) ones.
    image.SetPixel(2, 0, {0, 255, 0, 255});
    const Image half = image.HalfSize();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // Red is (200 + 0 + 100 + 100) / 4 = 100.
    EXPECT_TRUE(PixelNear(half, 0, 0, {100, 0, 0, 255}, 1));
    // Alpha is 255 / 4, about 64. Green stays 255 because colours are weighted by alpha; a plain
    // average would darken it to 64.
    EXPECT_TRUE(PixelNear(half, 1, 0, {0, 255, 0, 64}, 1));
    // Odd sizes halve down, as integer halves.
    EXPECT_EQ(Image(5, 3).HalfSize().Width(), 2);
    // Half of 1 rounds down to 0, but a side keeps at least one pixel.
    EXPECT_EQ(Image(1, 1).HalfSize().Height(), 1);
}

TEST(ImageTest, FitWithinKeepsAspectUnderTheLongerSide) {
    Image wide(1000, 400);
    wide.Fill(kBlue);
    const Image fitted = wide.FitWithin(300);
    EXPECT_EQ(fitted.Width(), 300);
    // 400 * 300 / 1000 = 120. A limit above the longer side, as in the last check, does not
    // enlarge the picture.
    EXPECT_EQ(fitted.Height(), 120);
    EXPECT_TRUE(PixelNear(fitted, 150, 60, kBlue, 0));
    EXPECT_EQ(wide.FitWithin(2000).Width(), 1000);
}

TEST(ImageTest, BlendOverCompositesStraightAlpha) {
    Image base(2, 1);
    base.SetPixel(0, 0, {0, 0, 255, 255});
    Image top(2, 1);
    top.Fill({255, 0, 0, 128});
    base.BlendOver(top, 0, 0);
    // Alpha 128 / 255 is about 0.502: red 255 * 0.502 = 128, and blue keeps the remaining 127.
    EXPECT_TRUE(PixelNear(base, 0, 0, {128, 0, 127, 255}, 1));
    // Over a transparent pixel the colour stays pure: no dark fringe.
    EXPECT_TRUE(PixelNear(base, 1, 0, {255, 0, 0, 128}, 1));
}

}  // namespace
}  // namespace engine::test
