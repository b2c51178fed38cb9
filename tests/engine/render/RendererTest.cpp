// Offscreen drawing through the real SDL software renderer, checked on key pixels.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

// Draws into a 100 x 100 offscreen renderer and checks single pixels on both sides of the expected
// edges. SetUp begins a black frame at scale 1, so logical coordinates equal output pixels and
// untouched spots read black. Each test then draws, calls ReadPixels and compares; clips and
// targets are stacks, popped in reverse order. The last two tests build their own renderers, one
// for scale 2 and one for what happens to a texture after its renderer is gone.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = MakeOffscreen(100, 100);
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the pointer unchecked.
        ASSERT_NE(renderer, nullptr);
        renderer->BeginFrame(Color::Black());
    }
    // A new fixture is built for each test, so a clip left pushed by one can't reach the next.
    std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, OffscreenHasLogicalSizeAndClearColour) {
    EXPECT_EQ(renderer->LogicalSize(), (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(renderer->PixelScale(), 1.f);
    // Begins the frame anew: the colour replaces the black from SetUp right into the corners.
    renderer->BeginFrame(*Color::FromHex("#336699"));
    const Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.Width(), 100);
    ASSERT_EQ(frame.Height(), 100);
    EXPECT_TRUE(PixelNear(frame, 0, 0, {0x33, 0x66, 0x99, 255}, 0));
    EXPECT_TRUE(PixelNear(frame, 99, 99, {0x33, 0x66, 0x99, 255}, 0));
}

TEST_F(RendererTest, FillRectCoversExactlyItsPixels) {
    renderer->FillRect({10, 20, 30, 40}, Color::FromBytes(255, 0, 0));
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "fill_rect");
    EXPECT_TRUE(PixelNear(frame, 10, 20, kRed, 0));
    // Right and bottom edges are exclusive: 10 + 30 = 40 and 20 + 40 = 60, so the last covered
    // pixel is (39, 59).
    EXPECT_TRUE(PixelNear(frame, 39, 59, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, 9, 20, kBlack, 0));
    EXPECT_TRUE(PixelNear(frame, 40, 30, kBlack, 0));
    EXPECT_TRUE(PixelNear(frame, 20, 60, kBlack, 0));
}

TEST_F(RendererTest, TintMultipliesTheSpriteAndAlphaBlends) {
    auto white = SolidSprite(*renderer, 8, 8);
    renderer->FillRect({0, 0, 100, 100}, Color::FromBytes(0, 0, 255));
    // White times the tint gives the tint itself, and being opaque it hides the blue below.
    renderer->DrawSprite(*white, Rect{10, 10, 30, 30}, Color::FromBytes(255, 128, 0));
    renderer->DrawSprite(*white, Rect{50, 10, 30, 30}, Color{1, 0, 0, 0.5f});
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "tint_alpha");
    EXPECT_TRUE(PixelNear(frame, 25, 25, {255, 128, 0, 255}));
    // Half red over blue.
    EXPECT_TRUE(PixelNear(frame, 65, 25, {128, 0, 127, 255}));
    EXPECT_TRUE(PixelNear(frame, 25, 60, kBlue, 0));
}

TEST_F(RendererTest, RotatedQuadCoversItsDiamond) {
    // A 40x40 square turned 45 degrees about (50, 50): a diamond reaching 28 px from the centre.
    const Affine2D turn = Affine2D::Translate({50, 50}) * Affine2D::Rotate(45);
    // The product turns the square about its own centre at the origin first and moves it to (50,
    // 50) afterwards; the other order would swing it around the screen's corner.
    renderer->FillQuad(Quad::FromRect({-20, -20, 40, 40}, turn), Color::FromBytes(0, 255, 0));
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "rotated_quad");
    EXPECT_TRUE(PixelNear(frame, 50, 50, kGreen, 0));
    // The tip lies at 50 - 28.3 = 21.7, so y = 25 is just inside it.
    EXPECT_TRUE(PixelNear(frame, 50, 25, kGreen, 0));  // top tip
    EXPECT_TRUE(PixelNear(frame, 75, 50, kGreen, 0));  // right tip
    // The unrotated square's corners stay empty.
    EXPECT_TRUE(PixelNear(frame, 32, 32, kBlack, 0));
    // The distances 17 + 17 = 34 exceed 28.3, so the point is outside the diamond, though the
    // unturned square (30 to 70) would cover it.
    EXPECT_TRUE(PixelNear(frame, 67, 67, kBlack, 0));
}

