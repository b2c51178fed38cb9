/*
 * Loads, saves, resamples and composites RGBA8 images. Files and memory buffers are decoded by
 * SDL_image into a surface, which FromSurfaceOrLog() turns into an Image or an error line; saving
 * and encoding go the other way through a surface made from the image. Resizing and blending work
 * directly on the byte vector, whose length stays width * height * 4. Since alpha is straight,
 * both weight colours by alpha before averaging and divide it out afterwards.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/SdlImageBridge.h"

namespace engine {
using render_detail::SurfacePtr;

namespace {

bool IsSvg(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

// Takes over the raw surface, null included, so callers can pass a loader's result straight in and
// must not free it themselves.
std::optional<Image> FromSurfaceOrLog(SDL_Surface* raw, const std::string& what) {
    SurfacePtr surface(raw);
    if (!surface) {
        Log::Error("Image: cannot read " + what + ": " + SDL_GetError());
        return std::nullopt;
    }
    auto image = render_detail::ImageFromSurface(surface.get());
    if (!image) Log::Error("Image: cannot convert " + what + ": " + SDL_GetError());
    return image;
}

struct Span1D {
    int first = 0;
    std::vector<float> weights;  // coverage of source cells first, first+1, ...
};

// Source cells covered by target cell `i` when `srcSize` cells map onto `dstSize`.
Span1D Coverage(int i, int srcSize, int dstSize) {
    // Cell i spans [i * ratio, (i + 1) * ratio) in source cells. Mapping 3 cells onto 2 gives
    // ratio 1.5: target 0 takes cells 0 and 1 with weights 1 and 0.5, target 1 takes cells 1 and 2
    // with 0.5 and 1.
    const double ratio = double(srcSize) / dstSize;
    const double begin = i * ratio, end = (i + 1) * ratio;
    Span1D span;
    span.first = std::clamp(int(std::floor(begin)), 0, srcSize - 1);
    const int last = std::clamp(int(std::ceil(end)) - 1, span.first, srcSize - 1);
    for (int s = span.first; s <= last; ++s) {
        const double w = std::min(end, double(s + 1)) - std::max(begin, double(s));
        // Rounding can leave an overlap of zero or just below; the small floor keeps the sum of
        // weights positive, as Resized() divides by it.
        span.weights.push_back(float(std::max(w, 1e-6)));
    }
    return span;
}

// Does no bounds check, so callers must know that at + bytes fits. The bytes 01 02 give 258.
uint32_t BigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b[at + i];
    return v;
}

// The size a PNG or JPEG header announces, read without decoding; nullopt for other data.
std::optional<std::pair<uint32_t, uint32_t>> AnnouncedSize(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin())) {
        // The signature takes 8 bytes and the first chunk's length and type 8 more, so width
        // starts at 16 and height at 20; hence the minimum of 24 bytes.
        return std::make_pair(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // JPEG: walk the marker segments to the first start-of-frame.
    size_t at = 2;
    // The bound keeps all reads of one step, up to at + 8, within the data.
    while (at + 9 < b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const uint8_t marker = b[at + 1];
        // C4, C8 and CC lie in the same range but do not start a frame, so they are stepped over
        // like other segments.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After marker, length and a precision byte comes the height, then the width, so the
        // offsets are swapped to return width first.
        if (frame) return std::make_pair(BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2));
        // The length counts its own two bytes but not the marker's two: a length of 16 moves on by
        // 18. Even a length of 0 advances, so the walk ends.
        at += 2 + BigEndian(b, at + 2, 2);
    }
    return std::nullopt;
}

// A write-only SDL stream that appends to a byte vector (SDL has no growable memory stream).
SDL_RWops* AppendingStream(std::vector<uint8_t>& out) {
    // The stream stores only a pointer to the vector, which must therefore outlive it. Closing
    // frees the stream and leaves the vector to the caller.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(size_t(width_) * size_t(height_) * 4, 0) {}

std::optional<Image> Image::FromRgba(int width, int height, std::span<const uint8_t> rgba) {
    // The sizes are widened to size_t before multiplying, so the product is not computed in int.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        return std::nullopt;
    }
    Image image(width, height);
    std::copy(rgba.begin(), rgba.end(), image.bytes_.begin());
    return image;
}

std::optional<Image> Image::LoadFile(const std::filesystem::path& path) {
    return FromSurfaceOrLog(IMG_Load(path.string().c_str()), path.string());
}

std::optional<Image::Scaled> Image::LoadFileScaled(const std::filesystem::path& path, float scale) {
    // SDL_image tells an SVG's natural size only through a first, unscaled rasterisation.
    auto natural = LoadFile(path);
    if (!natural) return std::nullopt;
    const int naturalWidth = natural->Width(), naturalHeight = natural->Height();
    Scaled result{std::move(*natural), naturalWidth, naturalHeight};
    // Written as !(scale > 0) so that NaN also ends here with the natural-size image, as do scales
    // within 0.0001 of 1.
    if (!IsSvg(path) || !(scale > 0) || std::abs(scale - 1.f) < 1e-4f) return result;
    // A 24 x 10 drawing at scale 1.5 becomes 36 x 15; a tiny scale still leaves one pixel per
    // side.
    const int w = std::max(1, int(std::lround(result.naturalWidth * scale)));
    const int h = std::max(1, int(std::lround(result.naturalHeight * scale)));
    auto sized = LoadSvg(path, w, h);
    if (!sized) return std::nullopt;
    result.image = std::move(*sized);
    return result;
}

std::optional<Image> Image::LoadSvg(const std::filesystem::path& path, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) {
        Log::Error("Image: cannot open " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // The sized SVG loader does not close the stream it reads from, so it is closed here whether
    // or not loading worked.
    SDL_RWclose(rw);
    return FromSurfaceOrLog(surface, path.string());
}

std::optional<Image> Image::FromBytes(std::span<const uint8_t> encoded) {
    if (encoded.empty()) {
        Log::Error("Image: cannot read picture bytes: no data");
        return std::nullopt;
    }
    // A side of exactly the limit passes. Data whose header tells no size also passes and is left
    // to the decoder to accept or reject.
    if (auto size = AnnouncedSize(encoded); size && (size->first > uint32_t(kMaxDecodedSide) ||
                                                     size->second > uint32_t(kMaxDecodedSide))) {
        Log::Error("Image: refused picture bytes of " + std::to_string(size->first) + "x" +
                   std::to_string(size->second) + " (the limit is " +
                   std::to_string(kMaxDecodedSide) + " per side)");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), int(encoded.size()));
    if (!rw) {
        Log::Error(std::string("Image: cannot read picture bytes: ") + SDL_GetError());
        return std::nullopt;
    }
    // The 1 makes SDL_image close the stream, also when decoding fails.
    return FromSurfaceOrLog(IMG_Load_RW(rw, 1), "picture bytes");
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (Empty()) {
        Log::Error("Image: nothing to save to " + path.string());
        return false;
    }
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, writing the file fails and
    // is logged below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    SurfacePtr surface = render_detail::BorrowSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("Image: cannot save " + path.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> Image::EncodePng() const {
    if (Empty()) {
        Log::Error("Image: nothing to encode");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    SurfacePtr surface = render_detail::BorrowSurface(*this);
    SDL_RWops* stream = AppendingStream(bytes);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0 || bytes.empty()) {
        Log::Error(std::string("Image: cannot encode a PNG: ") + SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

Rgba8 Image::PixelBytesAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Pixels lie row by row, four bytes each: (2, 1) in an image 5 wide starts at (1 * 5 + 2) * 4
    // = 28.
    const uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Color Image::PixelAt(int x, int y) const {
    Rgba8 p = PixelBytesAt(x, y);
    return Color::FromBytes(p.r, p.g, p.b, p.a);
}

void Image::SetPixel(int x, int y, Rgba8 value) {
    // Writes outside the image are dropped silently.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void Image::Fill(Rgba8 value) {
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = value.r;
        bytes_[i + 1] = value.g;
        bytes_[i + 2] = value.b;
        bytes_[i + 3] = value.a;
    }
}

Image Image::Resized(int width, int height) const {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (Empty()) return Image(width, height);
    if (width == width_ && height == height_) return *this;
    Image out(width, height);
    // Column coverage is the same for each row, so it is worked out once up front; row coverage is
    // computed per target row.
    std::vector<Span1D> columns(width);
    for (int x = 0; x < width; ++x)
        columns[x] = Coverage(x, width_, width);
    for (int ty = 0; ty < height; ++ty) {
        const Span1D rows = Coverage(ty, height_, height);
        for (int tx = 0; tx < width; ++tx) {
            const Span1D& cols = columns[tx];
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (size_t j = 0; j < rows.weights.size(); ++j) {
                const uint8_t* row = &bytes_[size_t(rows.first + int(j)) * width_ * 4];
                for (size_t i = 0; i < cols.weights.size(); ++i) {
                    const uint8_t* p = row + size_t(cols.first + int(i)) * 4;
                    const double w = double(rows.weights[j]) * cols.weights[i];
                    // Colours count in proportion to alpha. An opaque pixel with red 255 and a
                    // fully transparent one, equally covered, give red 255 and alpha 127.5,
                    // rounded to 128.
                    const double wa = w * p[3];
                    r += p[0] * wa;
                    g += p[1] * wa;
                    b += p[2] * wa;
                    a += wa;
                    area += w;
                }
            }
            Rgba8 value;
            // When everything covered is transparent there is no colour to divide out, and the
            // pixel stays transparent black.
            if (a > 0) {
                value.r = uint8_t(std::lround(r / a));
                value.g = uint8_t(std::lround(g / a));
                value.b = uint8_t(std::lround(b / a));
                value.a = uint8_t(std::lround(std::min(255.0, a / area)));
            }
            out.SetPixel(tx, ty, value);
        }
    }
    return out;
}

Image Image::HalfSize() const {
    return Resized(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
}

Image Image::FitWithin(int maxSide) const {
    if (maxSide <= 0 || std::max(width_, height_) <= maxSide) return *this;
    Image image = *this;
    // For 5000 x 3000 and a limit of 1000, halving gives 2500 x 1500, then 1250 x 750. That is
    // under twice the limit, so one resample by 0.8 finishes at 1000 x 600.
    while (std::max(image.width_, image.height_) >= 2 * maxSide)
        image = image.HalfSize();
    const int longer = std::max(image.width_, image.height_);
    if (longer <= maxSide) return image;
    const double s = double(maxSide) / longer;
    return image.Resized(int(std::lround(image.width_ * s)), int(std::lround(image.height_ * s)));
}

void Image::BlendOver(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        const int dy = y + sy;
        // Parts of the source beyond the borders are skipped, so x and y may be negative.
        if (dy < 0 || dy >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width_) continue;
            const uint8_t* s = &source.bytes_[(size_t(sy) * source.width_ + sx) * 4];
            // Besides saving work, this keeps outA above zero for the division below.
            if (s[3] == 0) continue;
            uint8_t* d = &bytes_[(size_t(dy) * width_ + dx) * 4];
            const float sa = s[3] / 255.f, da = d[3] / 255.f;
            // The destination shows through by what the source leaves uncovered. Source alpha 51
            // (0.2) over an opaque pixel gives outA = 1, and red 255 over red 0 becomes 51.
            const float outA = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) {
                const float v = (s[c] * sa + d[c] * da * (1 - sa)) / outA;
                // Float rounding may land just above 255, which would wrap in a byte without the
                // min.
                d[c] = uint8_t(std::lround(std::min(255.f, v)));
            }
            d[3] = uint8_t(std::lround(outA * 255.f));
        }
    }
}

}  // namespace engine
