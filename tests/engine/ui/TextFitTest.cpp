/*
 * Tests how a Text label fits its rect: it picks a font size between a minimum and the size it was
 * given, and cuts the text with an ellipsis when even the minimum is too big. A table of cases
 * feeds one parameterised test that checks size, shown text and truncation against the layout. The
 * other tests cover a label without fitting, a rect that is resized after the text is set, and the
 * pixels that reach the screen. Layout checks need no drawing, but the pixel test must run a frame
 * before it reads the renderer back.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiScene;

constexpr const char* kEllipsis = "\u2026";
constexpr float kFull = 20;
constexpr float kMinimum = 10;

enum class Expect {
    AsIs,          // full size, the whole text
    Shrunk,        // between the minimum and the full size, the whole text
    CutAtMinimum,  // the minimum size, a part of the text and "…"
    Nothing,       // nothing to show
};

struct FitCase {
    // Becomes part of the test's name, so gtest needs it unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    std::string text;
    Vec2 box;
    bool wrap;
    Expect expect;
    std::string shown;  // the whole shown text, or for CutAtMinimum what it starts with
};

std::vector<FitCase> FitCases() {
    // One id of 17 digits without a space serves several rows, so only the box and the wrap flag
    // decide the outcome: 160 units wide shrinks it, 80 cuts it, and 170 with wrapping on must
    // shrink it rather than split it over two lines.
    const std::string id = "12345678901234567";
    return {
        {"ShortNameFitsAsIs", "Farm 7", {200, 40}, false, Expect::AsIs, "Farm 7"},
        {"IdShrinksToFit", id, {160, 40}, false, Expect::Shrunk, id},
        {"IdAtTheMinimumIsCutWithEllipsis", id, {80, 40}, false, Expect::CutAtMinimum, "1234"},
        {"OwnerInAShortBoxShrinksForHeight", "Owner", {200, 16}, false, Expect::Shrunk, "Owner"},
        {"WrappedNameShrinksToKeepWholeWords",
         "Nguyen Van Binh the farmer",
         {110, 50},
         true,
         Expect::Shrunk,
         "Nguyen Van Binh the farmer"},
        {"WrappedIdShrinksRatherThanBreak", id, {170, 60}, true, Expect::Shrunk, id},
        {"TagsAreNeverCut",
         "<color=#ff0000>" + id + "</color>",
         {80, 40},
         false,
         Expect::CutAtMinimum,
         "1234"},
        {"SizeTagsShrinkTogether",
         "<size=30>Big</size> and small words",
         {140, 40},
         false,
         Expect::Shrunk,
         "Big and small words"},
        {"OneCharacterBoxShowsTheEllipsis", "ABCDEF", {12, 30}, false, Expect::CutAtMinimum, ""},
        {"OneCharacterFitsItsBox", "A", {16, 30}, false, Expect::AsIs, "A"},
        {"EmptyTextShowsNothing", "", {100, 40}, false, Expect::Nothing, ""},
    };
}

class TextFitCases : public ::testing::TestWithParam<FitCase> {};

// The bounds and tag checks run for each row whatever it expects; the switch then adds the checks
// of that one outcome.
TEST_P(TextFitCases, FitsItsBox) {
    const FitCase& c = GetParam();
    UiScene s(400, 300);
    auto& label = s.Box("Label", {10, 10, c.box.x, c.box.y}).AddComponent<Text>();
    label.setFontSize(kFull);
    label.setWrap(c.wrap);
    label.FitInRect(kMinimum);
    label.setText(c.text);
    s.Frame();

    // The size that the fit chose is read from the layout, which is where the tests see it differ
    // from the size set on the label.
    const TextLayout layout = label.LayoutInRect();
    const std::string shown = layout.Shown();
    SCOPED_TRACE("shown \"" + shown + "\" at " + std::to_string(layout.FontSize()));
    // Half a unit of slack allows for rounding in the measured size: a box 160 wide accepts up to
    // 160.5.
    EXPECT_LE(layout.Size().x, c.box.x + 0.5f);
    EXPECT_LE(layout.Size().y, c.box.y + 0.5f);
    EXPECT_EQ(shown.find('<'), std::string::npos) << "no tag reaches the screen";
    // A wrapped line shows up as a newline in place of a space. Turned back into spaces, a text
    // broken between words equals its source again, while a break inside a word or the id leaves
    // an extra space and fails the comparison.
    std::string unwrapped = shown;
    for (char& ch : unwrapped)
        if (ch == '\n') ch = ' ';
    switch (c.expect) {
        case Expect::AsIs:
            EXPECT_FLOAT_EQ(layout.FontSize(), kFull);
            EXPECT_EQ(shown, c.shown);
            EXPECT_FALSE(layout.Truncated());
            break;
        // Both bounds are strict, so a text that fits whole at exactly the minimum matches none of
        // the outcomes. A new row needs a box that stays clear of that edge.
        case Expect::Shrunk:
            EXPECT_LT(layout.FontSize(), kFull);
            EXPECT_GT(layout.FontSize(), kMinimum);
            EXPECT_EQ(unwrapped, c.shown) << "whole words, only broken at spaces";
            EXPECT_FALSE(layout.Truncated());
            break;
        case Expect::CutAtMinimum:
            EXPECT_FLOAT_EQ(layout.FontSize(), kMinimum);
            EXPECT_TRUE(layout.Truncated());
            // An empty prefix matches any text, so in the one-character box row the ellipsis check
            // below carries the case.
            EXPECT_TRUE(shown.starts_with(c.shown));
            EXPECT_TRUE(shown.ends_with(kEllipsis));
            break;
        case Expect::Nothing:
            EXPECT_EQ(shown, "");
            EXPECT_TRUE(layout.Empty());
            break;
    }
}

// The lambda names each case after its row, so a failure reads as the row's name and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Text, TextFitCases, ::testing::ValuesIn(FitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// No FitInRect call here: the label must report no fitting and keep 20 although its single line is
// wider than the 60 units it has. Nothing is drawn, so the scene goes without a renderer.
TEST(TextFitTest, OffByDefaultSoALongTextKeepsItsSize) {
    UiScene s(400, 300, false);
    auto& label = s.Box("Label", {0, 0, 60, 30}).AddComponent<Text>();
    label.setFontSize(kFull);
    label.setWrap(false);
    label.setText("12345678901234567");
    EXPECT_EQ(label.fit(), TextFit::None);
    const TextLayout layout = label.LayoutInRect();
    EXPECT_FLOAT_EQ(layout.FontSize(), kFull);
    EXPECT_EQ(layout.Shown(), "12345678901234567");
    EXPECT_GT(layout.Size().x, 60) << "drawn past its rect, as before";
}

TEST(TextFitTest, ResizingTheRectFitsAgainAndPreferredSizeStaysFull) {
    UiScene s(400, 300, false);
    GameObject& box = s.Box("Label", {0, 0, 300, 40});
    auto& label = box.AddComponent<Text>();
    label.setFontSize(kFull);
    label.setWrap(false);
    label.FitInRect(kMinimum);
    label.setText("Owner 12345678901234567");
    const float preferred = label.preferredWidth();
    EXPECT_FLOAT_EQ(label.LayoutInRect().FontSize(), kFull);

    // Taken from the measured width, so the test does not depend on the font's exact metrics. At
    // 0.7 of the width the size has to drop to about 14 (20 * 0.7), well above the minimum of 10,
    // so the text shrinks and is not cut.
    Rt(box).setSizeDelta({preferred * 0.7f, 40});
    EXPECT_LT(label.LayoutInRect().FontSize(), kFull);
    EXPECT_FLOAT_EQ(label.preferredWidth(), preferred) << "what it asks a layout for is full size";

    // Growing the rect must bring the full size back, so a fit may not start from the last shrunk
    // size. The extra unit keeps rounding from deciding the result.
    Rt(box).setSizeDelta({preferred + 1, 40});
    EXPECT_FLOAT_EQ(label.LayoutInRect().FontSize(), kFull);
}

// Light ink outside every label's rect, on a black frame; (-1, -1) when none.
std::pair<int, int> InkOutside(const Image& frame, const std::vector<Rect>& boxes) {
    // Rows are scanned from the top and the first hit ends the search, so a failure reports the
    // topmost stray pixel, the leftmost one in its row.
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            bool inside = false;
            for (const Rect& r : boxes)
                inside =
                    inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
            const Rgba8 p = frame.PixelBytesAt(x, y);
            // The channels are summed so that coloured ink counts as well: pure yellow gives 510.
            // Anything up to 60 still passes as black.
            if (!inside && p.r + p.g + p.b > 60) return {x, y};
        }
    }
    return {-1, -1};
}

// Reads red alone, which works for the white and yellow labels here; pure green or blue text would
// count as no ink. The rect has to lie inside the frame, since the loops do not clamp it.
bool InkInside(const Image& frame, const Rect& r) {
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (frame.PixelBytesAt(x, y).r > 150) return true;
    return false;
}

TEST(TextFitTest, FittedLabelsDrawNothingOutsideTheirRects) {
    UiScene s(320, 240);
    struct Shown {
        std::string text;
        Rect rect;  // canvas units, lower-left corner
        bool wrap;
    };
    const std::vector<Shown> labels = {
        {"12345678901234567", {10, 190, 150, 30}, false},
        {"<color=#ffff00>12345678901234567</color>", {10, 140, 70, 30}, false},
        {"Owner: Nguyen Van Binh of the hill farm", {10, 60, 120, 60}, true},
        {"<b>W</b>WWW", {200, 190, 14, 30}, false},
        {"Field 3", {200, 140, 100, 30}, false},
    };
    // The same rects in pixels. For the first label, 240 - 190 - 30 gives a top row of 20, so it
    // covers rows 20 to 49.
    std::vector<Rect> screenBoxes;
    for (const Shown& l : labels) {
        auto& label = s.Box("Label", l.rect).AddComponent<Text>();
        label.setFontSize(24);
        label.setColor(Color::White());
        label.setWrap(l.wrap);
        label.setAlignment(TextAnchor::MiddleCenter);
        label.FitInRect(12);
        label.setText(l.text);
        // Screen rows run down from the top.
        screenBoxes.push_back(
            {l.rect.x, 240 - l.rect.y - l.rect.height, l.rect.width, l.rect.height});
    }
    s.Frame();
    s.Save("text_fit");
    const Image frame = s.renderer->ReadPixels();
    const auto outside = InkOutside(frame, screenBoxes);
    EXPECT_EQ(outside, std::make_pair(-1, -1)) << "ink outside every rect";
    // Without this a frame with no text at all would pass the check above.
    for (size_t i = 0; i < screenBoxes.size(); ++i)
        EXPECT_TRUE(InkInside(frame, screenBoxes[i])) << labels[i].text;
}

}  // namespace
}  // namespace engine::ui
