/*
 * Renders coloured sprites and samples pixels to check placement, transforms, tinting, sorting,
 * layers and bounds. Every test starts from the same scene, so a world point (x, y) is pixel (100
 * + 100x, 100 - 100y) until the camera moves. What is on top is decided by sorting order, then
 * depth, then place in the hierarchy, and a table of cases covers this. The world's count of drawn
 * sprites backs up the pixels where a covered or hidden sprite could not be told apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::world_test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A 200 x 200 screen showing 2 x 2 world units: 100 pixels per unit, the origin at (100, 100).
struct SpriteScene : WorldScene {
    SpriteScene() { camera->orthographicSize = 1; }
    SpriteRenderer& Add(const std::string& name, Rgba8 color, Vec3 position = {},
                        GameObject* parent = nullptr) {
        return AddSprite(name, color, position, parent);
    }
};

TEST(SpriteRenderer, DrawsAtItsPlaceThroughTheCamera) {
    SpriteScene scene;
    scene.Add("Red", kRed, {0.5f, 0.5f, 0});
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(150, 50), kRed));
    EXPECT_TRUE(Near(scene.Pixel(126, 26), kRed)) << "50 pixels wide around its pivot";
    // The sprite spans pixels 125 to 175, so 126 is just inside the edge and 122 just outside.
    EXPECT_TRUE(Near(scene.Pixel(122, 50), kBlack));
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kBlack));

    // The camera moves the view, not the sprite.
    scene.camera->transform().setPosition({0.5f, 0.5f, -10});
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kRed));
}

TEST(SpriteRenderer, ScaleRotationFlipAndTint) {
    SpriteScene scene;
    Image halves(40, 20);
    halves.Fill(kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            halves.SetPixel(x, y, kGreen);
    GameObject& o = GameObject::Create("Halves");
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::FromTexture(scene.renderer->CreateTexture(halves));
    // The sprite now covers x 60 to 140 and y 80 to 120, so pixels 70 and 130 lie near the outer
    // ends of the two halves.
    o.transform().setLocalScale({2, 2, 1});  // 80 x 40 pixels

    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(70, 100), kRed));
    EXPECT_TRUE(Near(scene.Pixel(130, 100), kGreen));

    r.flipX = true;
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(70, 100), kGreen));
    EXPECT_TRUE(Near(scene.Pixel(130, 100), kRed));

    // A quarter turn counter-clockwise: the left half ends at the bottom (flip still on).
    r.flipX = false;
    // With the flip off, the turn takes local -x to world -y, which is further down the screen.
    // The sprite is now 40 wide and 80 high, so pixel (70, 100), covered before, is empty.
    o.transform().setEulerAngles({0, 0, 90});
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 130), kRed));
    EXPECT_TRUE(Near(scene.Pixel(100, 70), kGreen));
    EXPECT_TRUE(Near(scene.Pixel(70, 100), kBlack));

    // Half of 255 over black gives about 128; the tolerance of 4 allows for rounding.
    r.color = Color{1, 1, 1, 0.5f};
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 130), {128, 0, 0, 255}, 4));
    // The tint multiplies each channel: red's (1, 0, 0) times (0, 0, 1) leaves nothing, yet the
    // sprite stays opaque and draws black.
    r.color = Color{0, 0, 1, 1};
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 130), kBlack)) << "blue times red";
}

enum class Top { First, Second };
// One row of the sorting table: how two overlapping sprites differ and which one must end up
// visible. First is red and second is blue.
struct SortCase {
    const char* what;
    int firstOrder, secondOrder;
    float firstZ, secondZ;
    bool secondIsChild;
    // Puts the second sprite at sibling index 0, ahead of the first, which turns the hierarchy
    // rule round.
    bool secondMovedBefore;
    Top top;
};

// Rows leave the stronger criteria equal, so that the named one decides. The exception is the
// second row, which sets them against each other: the first sprite is nearer at z -5 but loses to
// the higher order.
const SortCase kSortCases[] = {
    {"higher sorting order on top", 1, 0, 0, 0, false, false, Top::First},
    {"order beats depth", 0, 1, -5, 0, false, false, Top::Second},
    {"nearer to the camera on top", 0, 0, -1, 0, false, false, Top::First},
    {"later in the hierarchy on top", 0, 0, 0, 0, false, false, Top::Second},
    {"a child after its parent", 0, 0, 0, 0, true, false, Top::Second},
    {"moved before its sibling", 0, 0, 0, 0, false, true, Top::First},
};

class SpriteSorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(SpriteSorting, DecidesWhatIsOnTop) {
    const SortCase& c = GetParam();
    SpriteScene scene;
    SpriteRenderer& first = scene.Add("First", kRed, {0, 0, c.firstZ});
    SpriteRenderer& second = scene.Add("Second", kBlue, {0, 0, c.secondZ},
                                       c.secondIsChild ? &first.gameObject() : nullptr);
    first.sortingOrder = c.firstOrder;
    second.sortingOrder = c.secondOrder;
    if (c.secondMovedBefore) second.gameObject().SetSiblingIndex(0);
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), c.top == Top::First ? kRed : kBlue)) << c.what;
    // Both sprites must be drawn even though one is covered, which shows that the order decided
    // the colour and not a skipped sprite.
    EXPECT_EQ(scene.world->lastDrawn(), 2);
}

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// row's description, which has spaces.
INSTANTIATE_TEST_SUITE_P(Table, SpriteSorting, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SpriteRenderer, LayersDrawBeforeAndAfterTheUi) {
    SpriteScene scene;
    SpriteRenderer& below = scene.Add("Below", kRed, {-0.5f, 0, 0});
    SpriteRenderer& above = scene.Add("Above", kGreen, {0.5f, 0, 0});
    above.sortingLayer = SortingLayer::AboveUi;
    // Stands for the UI, which draws between the two passes.
    scene.test.engine().AddHook(
        FramePhase::Render,
        [&] {
            // The bar covers rows 80 to 120 across the screen, while the sprites span rows 75 to
            // 125. Row 77 therefore still shows the lower sprite above the bar.
            scene.renderer->FillRect({0, 80, 200, 40}, Color::White());
        },
        500);
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(50, 100), kWhite)) << "the UI covers the world";
    EXPECT_TRUE(Near(scene.Pixel(150, 100), kGreen)) << "effects cover the UI";
    EXPECT_TRUE(Near(scene.Pixel(50, 77), kRed));

    // Takes one sprite out through its object and the other through its component; both ways must
    // remove it from drawing.
    below.gameObject().SetActive(false);
    above.setEnabled(false);
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 0);
    EXPECT_TRUE(Near(scene.Pixel(50, 77), kBlack));
}

TEST(SpriteRenderer, BoundsAndVisibility) {
    SpriteScene scene;
    SpriteRenderer& r = scene.Add("Box", kRed, {0.5f, 0, 0});
    r.gameObject().transform().setLocalScale({2, 4, 1});
    // The 50 pixel sprite is 0.5 units wide. Scaled by 2 and 4 it measures 1 by 2 around (0.5, 0),
    // so it starts at (0, -1).
    Rect b = r.bounds();
    EXPECT_NEAR(b.x, 0, 1e-5);
    EXPECT_NEAR(b.y, -1, 1e-5);
    EXPECT_NEAR(b.width, 1, 1e-5);
    EXPECT_NEAR(b.height, 2, 1e-5);
    EXPECT_TRUE(r.IsVisible());
    // The box now spans x 2.5 to 3.5, wholly beyond the view's right edge at 1.
    r.gameObject().transform().setPosition({3, 0, 0});
    EXPECT_FALSE(r.IsVisible());
    r.sprite = nullptr;
    EXPECT_EQ(r.bounds().width, 0);
}

TEST(SpriteRenderer, ArtFromTheAssetsPicture) {
    SpriteScene scene;
    scene.background = Color::FromBytes(0x8f, 0xd3, 0x7a);
    SpriteCache sprites(*scene.renderer, TESSEL_ASSETS_DIR);
    const char* names[] = {"ui/star", "ui/ring", "ui/knob"};
    float x = -0.6f;
    int order = 0;
    for (const char* name : names) {
        GameObject& o = GameObject::Create(name);
        o.transform().setPosition({x, x / 2, 0});
        o.transform().setLocalScale({1.5f, 1.5f, 1});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = sprites.Get(name);
        r.sortingOrder = order++;
        // Stops at the first picture that fails to load and names it; otherwise the failure would
        // show up only as a wrong count at the end.
        ASSERT_TRUE(r.sprite) << name;
        x += 0.6f;
    }
    scene.Frame();
    scene.Save("sprites");
    EXPECT_EQ(scene.world->lastDrawn(), 3);
}

}  // namespace
}  // namespace engine::world_test
