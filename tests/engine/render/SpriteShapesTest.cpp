// Sliced and filled sprites drawn offscreen, checked on key pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteMesh.h"

namespace engine::test {
namespace {

// Draws nine-piece and partly filled sprites into an offscreen renderer, reads the frame back and
// compares chosen pixels with exact colours. Each picture follows the same order: BeginFrame
// clears to black, the sprite is drawn, then ReadPixels returns the result, so a black pixel means
// nothing was drawn there. The sliced tests place their probes right beside the borders between
// pieces, and the filled tests run a table of cases with points that must be covered or left bare.
// The last test skips the renderer and checks the fill polygon's corners directly.
TEST(SlicedSpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    for (float scale : {1.f, 2.f}) {
        auto renderer = MakeOffscreen(100, 80, scale);
        ASSERT_NE(renderer, nullptr);
        SpriteCache cache(*renderer, RenderDataDir());
        auto panel = cache.Get("panel");
        ASSERT_NE(panel, nullptr);
        renderer->BeginFrame(Color::Black());
        renderer->DrawSlicedSprite(*panel, Quad::FromRect({5, 5, 90, 60}));
        const Image frame = renderer->ReadPixels();
        SaveArtifact(frame, "sliced_x" + std::to_string(int(scale)));
        // Takes logical coordinates and truncates to an output pixel. The half-pixel probes hit
        // the edge of a piece at both scales: 14.5 gives pixel 14 at scale 1 and 29 at scale 2,
        // the last one of a corner spanning 5 to 15.
        auto at = [&](float x, float y) {
            return frame.PixelBytesAt(int(x * scale), int(y * scale));
        };
        // Corners stay 10x10 logical pixels.
        EXPECT_EQ(at(5, 5), kRed) << scale;
        EXPECT_EQ(at(14.5f, 14.5f), kRed) << scale;
        // The panel covers x 5 to 95 and y 5 to 65, so the bottom-right corner starts at (85, 55)
        // and this is its first pixel.
        EXPECT_EQ(at(85.5f, 55.5f), kRed) << scale;
        EXPECT_EQ(at(94.5f, 64.5f), kRed) << scale;
        // Edges and centre stretch.
        EXPECT_EQ(at(15.5f, 10), kGreen) << scale;
        EXPECT_EQ(at(84.5f, 60), kGreen) << scale;
        EXPECT_EQ(at(10, 35), kGreen) << scale;
        EXPECT_EQ(at(50, 35), kBlue) << scale;
        // The centre spans x 15 to 85 and y 15 to 55, so this is its last pixel before the
        // bottom-right corner.
        EXPECT_EQ(at(84.5f, 54.5f), kBlue) << scale;
        // One pixel beyond the right edge at 95, to show that the panel does not spill out of its
        // rect.
        EXPECT_EQ(at(96, 35), kBlack) << scale;
    }
}

// A panel scaling in passes through fractional places and sizes: its nine pieces must still meet.
TEST(SlicedSpriteTest, NoSeamBetweenThePiecesAtFractionalPlacesAndSizes) {
    for (float scale : {1.f, 2.f}) {
        auto renderer = MakeOffscreen(200, 200, scale);
        ASSERT_NE(renderer, nullptr);
        // All nine pieces are plain white, so a darker pixel inside the panel can only be the
        // black background showing between two pieces.
        Image white(30, 30);
        white.Fill({255, 255, 255, 255});
        auto sprite = Sprite::FromTexture(renderer->CreateTexture(white), {0.5f, 0.5f});
        // Borders of 10 on a 30 px texture leave a 10 px centre, so none of the nine pieces is
        // empty.
        sprite->border = {10, 10, 10, 10};
        int seams = 0;
        // Eight offsets (0 to 0.91) times six sizes (60 to 61.85) give 48 panels at each scale.
        for (float offset = 0; offset < 1; offset += 0.13f) {
            for (float size = 60; size < 62; size += 0.37f) {
                renderer->BeginFrame(Color::Black());
                // The y offset and the width get factors of their own, so horizontal and vertical
                // joins fall on different fractions of a pixel.
                const Rect r{20 + offset, 20 + offset * 0.7f, size * 1.3f, size};
                renderer->DrawSlicedSprite(*sprite, Quad::FromRect(r));
                const Image frame = renderer->ReadPixels();
                // Inside the panel (clear of its outer edge) every pixel is white.
                for (int y = int((r.y + 2) * scale); y < int((r.y + r.height - 2) * scale); ++y) {
                    for (int x = int((r.x + 2) * scale); x < int((r.x + r.width - 2) * scale); ++x)
                        seams += frame.PixelBytesAt(x, y).r != 255;
                }
            }
        }
        // Seams are counted and checked once per scale, so a broken join gives one failure with a
        // total instead of one per pixel.
        EXPECT_EQ(seams, 0) << "scale " << scale;
    }
}

// Three draws with different options share one frame. Their rects do not overlap, so each probe
// below belongs to exactly one of them.
TEST(SlicedSpriteTest, BordersScaleAndShrinkInSmallRects) {
    auto renderer = MakeOffscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto panel = cache.Get("panel");
    ASSERT_NE(panel, nullptr);
    renderer->BeginFrame(Color::Black());
    // Borders doubled: 20 px corners.
    renderer->DrawSlicedSprite(*panel, Quad::FromRect({0, 0, 60, 60}), Color::White(),
                               {.bordersScale = 2});
    // A 10x10 rect is smaller than its 20 px of borders: each corner shrinks to 5 px.
    renderer->DrawSlicedSprite(*panel, Quad::FromRect({70, 0, 10, 10}));
    // No centre.
    renderer->DrawSlicedSprite(*panel, Quad::FromRect({0, 65, 60, 35}), Color::White(),
                               {.fillCenter = false});
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "sliced_options");
    // With doubled borders the corner covers 0 to 20, so 19 is still corner, 21 is already the top
    // edge, and the centre fills 20 to 40.
    EXPECT_EQ(frame.PixelBytesAt(19, 19), kRed);
    EXPECT_EQ(frame.PixelBytesAt(21, 19), kGreen);
    EXPECT_EQ(frame.PixelBytesAt(30, 30), kBlue);
    // The 10 px rect starts at x = 70 and is split into two 5 px corners, 70 to 75 and 75 to 80,
    // with no edge piece between them.
    EXPECT_EQ(frame.PixelBytesAt(74, 4), kRed);
    EXPECT_EQ(frame.PixelBytesAt(75, 4), kRed);  // the right corner starts at once
    // This rect covers y 65 to 100. Its 10 px borders leave a hollow from 75 to 90, so row 82
    // stays background while row 67 lies in the top border.
    EXPECT_EQ(frame.PixelBytesAt(30, 82), kBlack);
    EXPECT_EQ(frame.PixelBytesAt(30, 67), kGreen);
}

TEST(SlicedSpriteTest, RotatedSliceFollowsTheTransform) {
    auto renderer = MakeOffscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto panel = cache.Get("panel");
    ASSERT_NE(panel, nullptr);
    renderer->BeginFrame(Color::Black());
    // A 60x40 panel turned a quarter: 40 wide, 60 tall on screen, centred at (50, 50).
    const Affine2D turn = Affine2D::Translate({50, 50}) * Affine2D::Rotate(90);
    renderer->DrawSlicedSprite(*panel, Rect{-30, -20, 60, 40}, turn);
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "sliced_rotated");
    EXPECT_EQ(frame.PixelBytesAt(50, 50), kBlue);
    // After the turn the panel covers x 30 to 70 and y 20 to 80. Corners are still 10 px, so (34,
    // 24) and (65, 75) lie in opposite ones.
    EXPECT_EQ(frame.PixelBytesAt(34, 24), kRed);
    EXPECT_EQ(frame.PixelBytesAt(65, 75), kRed);
    EXPECT_EQ(frame.PixelBytesAt(34, 50), kGreen);
    EXPECT_EQ(frame.PixelBytesAt(50, 22), kGreen);
    // An unturned panel would reach from x = 20 to 80 and cover this point, so black here proves
    // that the slices were rotated.
    EXPECT_EQ(frame.PixelBytesAt(25, 50), kBlack);
}

