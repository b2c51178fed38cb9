#include "engine/render/Quad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

// Text is drawn texel for texel: at any output scale its quad moves less than half a pixel onto
// a whole pixel and keeps its size.
TEST(QuadTest, MovedToWholePixelsLandsOnAPixelAndKeepsItsSize) {
    const Quad quad = Quad::FromRect({237.3f, 826.9f, 66, 25.5f});
    for (float scale : {1.f, 2.f / 3.f, 0.959259f, 2.f}) {
        const Quad moved = quad.MovedToWholePixels(scale);
        const Vec2 first = moved.corners[0] * scale;
        EXPECT_NEAR(first.x, std::round(first.x), 1e-3) << scale;
        EXPECT_NEAR(first.y, std::round(first.y), 1e-3) << scale;
        EXPECT_LE(std::abs(first.x - quad.corners[0].x * scale), 0.5f + 1e-4f) << scale;
        EXPECT_NEAR(moved.Width(), quad.Width(), 1e-3) << scale;
        EXPECT_NEAR(moved.Height(), quad.Height(), 1e-3) << scale;
    }
}

TEST(QuadTest, UprightMeansEdgesAlongTheAxes) {
    EXPECT_TRUE(Quad::FromRect({1.5f, 2, 10, 4}).IsUpright());
    EXPECT_TRUE(Quad::FromRect({0, 0, 10, 4}, Affine2D::Scale({-1, 2})).IsUpright()) << "mirrored";
    EXPECT_FALSE(Quad::FromRect({0, 0, 10, 4}, Affine2D::Rotate(20)).IsUpright());
}

}  // namespace
}  // namespace engine::test
