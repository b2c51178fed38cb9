/*
 * String parsing and formatting are checked through tables of raw text and expected value. Two
 * styles of failure sit side by side: DotToInt falls back to 0, while the plain parsers return an
 * empty optional that the caller can tell from a real value. Many rows sit on a boundary, such as
 * rounding ties, the ends of the integer ranges or lone signs, because those are where a different
 * parser would give another answer.
 */
#include <climits>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "core/foundation/StringExtension.h"

namespace {

TEST(StringExtension, CutDropsOneQuoteAtEachEnd) {
    // At most one quote goes from each end, so three quotes leave one. A lone quote is both first
    // and last character and must not be removed twice.
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "abc"}, {"\"abc", "abc"}, {"abc\"", "abc"}, {"\"", ""},         {"\"\"", ""},
        {"\"\"\"", "\""},   {"", ""},         {"a\"b", "a\"b"}, {"plain", "plain"},
    };
    for (const auto& [text, cut] : cases)
        EXPECT_EQ(StringExtension::Cut(text), cut) << text;
}

TEST(StringExtension, DotToIntReadsShownNumbers) {
    // Grouping commas are dropped, a sign may stand at either end but not both, and fractions
    // round half to even: 2.5 gives 2, 3.5 gives 4. 2147483647.5 would round to 2147483648, which
    // no int holds, so it gives 0 like unreadable text.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"1,200", 1200},
        {"12,345,678", 12345678},
        {" 42 ", 42},
        {"-7", -7},
        {"7-", -7},
        {"+5", 5},
        {"1,200.50", 1200},  // a tie goes to the even neighbour
        {"2.5", 2},
        {"3.5", 4},
        {"2.51", 3},
        {"-2.5", -2},
        {"0.5", 0},
        {"1.49", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483647.5", 0},  // rounds out of range
        {"2147483648", 0},
        {"99999999999999999999", 0},
        {"abc", 0},
        {"1e3", 0},
        {"1.2.3", 0},
        {".", 0},
        {"-", 0},
        {"-5-", 0},
        {"1 200", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StringExtension::DotToInt(text), value) << '"' << text << '"';
}

TEST(StringExtension, PlainParsesReportFailure) {
    EXPECT_EQ(StringExtension::ToInt("42"), 42);
    EXPECT_EQ(StringExtension::ToInt(" -7 "), -7);
    EXPECT_EQ(StringExtension::ToInt("abc"), std::nullopt);
    EXPECT_EQ(StringExtension::ToInt(""), std::nullopt);
    EXPECT_EQ(StringExtension::ToInt("1.5"), std::nullopt);
    EXPECT_EQ(StringExtension::ToInt("2147483648"), std::nullopt);

    // This is 2^53 + 1, the first whole number a double can't represent. A parse that went through
    // double would come back one too small.
    EXPECT_EQ(StringExtension::ToLong("9007199254740993"), 9007199254740993LL);
    // One more than the largest 64-bit signed value, so it must fail instead of wrapping or
    // clamping.
    EXPECT_EQ(StringExtension::ToLong("9223372036854775808"), std::nullopt);

    EXPECT_EQ(StringExtension::ToDouble("1,234.5"), 1234.5);
    EXPECT_EQ(StringExtension::ToDouble("-1e-5"), -1e-5);
    EXPECT_EQ(StringExtension::ToDouble("1,5"), 15.0);  // "," only ever groups
    EXPECT_EQ(StringExtension::ToDouble("x"), std::nullopt);

    // Case and surrounding spaces don't matter, but only the two words count: "1" and "yes" are
    // failures, not true.
    const std::pair<const char*, std::optional<bool>> flags[] = {
        {"True", true},        {"false", false},    {"TRUE", true},     {" true ", true},
        {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, flag] : flags)
        EXPECT_EQ(StringExtension::ToBool(text), flag) << text;
}

TEST(StringExtension, PageNumbers) {
    // Pages start at 1, so empty text and numbers below 1 become the first page. Text that isn't a
    // number still fails rather than turning into page 1.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 1}, {"0", 1}, {"-3", 1}, {"1", 1}, {"4", 4}, {"x", std::nullopt},
    };
    for (const auto& [text, page] : cases)
        EXPECT_EQ(StringExtension::ToIntPage(text), page) << text;
}

TEST(StringExtension, SpacesBeforeCapitals) {
    // Each capital gets its own space, so a run of capitals is pulled apart, and spaces at the
    // front are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"UserInfoChanged", "User Info Changed"},
        {"ABC", "A B C"},
        {"lower", "lower"},
        {"  Lead", "Lead"},
        {"", ""},
    };
    for (const auto& [text, spaced] : cases)
        EXPECT_EQ(StringExtension::AddSpacesCapitalLetters(text), spaced);
}

}  // namespace
