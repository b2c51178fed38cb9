#pragma once
// CPU pixels: RGBA8, rows top to bottom, straight (not premultiplied) alpha. Decoding and encoding
// go through SDL_image; a file that cannot be read gives nullopt and one error line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    // Transparent black pixels.
    Image(int width, int height);
    // Pixels copied from tightly packed RGBA8 rows; nullopt when the size does not match.
    static std::optional<Image> FromRgba(int width, int height, std::span<const uint8_t> rgba);

    // A PNG, JPEG or SVG file (SVG at the size its document gives).
    static std::optional<Image> LoadFile(const std::filesystem::path& path);
    // An SVG rasterised at `scale` times its natural size (2 on a HiDPI output); other formats are
    // loaded as they are. Also tells the natural size (the SVG document's, in its pixels).
    struct Scaled;
    static std::optional<Scaled> LoadFileScaled(const std::filesystem::path& path, float scale);
    // An SVG rasterised to fit width x height (aspect kept), via SDL_image's sized loader.
    static std::optional<Image> LoadSvg(const std::filesystem::path& path, int width, int height);
    // An encoded picture in memory (PNG or JPEG: a downloaded picture). A PNG or JPEG whose
    // header announces a side longer than kMaxDecodedSide is refused before decoding, so a
    // hostile download cannot make us allocate gigabytes.
    static std::optional<Image> FromBytes(std::span<const uint8_t> encoded);
    static constexpr int kMaxDecodedSide = 16384;

    // Writes a PNG, creating missing parent folders. False (and an error line) on failure.
    bool SavePng(const std::filesystem::path& path) const;
    // The PNG file's bytes (a picture to serve or send); nullopt (and an error line) on failure.
    std::optional<std::vector<uint8_t>> EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    std::span<const uint8_t> Bytes() const { return bytes_; }
    std::span<uint8_t> MutableBytes() { return bytes_; }

    // Out-of-range coordinates read as transparent black.
    Rgba8 PixelBytesAt(int x, int y) const;
    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    void Fill(Rgba8 value);

    // Box-filtered resample to any size: every target pixel averages the source area it covers
    // (alpha-weighted, so transparent pixels don't darken edges).
    Image Resized(int width, int height) const;
    // Integer halves of width and height (at least 1x1).
    Image HalfSize() const;
    // Halves, then resamples, until the longer side is at most `maxSide`; unchanged when it fits.
    Image FitWithin(int maxSide) const;
    // Copies `source` over this image at (x, y) with straight-alpha "over" compositing.
    void BlendOver(const Image& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

struct Image::Scaled {
    Image image;
    int naturalWidth = 0;
    int naturalHeight = 0;
};

}  // namespace engine
