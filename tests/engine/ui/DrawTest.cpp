/*
 * Draws small UI scenes and checks single pixels of the result. A test builds boxes under the
 * canvas, runs a frame and compares chosen points with the expected colours; a change made
 * afterwards is checked after another frame. Box positions are relative to the parent's lower left
 * corner, so nested boxes have to be added up to find their place on the canvas. Sample points lie
 * where only one explanation fits the colour, such as an overlap or a spot just past an edge.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

using testing::Near;
using testing::UiScene;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Gives the object a plain coloured image and returns it, so that callers can go on to set its
// type or fill.
Image& Fill(GameObject& o, Color c) {
    auto& image = o.AddComponent<Image>();
    image.setColor(c);
    return image;
}

// Canvas 240x320: a canvas point (x, y up) is pixel (x, 320 - y).
Rgba8 At(UiScene& s, int x, int yUp) {
    // Pixel rows count down from the top and run from 0 to 319, hence the extra 1: a yUp of 0 is
    // row 319 and 80 is row 239.
    return s.Pixel(x, 320 - 1 - yUp);
}

TEST(UiDrawTest, HierarchyOrderSortOrderAndActivityDecideWhatShows) {
    UiScene s;
    GameObject& red = s.Box("red", {20, 20, 100, 100});
    Fill(red, {1, 0, 0, 1});
    // Red covers 20 to 120 and blue 60 to 160 on both axes, so (80, 80) lies in both and (30, 30)
    // in red alone.
    GameObject& blue = s.Box("blue", {60, 60, 100, 100});
    Fill(blue, {0, 0, 1, 1});
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kBlue) << "later sibling on top";
    EXPECT_EQ(At(s, 30, 30), kRed);

    blue.SetAsFirstSibling();
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kRed) << "reordered";

    // A second canvas with a higher sorting order draws over the first, whatever came first.
    GameObject& top = CreateUiObject("TopCanvas");
    top.AddComponent<Canvas>().setSortingOrder(5);
    s.canvas->GetComponent<Canvas>()->setSortingOrder(2);
    Fill(s.Box("green", {70, 70, 20, 20}, &top), {0, 1, 0, 1});
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kGreen);
    // Sorting order 1 is below the first canvas's 2, so the green box is now hidden behind red and
    // blue. It shows again further down, once both are gone.
    top.GetComponent<Canvas>()->setSortingOrder(1);
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kRed) << "now below the first canvas";

    red.SetActive(false);
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kBlue) << "inactive object not drawn";
    EXPECT_EQ(At(s, 30, 30), kBlack);
    blue.GetComponent<Image>()->setEnabled(false);
    s.Frame();
    EXPECT_EQ(At(s, 80, 80), kGreen) << "disabled graphic not drawn";
    EXPECT_EQ(At(s, 150, 150), kBlack);
    s.Save("draw_order");
}

TEST(UiDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    UiScene s;
    GameObject& outer = s.Box("outer", {0, 0, 240, 320});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.setAlpha(0.5f);
    Fill(s.Box("half", {10, 10, 50, 50}, &outer), Color::White());
    GameObject& inner = s.Box("inner", {100, 0, 140, 320}, &outer);
    inner.AddComponent<CanvasGroup>().setAlpha(0.5f);
    Fill(s.Box("quarter", {10, 10, 50, 50}, &inner), Color::White());
    GameObject& own = s.Box("own", {0, 200, 100, 100}, &outer);
    // This group leaves out the outer 0.5, so its box is drawn at full strength.
    own.AddComponent<CanvasGroup>().setIgnoreParentGroups(true);
    Fill(s.Box("full", {10, 10, 50, 50}, &own), Color::White());
    s.Frame();
    s.Save("canvas_group_alpha");
    // White at 0.5 over black is 127.5, and two nested groups give 0.25, or 63.75. Near allows for
    // the rounding.
    EXPECT_TRUE(Near(At(s, 30, 30), {128, 128, 128, 255})) << int(At(s, 30, 30).r);
    EXPECT_TRUE(Near(At(s, 130, 30), {64, 64, 64, 255})) << int(At(s, 130, 30).r);
    EXPECT_EQ(At(s, 30, 230), kWhite) << "ignoreParentGroups";

    outerGroup.setAlpha(0);
    s.Frame();
    EXPECT_EQ(At(s, 30, 30), kBlack);
}

TEST(UiDrawTest, RectMaskClipsChildrenAndNestedMasksIntersect) {
    UiScene s;
    GameObject& mask = s.Box("mask", {40, 40, 100, 100});
    mask.AddComponent<RectMask>();
    Fill(s.Box("big", {-40, -40, 240, 240}, &mask), {0, 1, 0, 1});
    // Relative to the outer mask at 40, this one covers 90 to 190. The outer mask ends at 140, so
    // the blue fill can show from 90 to 140.
    GameObject& inner = s.Box("innerMask", {50, 50, 100, 100}, &mask);
    inner.AddComponent<RectMask>();
    Fill(s.Box("innerFill", {-100, -100, 300, 300}, &inner), {0, 0, 1, 1});
    s.Frame();
    s.Save("rect_mask");
    EXPECT_EQ(At(s, 45, 45), kGreen) << "inside the outer mask";
    EXPECT_EQ(At(s, 35, 45), kBlack) << "clipped left of the mask";
    EXPECT_EQ(At(s, 45, 145), kBlack) << "clipped above the mask";
    EXPECT_EQ(At(s, 120, 120), kBlue) << "inside both masks";
    EXPECT_EQ(At(s, 150, 150), kBlack) << "inner fill clipped by the outer mask too";
    EXPECT_EQ(At(s, 80, 80), kGreen) << "left of the inner mask";
}

TEST(UiDrawTest, SlicedImageKeepsItsCornersAtAnySize) {
    UiScene s;
    auto& image = s.Box("sliced", {20, 20, 160, 60}).AddComponent<Image>();
    image.setSprite(s.sprites->Get("ui/test/nine"));
    // Stops here if the sprite is missing, since the pixel checks below depend on its coloured
    // parts.
    ASSERT_NE(image.sprite(), nullptr);
    image.type = ImageType::Sliced;
    s.Frame();
    s.Save("sliced");
    // Corners stay 10 units; edges and centre stretch.
    EXPECT_EQ(At(s, 25, 25), kRed);
    EXPECT_EQ(At(s, 28, 25), kRed);
    EXPECT_EQ(At(s, 32, 25), kGreen) << "a stretched corner would still be red here";
    EXPECT_EQ(At(s, 100, 75), kGreen) << "top edge";
    EXPECT_EQ(At(s, 100, 50), kBlue) << "centre";
    EXPECT_EQ(At(s, 175, 75), kRed);

    // Simple stretches the whole sprite: the corner grows.
    image.type = ImageType::Simple;
    s.Frame();
    // The same point was green when sliced. Stretching the whole sprite over 160 units widens the
    // corner past it.
    EXPECT_EQ(At(s, 32, 25), kRed);
}

TEST(UiDrawTest, FilledImagesShowTheirPart) {
    UiScene s;
    auto& bar = Fill(s.Box("bar", {20, 260, 200, 40}), Color::White());
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // The origin is a plain int whose meaning depends on the fill method, so it is cast from the
    // enum that belongs to that method.
    bar.fillOrigin = int(OriginHorizontal::Left);
    // A quarter of the 200 wide bar is 50 units, from x = 20 to 70. The samples at 40 and 90 lie
    // on either side of that edge.
    bar.setFillAmount(0.25f);

    auto& radial = Fill(s.Box("radial", {20, 20, 200, 200}), Color::White());
    radial.type = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.fillOrigin = int(Origin360::Top);
    radial.fillClockwise = true;
    radial.setFillAmount(0.25f);
    s.Frame();
    s.Save("filled");
    EXPECT_EQ(At(s, 40, 280), kWhite) << "bar: first quarter";
    EXPECT_EQ(At(s, 90, 280), kBlack) << "bar: past the quarter";
    // A clockwise quarter from the top is the upper-right quadrant.
    EXPECT_EQ(At(s, 160, 160), kWhite) << "upper right";
    EXPECT_EQ(At(s, 60, 160), kBlack) << "upper left";
    EXPECT_EQ(At(s, 160, 60), kBlack) << "lower right";

    radial.fillClockwise = false;
    s.Frame();
    EXPECT_EQ(At(s, 60, 160), kWhite) << "counter-clockwise: upper left";
    EXPECT_EQ(At(s, 160, 160), kBlack);

    // The sample below is near the right end, where a fill from this origin would begin, so even a
    // thin leftover strip could show there.
    bar.fillOrigin = int(OriginHorizontal::Right);
    bar.setFillAmount(0);
    s.Frame();
    EXPECT_EQ(At(s, 200, 280), kBlack) << "nothing at zero";
}

TEST(UiDrawTest, NativeSizeAspectAndRawImageRegion) {
    UiScene s;
    GameObject& o = s.Box("wide", {20, 20, 100, 100});
    auto& image = o.AddComponent<Image>();
    image.setSprite(s.sprites->Get("ui/test/wide"));
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.NativeSize(), (Vec2{40, 20}));
    EXPECT_FLOAT_EQ(image.preferredWidth(), 40);

    image.preserveAspect = true;
    s.Frame();
    // Fitted 100x50, placed by the pivot (lower left here).
    EXPECT_EQ(At(s, 70, 45), (Rgba8{255, 0, 255, 255}));
    EXPECT_EQ(At(s, 70, 100), kBlack) << "the 2:1 sprite leaves the top band empty";

    image.SetNativeSize();
    EXPECT_EQ(Rt(o).size(), (Vec2{40, 20}));

    // Needs the engine:: prefix because plain Image means the UI component in this namespace.
    engine::Image pixels(2, 1);
    pixels.SetPixel(0, 0, {255, 0, 0, 255});
    pixels.SetPixel(1, 0, {0, 0, 255, 255});
    auto& raw = s.Box("raw", {140, 20, 60, 60}).AddComponent<RawImage>();
    // Smoothing is off so that red does not blend into blue along the cut. Both samples near the
    // sides can then be compared exactly.
    raw.texture = s.renderer->CreateTexture(pixels, {.smooth = false});
    // Starts halfway across the texture and takes half its width, which is the blue pixel alone.
    raw.uvRect = {0.5f, 0, 0.5f, 1};
    s.Frame();
    EXPECT_EQ(At(s, 145, 50), kBlue) << "only the right half of the texture";
    EXPECT_EQ(At(s, 195, 50), kBlue);
    s.Save("aspect_raw");
}

TEST(UiDrawTest, CanvasScaleFactorScalesEverything) {
    UiScene s;
    s.canvas->GetComponent<Canvas>()->setScaleFactor(2);
    // At two pixels per unit the 240x320 screen is 120x160 canvas units.
    EXPECT_EQ(Rt(*s.canvas).size(), (Vec2{120, 160}));
    Fill(s.Box("box", {10, 10, 20, 20}), {1, 0, 0, 1});
    s.Frame();
    // The samples are in pixels while the box is in units: 10 to 30 units become 20 to 60 pixels,
    // so 21 and 59 are just inside and 61 is just outside.
    EXPECT_EQ(At(s, 21, 21), kRed);
    EXPECT_EQ(At(s, 59, 59), kRed);
    EXPECT_EQ(At(s, 61, 61), kBlack);
}

}  // namespace
}  // namespace engine::ui
