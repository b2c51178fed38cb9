/*
 * Checks how text that shrinks to fit works together with layout, where each could depend on the
 * other's result. The label must report its full-size width as preferred even when it is drawn
 * smaller. A row with too little room then makes the font shrink, while a size fitter widens the
 * rect so the font stays at full size.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace engine::ui {
namespace {

using testing::UiScene;

Text& FittedLabel(GameObject& o, const std::string& text) {
    auto& label = o.AddComponent<Text>();
    label.setFontSize(20);
    // With wrapping off, a narrow rect can't be met by adding lines, so the font size has to give
    // way.
    label.setWrap(false);
    label.FitInRect(10);
    label.setText(text);
    return label;
}

TEST(TextFitLayoutTest, ARowThatGivesLessThanThePreferredWidthMakesTheLabelShrink) {
    UiScene s(400, 400, false);
    GameObject& row = s.Box("Row", {0, 0, 400, 40});
    LinearLayoutSettings settings;
    // Otherwise the label would be stretched to the row's 400 and its width would say nothing
    // about the preferred one.
    settings.childForceExpandWidth = false;
    row.AddComponent<HorizontalLayoutGroup>().SetSettings(settings);
    GameObject& name = CreateUiObject("Name", &row);
    Text& label = FittedLabel(name, "Owner 12345678901234567");
    s.Frame();
    const float preferred = label.preferredWidth();
    EXPECT_FLOAT_EQ(Rt(name).size().x, preferred) << "room for all of it";
    EXPECT_FLOAT_EQ(label.LayoutInRect().FontSize(), 20);

    // Leaves 60% of the width needed, taken from the measured value so the test doesn't depend on
    // font metrics.
    Rt(row).setSizeDelta({preferred * 0.6f, 40});
    s.Frame();
    EXPECT_FLOAT_EQ(Rt(name).size().x, preferred * 0.6f);
    const TextLayout layout = label.LayoutInRect();
    EXPECT_LT(layout.FontSize(), 20);
    // All characters must still be shown: the text fits by getting smaller, not by being cut.
    EXPECT_EQ(layout.Shown(), "Owner 12345678901234567");
    EXPECT_LE(layout.Size().x, preferred * 0.6f + 0.5f);
}

TEST(TextFitLayoutTest, ASizeFitterGivesTheFullSize) {
    UiScene s(400, 400, false);
    // Starts too narrow at 50. Had the fitter measured the shrunken text, the label would have
    // stayed small.
    GameObject& name = s.Box("Name", {0, 0, 50, 30});
    Text& label = FittedLabel(name, "12345678901234567");
    name.AddComponent<ContentSizeFitter>().setHorizontalFit(FitMode::PreferredSize);
    s.Frame();
    EXPECT_GT(Rt(name).size().x, 150);
    EXPECT_FLOAT_EQ(label.LayoutInRect().FontSize(), 20);
}

}  // namespace
}  // namespace engine::ui
