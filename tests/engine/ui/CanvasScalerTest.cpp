/*
 * Checks how a canvas is scaled from a reference resolution to the real screen. The scaler sets
 * the canvas's local scale and its size in canvas units, so that size times scale gives the screen
 * in pixels again. The first test varies the screen and match mode; the second changes the screen
 * while running and follows a child anchored to the canvas.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {
namespace {

using testing::UiScene;

TEST(CanvasScalerTest, ScaleMatchesWidthHeightOrABlend) {
    struct Case {
        const char* name;
        Vec2 screen;
        ScreenMatchMode mode;
        // 0 follows the width and 1 the height. On a 720x960 screen the ratios are 720 / 1080 =
        // 0.667 and 960 / 1920 = 0.5; a match of 0.5 gives their geometric mean, about 0.577.
        float match;
        float scale;
    };
    // Reference 1080x1920 on screens of other shapes.
    const Case cases[] = {
        {"same shape, half size", {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {"wider screen, match width",
         {720, 960},
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         720.f / 1080},
        {"wider screen, match height", {720, 960}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
        {"wider screen, blend",
         {720, 960},
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         std::sqrt((720.f / 1080) * 0.5f)},
        {"expand takes the smaller", {720, 960}, ScreenMatchMode::Expand, 0, 0.5f},
        {"shrink takes the larger", {720, 960}, ScreenMatchMode::Shrink, 0, 720.f / 1080},
    };
    for (const auto& c : cases) {
        UiScene scene(int(c.screen.x), int(c.screen.y), false);
        auto& scaler = scene.canvas->AddComponent<CanvasScaler>();
        scaler.SetSettings({.uiScaleMode = ScaleMode::ScaleWithScreenSize,
                            .referenceResolution = {1080, 1920},
                            .screenMatchMode = c.mode,
                            .matchWidthOrHeight = c.match});
        RectTransform& rt = Rt(*scene.canvas);
        EXPECT_NEAR(rt.localScale().x, c.scale, 1e-4) << c.name;
        // The canvas covers the screen in canvas units.
        EXPECT_NEAR(rt.size().x * c.scale, c.screen.x, 1e-2) << c.name;
        EXPECT_NEAR(rt.size().y * c.scale, c.screen.y, 1e-2) << c.name;
        // Corner 0 is the lower left and corner 2 the upper right, in screen pixels.
        auto corners = rt.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-3) << c.name;
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2) << c.name;
    }
}

TEST(CanvasScalerTest, ChildrenFollowWhenTheScreenChanges) {
    UiScene scene(540, 960, false);
    scene.canvas->AddComponent<CanvasScaler>().SetSettings(
        {.uiScaleMode = ScaleMode::ScaleWithScreenSize,
         .referenceResolution = {1080, 1920},
         .matchWidthOrHeight = 1});
    GameObject& bar = CreateUiObject("TopBar", scene.canvas);
    RectTransform& rt = Rt(bar);
    // Stretched along the top edge: with a size delta of 0 the width follows the canvas, while the
    // height stays at 200 units.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({0, 200});
    rt.setAnchoredPosition({0, 0});
    // Height matching gives a scale of 960 / 1920 = 0.5, so the 540 pixel width is 1080 units.
    EXPECT_FLOAT_EQ(rt.size().x, 1080);

    scene.ui->SetScreenSize(Vec2{960, 960});  // matching height: canvas 1920 tall, 1920 wide
    scene.Frame();
    EXPECT_FLOAT_EQ(rt.size().x, 1920);
    auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 960, 1e-2);  // top edge at the screen's top
    EXPECT_NEAR(corners[0].y, 860, 1e-2);  // 200 canvas units = 100 px
}

}  // namespace
}  // namespace engine::ui
