// Text layout with the bundled fonts: wrapping, cutting, alignment and sizes.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Utf8.h"

namespace engine::test {
namespace {

// Lays out strings without drawing them and checks the resulting lines, widths, offsets and sizes.
// Joining a line's runs gives its plain text, so the tests can compare content however the line
// was divided into runs. Build takes the fonts, the text, the settings, a box and the pixel scale,
// and a zero in the box leaves that side unlimited. Tests change the shared settings between
// builds, so the order of those assignments decides what each layout sees.
std::string LineText(const TextLine& line) {
    std::string out;
    for (const TextRun& run : line.runs)
        out += run.text;
    return out;
}

// GoogleTest creates a new fixture for each test, so changes to the settings never leak from one
// test into the next.
class TextLayoutTest : public ::testing::Test {
protected:
    FontLibrary fonts{FontDir()};
    TextSettings settings;
};

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

TEST_F(TextLayoutTest, WrapsAtSpacesAndNarrowerGivesMoreLines) {
    settings.fontSize = 20;
    const auto wide = TextLayout::Build(fonts, kSentence, settings, {1000, 0}, 1);
    const auto mid = TextLayout::Build(fonts, kSentence, settings, {200, 0}, 1);
    const auto narrow = TextLayout::Build(fonts, kSentence, settings, {100, 0}, 1);
    EXPECT_EQ(wide.LineCount(), 1u);
    EXPECT_GT(mid.LineCount(), 1u);
    EXPECT_GT(narrow.LineCount(), mid.LineCount());
    for (const TextLayout* layout : {&mid, &narrow}) {
        // Rejoining the lines with single spaces must give back the whole sentence, which shows
        // that a wrap loses no word and drops only the space it replaces.
        std::string joined;
        for (const TextLine& line : layout->Lines()) {
            EXPECT_LE(line.width, layout == &mid ? 200 : 100);
            const std::string text = LineText(line);
            EXPECT_NE(text.front(), ' ') << text;  // spaces at a wrap are dropped
            EXPECT_NE(text.back(), ' ') << text;
            joined += (joined.empty() ? "" : " ") + text;
        }
        EXPECT_EQ(joined, kSentence);
    }
    EXPECT_GT(narrow.Size().y, mid.Size().y);
}

TEST_F(TextLayoutTest, HardNewlinesAndPreferredSize) {
    settings.fontSize = 16;
    // An empty box limits neither side, so Size() here is the size the text would like to have.
    const auto one = TextLayout::Build(fonts, "ab", settings, {}, 1);
    const auto three = TextLayout::Build(fonts, "ab\n\nabcd", settings, {}, 1);
    ASSERT_EQ(three.LineCount(), 3u);
    // The blank line between two newlines is kept as a line without text and still takes its
    // height, which is why the total is close to three single lines.
    EXPECT_EQ(LineText(three.Lines()[1]), "");
    EXPECT_GT(three.Size().x, one.Size().x);
    EXPECT_NEAR(three.Size().y, 3 * one.Size().y, 2);
    // Empty text has no lines at all, unlike the blank line above.
    EXPECT_TRUE(TextLayout::Build(fonts, "", settings, {}, 1).Empty());
    // No wrapping: the box width changes nothing.
    settings.wrap = false;
    EXPECT_EQ(TextLayout::Build(fonts, kSentence, settings, {50, 0}, 1).LineCount(), 1u);
}

TEST_F(TextLayoutTest, LongWordsBreakBetweenWholeCharacters) {
    settings.fontSize = 20;
    // The word mixes one-byte letters with letters of several UTF-8 bytes, so a break placed by
    // counting bytes would split some of them.
    const std::string word = "Vừaaaaaaaaaaaaaaaaaaaaảảảảảảảảảảảảảaaaaaaaaaaaa";
    const auto layout = TextLayout::Build(fonts, word, settings, {60, 0}, 1);
    ASSERT_GT(layout.LineCount(), 3u);
    std::string joined;
    for (const TextLine& line : layout.Lines()) {
        EXPECT_LE(line.width, 60);
        const std::string text = LineText(line);
        EXPECT_EQ(utf8::Sanitize(text), text);  // no code point cut in half
        // Joined without spaces, because a break inside a word removes nothing.
        joined += text;
    }
    EXPECT_EQ(joined, word);
    // A box narrower than one character still shows one per line.
    EXPECT_EQ(TextLayout::Build(fonts, "WWW", settings, {2, 0}, 1).LineCount(), 3u);
}

TEST_F(TextLayoutTest, OverflowModesCutLinesAndCharacters) {
    settings.fontSize = 20;
    // The line height is measured from the font rather than assumed. A box 2.5 lines high then has
    // room for two whole lines but not a third.
    const float lineHeight = TextLayout::Build(fonts, "x", settings, {}, 1).Size().y;
    const Vec2 box{150, lineHeight * 2.5f};

    // Built before the mode is changed, so this layout uses the default, which lets lines run past
    // the bottom of the box.
    const auto overflow = TextLayout::Build(fonts, kSentence, settings, box, 1);
    settings.overflow = TextOverflow::Truncate;
    const auto truncated = TextLayout::Build(fonts, kSentence, settings, box, 1);
    settings.overflow = TextOverflow::Ellipsis;
    const auto ellipsis = TextLayout::Build(fonts, kSentence, settings, box, 1);

    EXPECT_GT(overflow.LineCount(), 2u);
    EXPECT_FALSE(overflow.Truncated());
    EXPECT_EQ(truncated.LineCount(), 2u);
    EXPECT_TRUE(truncated.Truncated());
    ASSERT_EQ(ellipsis.LineCount(), 2u);
    const std::string last = LineText(ellipsis.Lines()[1]);
    // U+2026 takes three bytes in UTF-8, so the last three bytes are the whole ellipsis character.
    EXPECT_EQ(last.substr(last.size() - 3), "\u2026");
    EXPECT_LE(ellipsis.Lines()[1].width, 150);

    // One line, no wrapping: characters are cut to the width.
    settings.wrap = false;
    // The height is unlimited here, so only the width of 120 can cut the text.
    const auto cutLine = TextLayout::Build(fonts, kSentence, settings, {120, 0}, 1);
    ASSERT_EQ(cutLine.LineCount(), 1u);
    EXPECT_LE(cutLine.Lines()[0].width, 120);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(LineText(cutLine.Lines()[0]).rfind("The quick", 0), 0u);
    // A box lower than one line shows nothing.
    settings.wrap = true;
    // Even the first line must fit completely: 5 px of height is too little for a 20 px font.
    EXPECT_TRUE(TextLayout::Build(fonts, kSentence, settings, {150, 5}, 1).Empty());
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesAndBlock) {
    settings.fontSize = 20;
    settings.horizontal = HorizontalAlign::Right;
    settings.vertical = VerticalAlign::Bottom;
    const auto layout =
        TextLayout::Build(fonts, "a much longer first line\nshort", settings, {}, 1);
    ASSERT_EQ(layout.LineCount(), 2u);
    const TextLine& longLine = layout.Lines()[0];
    const TextLine& shortLine = layout.Lines()[1];
    // The block is as wide as its longest line, so that line gets no offset and the short one is
    // pushed right until both ends meet.
    EXPECT_EQ(layout.LineOffset(longLine), 0);
    EXPECT_NEAR(layout.LineOffset(shortLine) + shortLine.width, longLine.width, 1);
    // Right and bottom alignment put the block against the far corner of the box: 100 + 400 = 500
    // and 50 + 300 = 350.
    const Rect placed = layout.Place({100, 50, 400, 300});
    EXPECT_NEAR(placed.x + placed.width, 500, 1);
    EXPECT_NEAR(placed.y + placed.height, 350, 1);

    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    const auto centred = TextLayout::Build(fonts, "abc", settings, {}, 1);
    EXPECT_NEAR(centred.Place({0, 0, 400, 300}).Center().x, 200, 1);
    EXPECT_NEAR(centred.Place({0, 0, 400, 300}).Center().y, 150, 1);
}

TEST_F(TextLayoutTest, SizesFollowPixelScaleTagsAndSpacing) {
    settings.fontSize = 20;
    const auto x1 = TextLayout::Build(fonts, "Sized", settings, {}, 1);
    const auto x2 = TextLayout::Build(fonts, "Sized", settings, {}, 2);
    // At pixel scale 2 the text takes about twice the pixels, while Size() stays in logical units.
    // The tolerances leave room for rounding.
    EXPECT_NEAR(x2.PixelSize().x, 2 * x1.PixelSize().x, 3);
    EXPECT_NEAR(x2.Size().x, x1.Size().x, 1.5f);  // logical size stays

    // The tag's size replaces the font size of 20 instead of adding to it, so the text becomes
    // about twice as wide.
    const auto tagged = TextLayout::Build(fonts, "<size=40>Sized</size>", settings, {}, 1);
    EXPECT_NEAR(tagged.Size().x, 2 * x1.Size().x, 3);
    settings.richText = false;
    EXPECT_EQ(LineText(TextLayout::Build(fonts, "<b>x</b>", settings, {}, 1).Lines()[0]),
              "<b>x</b>");
    settings.richText = true;
    settings.upperCase = true;
    // Upper case applies to the text and not to the tags, and it must handle accented letters as
    // well as ASCII.
    EXPECT_EQ(LineText(TextLayout::Build(fonts, "<b>nhỏ</b>", settings, {}, 1).Lines()[0]), "NHỎ");

    settings.upperCase = false;
    settings.lineSpacing = 2;
    const auto spaced = TextLayout::Build(fonts, "a\nb", settings, {}, 1);
    settings.lineSpacing = 1;
    const auto normal = TextLayout::Build(fonts, "a\nb", settings, {}, 1);
    // Only the distance to the second line is compared, since line spacing shows in where that
    // line starts.
    EXPECT_GT(spaced.Lines()[1].top, 1.8f * normal.Lines()[1].top);
}

TEST(FontLibraryTest, MissingFontFolderLogsOnceAndLaysOutNothing) {
    // Must exist before the font library is used, so that its messages are captured.
    LogCapture log;
    FontLibrary fonts("/nonexistent-font-folder");
    EXPECT_EQ(fonts.Get(12, true), nullptr);
    EXPECT_EQ(fonts.Get(14), nullptr);
    // Laying out text with no font available must give an empty layout and add no further log
    // message.
    EXPECT_TRUE(TextLayout::Build(fonts, "text", {}, {}, 1).Empty());
    EXPECT_EQ(log.Count("cannot open font"), 2);  // bold then regular, once each
}

}  // namespace
}  // namespace engine::test
