/*
 * Tests what a Text label draws, when it is rasterised again and how it measures itself. The
 * drawing test finds the columns that hold ink in a rendered frame and compares them with the
 * label's rect for each alignment. The caching test compares rasterisation counts rather than
 * pixels, and the measuring test runs without a renderer. Each change to a label needs a new frame
 * before its pixels or counts are read.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// The horizontal extent of dark-on-white ink inside a pixel rect; {-1, -1} when none.
std::pair<int, int> InkColumns(const engine::Image& frame, Rect r, bool redOnly = false) {
    // -1 stands for nothing found yet. The maximum copes with that by itself, but the minimum
    // would stay at -1, so the first hit sets it directly.
    int lo = -1, hi = -1;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            Rgba8 p = frame.PixelBytesAt(x, y);
            // White sums to 765 and black to 0, so ink is anything below 450. Pure red sums to 255
            // and counts there too; the red mode also wants low green and blue, which leaves black
            // letters out.
            bool ink = redOnly ? (p.r > 150 && p.g < 120 && p.b < 120) : (p.r + p.g + p.b < 450);
            if (!ink) continue;
            lo = lo < 0 ? x : std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    return {lo, hi};
}

Text& Label(UiScene& s, const std::string& text, Rect r) {
    auto& label = s.Box("Label", r).AddComponent<Text>();
    label.setText(text);
    label.setFontSize(20);
    label.setColor(Color::Black());
    return label;
}

TEST(UiTextTest, LabelInksInsideItsRectWhereTheAlignmentPutsIt) {
    UiScene s;
    s.background = Color::White();
    Text& label = Label(s, "Bản đồ", {20, 200, 200, 40});  // screen rows 80..120
    label.setAlignment(TextAnchor::MiddleLeft);
    s.Frame();
    auto left = InkColumns(s.renderer->ReadPixels(), {0, 80, 240, 40});
    ASSERT_GE(left.first, 20);
    EXPECT_LT(left.first, 30);
    EXPECT_EQ(InkColumns(s.renderer->ReadPixels(), {0, 130, 240, 190}).first, -1)
        << "nothing below the label";

    label.setAlignment(TextAnchor::MiddleRight);
    s.Frame();
    auto right = InkColumns(s.renderer->ReadPixels(), {0, 80, 240, 40});
    // The rect covers columns 20 to 219, so right-aligned ink has to end within the last few of
    // them.
    EXPECT_GT(right.second, 205);
    EXPECT_LE(right.second, 220);
    EXPECT_NEAR(right.second - right.first, left.second - left.first, 2) << "same text width";

    label.setText("<color=#ff0000>Red</color> text");
    label.setAlignment(TextAnchor::MiddleLeft);
    s.Frame();
    s.Save("text_label");
    auto red = InkColumns(s.renderer->ReadPixels(), {0, 80, 240, 40}, true);
    ASSERT_GE(red.first, 0) << "the colour tag shows red ink";
    EXPECT_LT(red.second, 80) << "only the tagged word";
}

TEST(UiTextTest, UnchangedLabelsAreNotRasterisedAgain) {
    UiScene s;
    Text& label = Label(s, "Score: 100", {20, 200, 200, 40});
    Label(s, "Second label", {20, 100, 200, 40});
    s.Frame();
    TextRenderer* text = s.ui->textRenderer();
    ASSERT_NE(text, nullptr);
    int first = text->Rasterizations();
    EXPECT_EQ(first, 2);

    s.test.Frames(10);
    EXPECT_EQ(text->Rasterizations(), first) << "ten unchanged frames";

    Rt(label.gameObject()).setAnchoredPosition({30, 150});
    label.setAlpha(0.5f);
    s.Frame();
    EXPECT_EQ(text->Rasterizations(), first) << "moving and fading reuse the texture";

    label.setText("Score: 200");
    // Three frames, because a label rasterised on each frame would add three and not one. The
    // second label did not change and must add nothing.
    s.test.Frames(3);
    EXPECT_EQ(text->Rasterizations(), first + 1) << "a new text once";
}

TEST(UiTextTest, PreferredSizeFollowsTextAndWrapping) {
    UiScene s(240, 320, false);
    Text& label = Label(s, "short", {0, 0, 100, 40});
    float shortWidth = label.preferredWidth();
    EXPECT_GT(shortWidth, 20);
    label.setText("a much longer line of text");
    EXPECT_GT(label.preferredWidth(), shortWidth * 2);

    // Taken before wrapping is turned on, as the height of one line. Two lines come to about twice
    // that, so the factor of 1.5 below tells them apart with room to spare.
    float oneLine = label.MeasureAt(0).y;
    label.setWrap(true);
    EXPECT_GT(label.preferredHeight(), oneLine * 1.5f) << "wrapped at 100 units";
    label.setWrap(false);
    EXPECT_NEAR(label.preferredHeight(), oneLine, 0.5f);
}

}  // namespace
}  // namespace engine::ui