TEST_F(RendererTest, SpriteFlipMirrorsTheTexture) {
    Image image(2, 1);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, kGreen);
    // Smoothing is off so each of the two texels becomes a flat 20-pixel half. Blending between
    // them could tint the pixels checked here with a tolerance of 0.
    auto sprite = Sprite::FromTexture(renderer->CreateTexture(image, {.smooth = false}));
    renderer->DrawSprite(*sprite, Rect{0, 0, 40, 20});
    renderer->DrawSprite(*sprite, Rect{0, 40, 40, 20}, Color::White(), Flip{.x = true});
    const Image frame = renderer->ReadPixels();
    EXPECT_TRUE(PixelNear(frame, 5, 10, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, 35, 10, kGreen, 0));
    EXPECT_TRUE(PixelNear(frame, 5, 50, kGreen, 0));
    EXPECT_TRUE(PixelNear(frame, 35, 50, kRed, 0));
}

TEST_F(RendererTest, NestedClipsIntersect) {
    renderer->PushClip({10, 10, 50, 50});
    renderer->PushClip({40, 40, 50, 50});
    // 10 to 60 and 40 to 90 overlap from 40 to 60 on both axes.
    EXPECT_EQ(renderer->CurrentClip(), (Rect{40, 40, 20, 20}));
    renderer->FillRect({0, 0, 100, 100}, Color::FromBytes(255, 0, 0));
    renderer->PopClip();
    // Only the outer clip is left, so the green begins at 10 rather than 0.
    renderer->FillRect({0, 0, 30, 30}, Color::FromBytes(0, 255, 0));
    renderer->PopClip();
    EXPECT_EQ(renderer->CurrentClip(), std::nullopt);
    renderer->FillRect({90, 0, 10, 10}, Color::FromBytes(0, 0, 255));
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "nested_clips");
    EXPECT_TRUE(PixelNear(frame, 50, 50, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, 39, 50, kBlack, 0));  // inside the outer clip only
    EXPECT_TRUE(PixelNear(frame, 65, 50, kBlack, 0));  // inside the inner clip only
    EXPECT_TRUE(PixelNear(frame, 5, 5, kBlack, 0));    // green clipped by the outer clip
    EXPECT_TRUE(PixelNear(frame, 20, 20, kGreen, 0));
    EXPECT_TRUE(PixelNear(frame, 95, 5, kBlue, 0));  // no clip left
}

TEST_F(RendererTest, DisjointClipsDrawNothing) {
    renderer->PushClip({0, 0, 20, 20});
    renderer->PushClip({50, 50, 20, 20});
    // The two clips share no area. That empty result must still count as a clip; taken for "no
    // clip" it would paint the whole frame red.
    renderer->FillRect({0, 0, 100, 100}, Color::FromBytes(255, 0, 0));
    const Image frame = renderer->ReadPixels();
    // This point lies in the first clip only and the next one in the second only, so using either
    // clip alone would show red.
    EXPECT_TRUE(PixelNear(frame, 10, 10, kBlack, 0));
    EXPECT_TRUE(PixelNear(frame, 60, 60, kBlack, 0));
}

TEST_F(RendererTest, RenderTargetDrawsAndReadsBack) {
    auto target = renderer->CreateRenderTarget({20, 10});
    ASSERT_NE(target, nullptr);
    renderer->PushClip({0, 0, 90, 90});  // the screen's clip does not follow into the target
    // From here drawing, clips and ReadPixels work on the target, in its own coordinates, until
    // PopTarget.
    renderer->PushTarget(*target);
    EXPECT_EQ(renderer->CurrentClip(), std::nullopt);
    renderer->FillRect({0, 0, 10, 10}, Color::FromBytes(255, 0, 0));
    // Lets the green through in the top three rows only: (15, 1) is green while (15, 5) keeps the
    // target's transparent start.
    renderer->PushClip({0, 0, 20, 3});
    renderer->FillRect({10, 0, 10, 10}, Color::FromBytes(0, 255, 0));
    renderer->PopClip();
    // Must be read before PopTarget; afterwards the same call returns the screen.
    const Image inside = renderer->ReadPixels();
    renderer->PopTarget();
    // The screen's clip was set aside, not lost, and comes back with the screen.
    EXPECT_EQ(renderer->CurrentClip(), (Rect{0, 0, 90, 90}));
    renderer->PopClip();
    EXPECT_TRUE(PixelNear(inside, 15, 1, kGreen, 0));
    ASSERT_EQ(inside.Width(), 20);
    ASSERT_EQ(inside.Height(), 10);
    EXPECT_TRUE(PixelNear(inside, 5, 5, kRed, 0));
    EXPECT_EQ(inside.PixelBytesAt(15, 5).a, 0);  // still transparent
    // The screen was untouched; the target then draws like any sprite.
    EXPECT_TRUE(PixelNear(renderer->ReadPixels(), 5, 5, kBlack, 0));
    // Drawn at twice its size: screen (50, 50) shows target pixel (5, 5), red, and (70, 50) shows
    // (15, 5), transparent over black.
    renderer->DrawSprite(*target->AsSprite(), Rect{40, 40, 40, 20});
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "render_target");
    EXPECT_TRUE(PixelNear(frame, 50, 50, kRed));
    EXPECT_TRUE(PixelNear(frame, 70, 50, kBlack));
}

