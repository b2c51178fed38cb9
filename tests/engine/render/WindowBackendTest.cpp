// The window backend: letterboxed logical area, bars and window-to-logical mapping. Runs on
// whatever video driver the environment gives (dummy in CTest; x11 under xvfb-run).
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace engine::test {
namespace {

std::unique_ptr<Renderer> MakeWindow(int windowW, int windowH) {
    RendererSettings settings;
    settings.title = "Tessel render test";
    settings.logicalWidth = 100;
    settings.logicalHeight = 200;
    settings.windowWidth = windowW;
    settings.windowHeight = windowH;
    settings.vsync = false;
    settings.barColor = Color::FromBytes(40, 40, 40);
    return Renderer::Create(settings);
}

TEST(WindowBackendTest, WideWindowLetterboxesThePhoneShape) {
    auto renderer = MakeWindow(300, 300);
    ASSERT_NE(renderer, nullptr);
    const Vec2 output = renderer->OutputSize();
    const float scale = std::min(output.x / 100, output.y / 200);
    EXPECT_FLOAT_EQ(renderer->PixelScale(), scale);
    const Rect viewport = renderer->LogicalViewport();
    EXPECT_NEAR(viewport.width, 100 * scale, 1);
    EXPECT_NEAR(viewport.Center().x, output.x / 2, 1);

    renderer->BeginFrame(Color::FromBytes(255, 255, 255));
    renderer->FillRect({0, 0, 50, 100}, Color::FromBytes(255, 0, 0));
    // Nothing leaks onto the bars, even when drawn outside the logical area.
    renderer->FillRect({-100, 150, 400, 50}, Color::FromBytes(0, 0, 255));
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "window_logical_area");
    EXPECT_EQ(frame.Width(), int(viewport.width));
    EXPECT_TRUE(PixelNear(frame, 2, 2, kRed, 0));
    EXPECT_TRUE(PixelNear(frame, int(75 * scale), int(50 * scale), kWhite, 0));

    // The whole output, bars included.
    renderer->PushClip({-1000, -1000, 3000, 3000});
    EXPECT_EQ(renderer->CurrentClip()->width, 100);  // clips never pass the logical area
    renderer->PopClip();
    const Image left = renderer->ReadPixels({-10, 0, 10, 10});
    EXPECT_TRUE(left.Empty());  // reads stay inside the logical area too

    const Vec2 topLeft = renderer->WindowToLogical({viewport.x, viewport.y});
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 0, 0.01f);
    renderer->EndFrame();
}

TEST(WindowBackendTest, ResizingRecomputesScaleAndBars) {
    auto renderer = MakeWindow(100, 200);
    ASSERT_NE(renderer, nullptr);
    const float before = renderer->PixelScale();
    renderer->SetWindowSize(400, 400);
    renderer->BeginFrame(Color::Black());
    const Vec2 output = renderer->OutputSize();
    EXPECT_GT(renderer->PixelScale(), before);
    EXPECT_FLOAT_EQ(renderer->PixelScale(), std::min(output.x / 100, output.y / 200));
    const Vec2 centre = renderer->WindowToLogical({200, 200});
    EXPECT_NEAR(centre.x, 50, 0.5f);
    EXPECT_NEAR(centre.y, 100, 0.5f);
    renderer->EndFrame();
}

}  // namespace
}  // namespace engine::test
