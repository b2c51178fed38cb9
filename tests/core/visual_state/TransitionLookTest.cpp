// Five swatches blending from red to blue, each along its own curve, drawn halfway through the
// transition and saved as visual_state/transition_curves.png.
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/views/UiParts.h"
#include "core/visual_state/VSValueText.h"
#include "core/visual_state/VisualState.h"
#include "support/PhoneScreen.h"

namespace {

using namespace vask::vs2;
using engine::Color;

TEST(TransitionLook, CurvesHalfwayFromRedToBlue) {
    engine::TestEngine test;
    auto& ui = engine::ui::UiSystem::Current();
    auto phone = gametest::DrawOffscreen(test, ui, [] { return Color::White(); });
    auto& canvas = gametest::MakeAppCanvas();
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    const EaseType eases[] = {EaseType::linear, EaseType::easeInQuad, EaseType::easeOutQuad,
                              EaseType::easeOutBounce, EaseType::easeInOutBack};
    std::vector<engine::ui::Image*> swatches;
    for (size_t i = 0; i < std::size(eases); ++i) {
        // The swatches are 260 units high and start 340 apart, which leaves a gap of 80. The
        // sampling code below repeats these numbers, so the two must change together.
        auto& swatch = AppViews::Place(canvas, "Swatch", 90, 140 + 340.f * i, 900, 260);
        auto& image = AppViews::AddColor(swatch, red);
        auto& vs = swatch.AddComponent<VisualState>();
        vs.stateNames = {"red", "blue"};
        vs.useAnim = true;
        vs.easeType = eases[i];
        vs.Record(image, "m_Color", {VSValueText::Write(red), VSValueText::Write(blue)});
        swatches.push_back(&image);
    }
    test.Frame();
    for (auto* image : swatches)
        image->gameObject().GetComponent<VisualState>()->SetState(1);
    // No animTime is set here, so reaching halfway after 0.5 relies on the default duration being
    // one second.
    test.Run(0.5);
    gametest::SaveFrame(phone.renderer.get(), gametest::ArtifactsFolder("visual_state"),
                        "transition_curves");

    auto pixels = phone.renderer->ReadPixels();
    // Sample each swatch at its centre (canvas units are half a pixel on the phone screen).
    auto sample = [&](size_t i) {
        // The swatch spans x from 90 to 990, so its centre is 540 units, or pixel 270. For i = 1
        // the row is (140 + 340 + 130) / 2 = 305.
        return pixels.PixelBytesAt(270, int((140 + 340.f * i + 130) / 2));
    };
    const auto linear = sample(0), in = sample(1), out = sample(2);
    EXPECT_NEAR(linear.r, 0.5 * (0.9 + 0.1) * 255, 6) << "halfway";
    EXPECT_NEAR(linear.b, 0.5 * (0.1 + 0.9) * 255, 6);
    // A quadratic ease-in has a weight of 0.25 here, so red is 0.9 - 0.8 * 0.25 = 0.7, about 51
    // byte steps above the linear swatch. The ease-out weight of 0.75 lies equally far below. The
    // bounce and back curves are judged only by the saved picture.
    EXPECT_GT(in.r, linear.r + 40) << "ease-in is still mostly red";
    EXPECT_LT(out.r, linear.r - 40) << "ease-out is already mostly blue";
    gametest::DetachScreen(ui);
}

}  // namespace