TEST_F(RendererTest, GeometryWithVertexColours) {
    const Vertex v[] = {{{10, 10}, Color::FromBytes(255, 0, 0), {}},
                        {{90, 10}, Color::FromBytes(255, 0, 0), {}},
                        {{50, 90}, Color::FromBytes(0, 0, 255), {}}};
    const int indices[] = {0, 1, 2};
    // With no texture the vertex colours are used as they are and blended across the triangle.
    renderer->DrawGeometry(nullptr, v, indices);
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "geometry");
    // At y = 12 the blue share is about 2 / 80 and at y = 85 about 75 / 80, so the loose limits
    // leave room for differences in rounding.
    const Rgba8 top = frame.PixelBytesAt(50, 12), bottom = frame.PixelBytesAt(50, 85);
    EXPECT_GT(top.r, 200);
    EXPECT_GT(bottom.b, 180);
    // At this height the triangle is just 10 pixels wide, from 45 to 55.
    EXPECT_TRUE(PixelNear(frame, 15, 80, kBlack, 0));
}

TEST_F(RendererTest, BadGeometryIsRefusedWithAMessage) {
    LogCapture log;
    const Vertex v[] = {{{10, 10}, Color::White(), {}},
                        {{90, 10}, Color::White(), {}},
                        {{50, 90}, Color::White(), {}}};
    const int outOfRange[] = {0, 1, 7};
    // Both indices are valid, but their count is not a multiple of three.
    const int notTriangles[] = {0, 1};
    renderer->DrawGeometry(nullptr, v, outOfRange);
    renderer->DrawGeometry(nullptr, v, notTriangles);
    EXPECT_EQ(log.Count("geometry index"), 2);
    // The call is refused as a whole before anything reaches the backend, so the triangle's inside
    // stays black too.
    EXPECT_EQ(renderer->FrameDrawCalls(), 0);
    EXPECT_TRUE(PixelNear(renderer->ReadPixels(), 50, 30, kBlack, 0));
}

TEST(RendererHiDpiTest, LogicalCoordinatesScaleToOutputPixels) {
    auto renderer = MakeOffscreen(50, 40, 2);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->OutputSize(), (Vec2{100, 80}));
    renderer->BeginFrame(Color::Black());
    renderer->FillRect({10, 10, 5, 5}, Color::FromBytes(255, 0, 0));
    renderer->PushClip({0, 0, 12, 40});
    renderer->FillRect({0, 30, 50, 5}, Color::FromBytes(0, 255, 0));
    const Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.Width(), 100);
    EXPECT_TRUE(PixelNear(frame, 20, 20, kRed, 0));
    // Logical 10 to 15 becomes output 20 to 30, with 30 excluded.
    EXPECT_TRUE(PixelNear(frame, 29, 29, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, 30, 30, kBlack, 0));
    // The clip's right edge scales as well: logical 12 is output 24, so column 23 is the last
    // green one.
    EXPECT_TRUE(PixelNear(frame, 23, 65, kGreen, 0));
    EXPECT_TRUE(PixelNear(frame, 24, 65, kBlack, 0));
    // Targets follow the output's resolution.
    auto target = renderer->CreateRenderTarget({10, 5});
    ASSERT_NE(target, nullptr);
    // Logical 10 becomes 20 texels at scale 2, while the sprite still reports its logical size.
    EXPECT_EQ(target->GetTexture()->Width(), 20);
    EXPECT_EQ(target->AsSprite()->Size(), (Vec2{10, 5}));
}

TEST(RendererLifetimeTest, TexturesOutlivingTheRendererAreDeadNotDangling) {
    // Declared outside the block so it outlives the renderer destroyed at the block's end.
    std::shared_ptr<Texture> texture;
    {
        auto renderer = MakeOffscreen(10, 10);
        ASSERT_NE(renderer, nullptr);
        Image image(4, 4);
        image.Fill(kWhite);
        texture = renderer->CreateTexture(image);
        ASSERT_TRUE(texture && texture->Alive());
    }
    EXPECT_FALSE(texture->Alive());
    // A holder can tell a dead texture by Alive or by the null handle, instead of keeping a
    // pointer to freed memory.
    EXPECT_EQ(texture->Native(), nullptr);
}

}  // namespace
}  // namespace engine::test