// One row of the fill table. The name labels both the saved picture and the failure messages.
struct FillCase {
    std::string name;
    // Given in the order method, origin, amount, clockwise. The origin is a plain int because each
    // method has its own origin enum, so the enum used in a row must match its method.
    FillSettings fill;
    std::vector<Vec2> shown;   // points of the 100x100 quad that show the sprite
    std::vector<Vec2> hidden;  // points that stay background
};

// Points near each quadrant's centre and the four edge midpoints.
constexpr Vec2 kTopLeft{25, 25}, kTopRight{75, 25}, kBottomLeft{25, 75}, kBottomRight{75, 75};

// Probe points keep clear of the fill's boundary, because the test allows no colour tolerance and
// a blended edge pixel would fail.
std::vector<FillCase> FillCases() {
    using M = FillMethod;
    // A linear fill of 0.3 from the left ends at x = 30, so 28 shows and 32 does not. Radial90 at
    // 0.25 sweeps 22.5 degrees from its corner: seen from the top right, (50, 5) lies about 6
    // degrees below the top edge and shows, while (60, 20) lies about 27 degrees below it and
    // stays hidden.
    return {
        {"horizontal_left_30",
         {M::Horizontal, int(OriginHorizontal::Left), 0.3f, true},
         {{5, 50}, {28, 95}},
         {{32, 50}, {90, 5}}},
        {"horizontal_right_30",
         {M::Horizontal, int(OriginHorizontal::Right), 0.3f, true},
         {{75, 50}},
         {{65, 50}, {5, 5}}},
        {"vertical_bottom_25",
         {M::Vertical, int(OriginVertical::Bottom), 0.25f, true},
         {{50, 80}},
         {{50, 70}}},
        {"vertical_top_25",
         {M::Vertical, int(OriginVertical::Top), 0.25f, true},
         {{50, 20}},
         {{50, 30}}},
        {"radial360_bottom_cw_25",
         {M::Radial360, int(Origin360::Bottom), 0.25f, true},
         {kBottomLeft},
         {kTopLeft, kTopRight, kBottomRight}},
        {"radial360_bottom_ccw_25",
         {M::Radial360, int(Origin360::Bottom), 0.25f, false},
         {kBottomRight},
         {kTopLeft, kTopRight, kBottomLeft}},
        {"radial360_top_ccw_75",
         {M::Radial360, int(Origin360::Top), 0.75f, false},
         {kTopLeft, kBottomLeft, kBottomRight},
         {kTopRight}},
        {"radial360_right_cw_50",
         {M::Radial360, int(Origin360::Right), 0.5f, true},
         {kBottomLeft, kBottomRight, {50, 90}},
         {kTopLeft, kTopRight, {50, 10}}},
        {"radial360_full",
         {M::Radial360, 0, 1.f, true},
         {kTopLeft, kTopRight, kBottomLeft, kBottomRight, {2, 2}, {97, 97}},
         {}},
        {"radial360_empty", {M::Radial360, 0, 0.f, true}, {}, {kTopLeft, {50, 50}}},
        {"radial90_bottomleft_cw_50",
         {M::Radial90, int(Origin90::BottomLeft), 0.5f, true},
         {{10, 10}, {20, 60}},
         {{90, 90}, {60, 80}}},
        {"radial90_topright_ccw_25",
         {M::Radial90, int(Origin90::TopRight), 0.25f, false},
         {{10, 10}, {50, 5}},
         {{60, 20}, {20, 60}, {90, 90}}},
        {"radial180_bottom_cw_50",
         {M::Radial180, int(Origin180::Bottom), 0.5f, true},
         {kTopLeft, kBottomLeft},
         {kTopRight, kBottomRight}},
        {"radial180_left_ccw_50",
         {M::Radial180, int(Origin180::Left), 0.5f, false},
         {kBottomLeft, kBottomRight},
         {kTopLeft, kTopRight}},
    };
}

