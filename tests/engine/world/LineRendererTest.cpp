/*
 * Renders lines into a small black scene and reads pixels back to check placement, colour along
 * the length, texture repeats and degenerate point lists. Each test builds its own scene, sets up
 * one line, runs a frame and samples the result. At 100 pixels per world unit with the origin in
 * the middle, world (x, y) lands on pixel (100 + 100x, 100 - 100y), which is how the sample points
 * are chosen.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/world/LineRenderer.h"

namespace engine::world_test {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// 200 x 200 pixels showing 2 x 2 world units around the origin.
struct LineScene : WorldScene {
    LineScene() { camera->orthographicSize = 1; }
};

TEST(LineRenderer, LocalPointsFollowTheWholeTransform) {
    LineScene scene;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().setLocalEulerAngles({0, 0, 90});
    GameObject& o = GameObject::Create("Line", &parent);
    o.transform().setLocalPosition({0, -0.5f, 0});  // under the turned parent: x +0.5
    auto& line = o.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.widthMultiplier = 0.1f;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});  // along the parent's y after the turn
    scene.Frame();
    scene.Save("line_local_space");
    // World from (0.5, 0) to (0.5, 1): screen x 150, y from 100 up to 0.
    EXPECT_TRUE(Near(scene.Pixel(150, 50), kWhite));
    // Pixel row 110 is world y -0.1, below the line's start even with half the width added.
    EXPECT_TRUE(Near(scene.Pixel(150, 110), kBlack));
    // World x 0 is where the line would stand if the child's own offset were lost and only the
    // parent's turn applied.
    EXPECT_TRUE(Near(scene.Pixel(100, 50), kBlack));
    // The bounds are in world space and grow by half the width, 0.05, on every side: x starts at
    // 0.5 - 0.05 and the height is 1 + 2 * 0.05.
    Rect b = line.bounds();
    EXPECT_NEAR(b.x, 0.45f, 1e-4f);
    EXPECT_NEAR(b.y, -0.05f, 1e-4f);
    EXPECT_NEAR(b.height, 1.1f, 1e-4f);
}

TEST(LineRenderer, GradientKeysColourTheLengthAndSetColorRewritesThem) {
    LineScene scene;
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.widthMultiplier = 0.2f;
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.colorGradient.colorKeys = {{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}};
    scene.Frame();
    scene.Save("line_gradient");
    // The samples sit just inside both ends. Pixel 2 is about 1% along the line, so a little of
    // the other key's colour is mixed in and the limits leave room for it.
    Rgba8 left = scene.Pixel(2, 100), right = scene.Pixel(197, 100), mid = scene.Pixel(100, 100);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    EXPECT_NEAR(mid.r, 128, 8);
    EXPECT_NEAR(mid.b, 128, 8);

    line.colorGradient.SetColor(Color{0, 1, 0, 1});
    // SetColor keeps a key at each end instead of collapsing to one. The size is asserted first
    // because the next line indexes the second key.
    ASSERT_EQ(line.colorGradient.colorKeys.size(), 2u);
    EXPECT_EQ(line.colorGradient.colorKeys[1].time, 1);
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(2, 100), {0, 255, 0, 255}));
}

TEST(LineRenderer, TextureRepeatsAlongTheLength) {
    LineScene scene;
    // Half white, half clear: one dot per repeat.
    Image dot(20, 10);
    // Clear texels let the black background through, so a gap between dots reads as a low red
    // value.
    dot.Fill({0, 0, 0, 0});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            dot.SetPixel(x, y, kWhite);
    auto& line = GameObject::Create("Dotted").AddComponent<LineRenderer>();
    line.widthMultiplier = 0.2f;
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.sprite = Sprite::FromTexture(scene.renderer->CreateTexture(dot));
    // Length 2, width 0.2: ten repeats, each 20 pixels on screen.
    line.textureScale = {2 / 0.2f, 1};
    scene.Frame();
    scene.Save("line_dotted");
    int dots = 0;
    bool wasWhite = false;
    // Counts changes from dark to white rather than white pixels. Starting with wasWhite false
    // makes a dot that begins at pixel 0 count as well.
    for (int x = 0; x < 200; ++x) {
        bool white = scene.Pixel(x, 100).r > 128;
        if (white && !wasWhite) ++dots;
        wasWhite = white;
    }
    EXPECT_EQ(dots, 10);

    // Tile mode gives the same from the width alone.
    line.textureMode = LineTextureMode::Tile;
    // The scale goes back to 1 so that the tile length comes from the width: 0.2 units are 20
    // pixels, white for the first 10 and clear for the rest. Pixels 5, 15 and 25 are therefore
    // dot, gap and next dot.
    line.textureScale = {1, 1};
    scene.Frame();
    EXPECT_TRUE(scene.Pixel(5, 100).r > 128);
    EXPECT_TRUE(scene.Pixel(15, 100).r < 128);
    EXPECT_TRUE(scene.Pixel(25, 100).r > 128);
}

TEST(LineRenderer, FewerThanTwoPointsDrawNothing) {
    LineScene scene;
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}});
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kBlack));
    EXPECT_EQ(line.bounds().width, 0);
    // Growing the list makes room for index 2 but not for 7. The length of 0.5 holds only if the
    // point added in the middle lies on the way from the first point to the last.
    line.setPositionCount(3);
    EXPECT_EQ(line.positionCount(), 3);
    line.SetPosition(2, {0.5f, 0, 0});
    line.SetPosition(7, {9, 9, 9});  // ignored
    EXPECT_NEAR(line.WorldLength(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::world_test
