// Rich-text tag parsing and the UTF-8 helpers under text layout.
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Compares parsed rich text with hand-written spans, then checks the UTF-8 helpers for upper case,
// repair of bad bytes and counting. Parse turns known tags into style on the spans and keeps
// anything else as text, and StripTags follows the same rule. Hex dereferences its result
// unchecked, so it must be given a valid colour.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

TEST(RichTextTest, TagsGiveStyledSpans) {
    struct Case {
        const char* input;
        // Each span lists text, colour, bold and size; an empty colour or size means that no open
        // tag sets one.
        std::vector<TextSpan> expected;
    };
    const Color red = Hex("#ff0000");
    const Case cases[] = {
        {"plain", {{"plain", {}, false, {}}}},
        {"a <color=#ff0000>red</color> b",
         {{"a ", {}, false, {}}, {"red", red, false, {}}, {" b", {}, false, {}}}},
        {"<color=#00ff0080>half</color>", {{"half", Hex("#00ff0080"), false, {}}}},
        {"<color=red>x</color><color=\"yellow\">y</color>",
         {{"x", red, false, {}}, {"y", Hex("#ffff00"), false, {}}}},
        {"<b>bold <size=40>big</size></b>", {{"bold ", {}, true, {}}, {"big", {}, true, 40.f}}},
        // Nested colours return to the outer one.
        {"<color=#0000ff>a<color=#ff0000>b</color>c</color>",
         {{"a", Hex("#0000ff"), false, {}},
          {"b", red, false, {}},
          {"c", Hex("#0000ff"), false, {}}}},
        // Unknown tags and bad values are text.
        {"<i>x</i>", {{"<i>x</i>", {}, false, {}}}},
        {"<color=#ff00>x", {{"<color=#ff00>x", {}, false, {}}}},
        {"<color=nocolour>x", {{"<color=nocolour>x", {}, false, {}}}},
        {"<size=big>x", {{"<size=big>x", {}, false, {}}}},
        {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", {}, false, {}}}},
        {"a<b", {{"a<b", {}, false, {}}}},
        // Unbalanced closes are dropped; unclosed tags run to the end.
        {"x</color></b></size>y", {{"xy", {}, false, {}}}},
        {"<b>open", {{"open", {}, true, {}}}},
        // Tags mixed in any order close their own kind.
        {"<b><color=red>r</b>s</color>", {{"r", red, true, {}}, {"s", red, false, {}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so the split matters too: text around dropped tags must join
        // into one span, as in "xy", and empty input gives no span at all.
        EXPECT_EQ(RichText::Parse(c.input), c.expected) << c.input;
    }
}

TEST(RichTextTest, StripTagsKeepsTheText) {
    EXPECT_EQ(RichText::StripTags("Giá: <color=#ffcc00><b>1.000</b></color> <i>"),
              "Giá: 1.000 <i>");
}

TEST(Utf8Test, UpperCaseCoversVietnamese) {
    EXPECT_EQ(utf8::ToUpper("Bản đồ : Nhỏ/Vừa/Lớn"), "BẢN ĐỒ : NHỎ/VỪA/LỚN");
    // The last letter is a special case: its capital is U+0178, far from the other Latin-1
    // capitals.
    EXPECT_EQ(utf8::ToUpper("ăâêôơư àéîõü ÿ"), "ĂÂÊÔƠƯ ÀÉÎÕÜ Ÿ");
    // The division sign sits among the lower-case Latin-1 letters, where subtracting 0x20 would
    // turn it into a multiplication sign.
    EXPECT_EQ(utf8::ToUpper("abc123 ÷"), "ABC123 ÷");
}

TEST(Utf8Test, MalformedBytesBecomeReplacementMarks) {
    EXPECT_EQ(utf8::Sanitize("ok"), "ok");
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    EXPECT_EQ(utf8::Sanitize("a\xff"
                             "b"),
              "a\uFFFD"
              "b");
    // Each bad byte gets its own mark, so a cut-off pair gives two, not one for the sequence.
    EXPECT_EQ(utf8::Sanitize("\xe1\xba"), "\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(utf8::Sanitize("\xc0\xaf"), "\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(utf8::Sanitize("\xed\xa0\x80"), "\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(utf8::Length("Vừa"), 3u);
    // The middle letter takes three bytes, so the first two characters take 1 + 3 = 4.
    EXPECT_EQ(utf8::PrefixBytes("Vừa", 2), 4u);
}

}  // namespace
}  // namespace engine