TEST(FilledSpriteTest, FillMethodsShowTheirPart) {
    auto renderer = MakeOffscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    auto white = SolidSprite(*renderer, 16, 16);
    for (const FillCase& c : FillCases()) {
        // The renderer is reused for every case, so without this clear an earlier fill would still
        // show at the hidden points.
        renderer->BeginFrame(Color::Black());
        // The sprite is white, so the tint comes out unchanged and can be compared exactly.
        renderer->DrawFilledSprite(*white, Quad::FromRect({0, 0, 100, 100}), c.fill,
                                   Color::FromBytes(255, 200, 0));
        const Image frame = renderer->ReadPixels();
        SaveArtifact(frame, "filled_" + c.name);
        for (Vec2 p : c.shown) {
            EXPECT_TRUE(PixelNear(frame, int(p.x), int(p.y), {255, 200, 0, 255}, 0))
                << c.name << " at " << p.x << "," << p.y;
        }
        for (Vec2 p : c.hidden) {
            EXPECT_TRUE(PixelNear(frame, int(p.x), int(p.y), kBlack, 0))
                << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(FilledSpriteTest, FillMapsTheTextureNotJustTheShape) {
    auto renderer = MakeOffscreen(100, 50);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto badge = cache.Get("shapes/badge");  // left red, right blue
    ASSERT_NE(badge, nullptr);
    renderer->BeginFrame(Color::Black());
    // Filling 0.75 from the right shows x 25 to 100. The badge keeps its full-size mapping, with
    // red up to x = 50 and blue after it, so the fill cuts away part of the red half.
    renderer->DrawFilledSprite(*badge, Quad::FromRect({0, 0, 100, 50}),
                               {FillMethod::Horizontal, int(OriginHorizontal::Right), 0.75f, true});
    const Image frame = renderer->ReadPixels();
    EXPECT_TRUE(PixelNear(frame, 10, 25, kBlack, 0));
    EXPECT_TRUE(PixelNear(frame, 40, 25, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, 90, 25, kBlue, 0));
}

TEST(FilledSpriteTest, PolygonEdgesAreExactAtKnownAmounts) {
    // Radial 360 from the bottom, clockwise, 1/8: from the bottom centre to the bottom-left
    // corner.
    const auto eighth = FillPolygon({FillMethod::Radial360, int(Origin360::Bottom), 0.125f, true});
    // The size is asserted first because the lines below index into the polygon.
    ASSERT_EQ(eighth.size(), 3u);
    EXPECT_NEAR(eighth[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(eighth[0].y, 0.5f, 1e-5f);
    const Vec2 a = eighth[1], b = eighth[2];
    // Points are in unit coordinates with y growing downwards. The two outer points may come in
    // either order, so their x values are compared as a minimum and a maximum.
    EXPECT_NEAR(std::min(a.x, b.x), 0.f, 1e-5f);
    EXPECT_NEAR(std::max(a.x, b.x), 0.5f, 1e-5f);
    EXPECT_NEAR(a.y, 1.f, 1e-5f);
    EXPECT_NEAR(b.y, 1.f, 1e-5f);
    // Amounts are clamped.
    EXPECT_TRUE(FillPolygon({FillMethod::Horizontal, 0, -1.f, true}).empty());
    // An amount of 3 counts as 1 and gives the whole quad: four corners, with the right side at x
    // = 1 rather than 3.
    const auto over = FillPolygon({FillMethod::Horizontal, 0, 3.f, true});
    ASSERT_EQ(over.size(), 4u);
    EXPECT_FLOAT_EQ(over[1].x, 1.f);
}

}  // namespace
}  // namespace engine::test
