#pragma once
// Shared helpers of the render tests: an offscreen renderer, saved frames and pixel checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/Offscreen.h"

namespace engine::test {

inline std::filesystem::path RenderDataDir() {
    return std::filesystem::path(TESSEL_SOURCE_DIR) / "tests/engine/render/data";
}

using gametest::MakeOffscreen;

// Saves the current frame as <artifacts>/render/<name>.png for a look by eye.
inline void SaveArtifact(Renderer& renderer, const std::string& name) {
    gametest::SaveFrame(&renderer, gametest::ArtifactsFolder("render"), name);
}
inline void SaveArtifact(const Image& image, const std::string& name) {
    gametest::SavePicture(image, gametest::ArtifactsFolder("render"), name);
}

// Each channel within `tolerance` (bytes) of the expected colour.
inline ::testing::AssertionResult PixelNear(const Image& image, int x, int y, Rgba8 expected,
                                            int tolerance = 3) {
    const Rgba8 got = image.PixelBytesAt(x, y);
    auto near = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) &&
        near(got.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << ","
           << int(got.b) << "," << int(got.a) << ", expected " << int(expected.r) << ","
           << int(expected.g) << "," << int(expected.b) << "," << int(expected.a);
}

// A sprite over a solid-colour texture (white by default, so a tint shows as is).
inline std::shared_ptr<Sprite> SolidSprite(Renderer& renderer, int w, int h,
                                           Rgba8 color = {255, 255, 255, 255}) {
    Image image(w, h);
    image.Fill(color);
    return Sprite::FromTexture(renderer.CreateTexture(image));
}

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

}  // namespace engine::test
