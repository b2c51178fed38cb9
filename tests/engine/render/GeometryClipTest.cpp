// Triangles cut to the drawing area keep what they draw.
#include "engine/render/GeometryClip.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace engine::test {
namespace {

constexpr Rect kArea{0, 0, 100, 100};

Vertex At(float x, float y, float u, float v) {
    return {{x, y}, Color::White(), {u, v}};
}

TEST(GeometryClip, ARectangleReachingOutIsClampedAndStaysARectangle) {
    // 0..200 x 0..50 with u running 0..1 across it: the part inside ends at u = 0.5.
    const std::vector<Vertex> quad = {At(0, 0, 0, 0), At(200, 0, 1, 0), At(200, 50, 1, 1),
                                      At(0, 50, 0, 1)};
    const std::vector<int> indices = {0, 1, 2, 2, 3, 0};
    std::vector<Vertex> out;
    std::vector<int> outIndices;
    ASSERT_TRUE(ClipTriangles(quad, indices, kArea, out, outIndices));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(outIndices, indices) << "the same pattern, for the backend's rectangle copies";
    EXPECT_EQ(out[1].position, (Vec2{100, 0}));
    EXPECT_NEAR(out[1].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(out[2].uv.y, 1, 1e-6f);
    EXPECT_EQ(out[0].position, (Vec2{0, 0}));
}

TEST(GeometryClip, ATriangleReachingOutBecomesItsInsidePart) {
    const std::vector<Vertex> tri = {At(50, 50, 0, 0), At(250, 50, 1, 0), At(50, 250, 0, 1)};
    std::vector<Vertex> out;
    std::vector<int> outIndices;
    ASSERT_TRUE(ClipTriangles(tri, {0, 1, 2}, kArea, out, outIndices));
    ASSERT_GE(outIndices.size(), 3u);
    for (const Vertex& v : out) {
        EXPECT_LE(v.position.x, 100);
        EXPECT_LE(v.position.y, 100);
        // uv stays the affine image of the position.
        EXPECT_NEAR(v.uv.x, (v.position.x - 50) / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 50) / 200, 1e-5f);
    }
}

TEST(GeometryClip, InsideIsLeftAloneAndOutsideIsDropped) {
    std::vector<Vertex> out;
    std::vector<int> outIndices;
    EXPECT_FALSE(ClipTriangles({At(10, 10, 0, 0), At(90, 10, 1, 0), At(10, 90, 0, 1)}, {0, 1, 2},
                               kArea, out, outIndices));
    EXPECT_TRUE(ClipTriangles({At(110, 10, 0, 0), At(190, 10, 1, 0), At(110, 90, 0, 1)}, {0, 1, 2},
                              kArea, out, outIndices));
    EXPECT_TRUE(outIndices.empty());
}

TEST(GeometryClip, ASpriteFarLargerThanTheScreenDrawsItsVisiblePart) {
    auto renderer = MakeOffscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    // Left half red, right half blue. The backend copies rectangles from whole texels, so the
    // meeting line may move by a texel (6 px here): the checks keep away from it.
    Image image(64, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x)
            image.SetPixel(x, y, x < 32 ? kRed : kBlue);
    const auto sprite = Sprite::FromTexture(renderer->CreateTexture(image));
    struct Case {
        const char* name;
        float turn;
    };
    for (const Case& c : {Case{"upright", 0}, Case{"turned half round", 180}}) {
        renderer->BeginFrame(Color::Black());
        // 400 x 300 around (50, 50): the colours meet on the screen's middle column.
        const Affine2D place = Affine2D::Translate({50, 50}) * Affine2D::Rotate(c.turn);
        renderer->DrawSprite(*sprite, Quad::FromRect({-200, -150, 400, 300}, place));
        const Image frame = renderer->ReadPixels();
        SaveArtifact(frame, std::string("clipped_sprite_") + (c.turn == 0 ? "upright" : "turned"));
        const Rgba8 left = c.turn == 0 ? kRed : kBlue, right = c.turn == 0 ? kBlue : kRed;
        EXPECT_TRUE(PixelNear(frame, 5, 5, left, 0)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 35, 95, left, 0)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 65, 5, right, 0)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 95, 95, right, 0)) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
