/*
 * Checks numbers turned into text, text parsed back into numbers, and doubles cast to integers,
 * mostly by running tables of inputs with their expected results. Formatting keeps seven
 * significant digits for a float and fifteen for a double, so a formatted value does not always
 * read back as itself. The parsers answer a malformed text with an empty optional; a number out of
 * range is refused by the integer parsers but becomes infinity or zero in the floating-point ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "values/NumberCast.h"
#include "values/NumberText.h"

namespace {

using Dravikon::FormatNumber;

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

// T decides which FormatNumber overload a table exercises, so float and double cases need separate
// tables.
template <class T>
struct FormatCase {
    T value;
    const char* text;
};

TEST(ValuesNumberTextTest, IntegersAreDecimalDigits) {
    const FormatCase<std::int32_t> ints[] = {{0, "0"},
                                             {-15, "-15"},
                                             {500, "500"},
                                             {INT32_MIN, "-2147483648"},
                                             {INT32_MAX, "2147483647"}};
    for (const auto& c : ints)
        EXPECT_EQ(FormatNumber(c.value).View(), c.text);
    // The lowest value has no positive counterpart in its type, so code that negated it before
    // taking digits would overflow.
    EXPECT_EQ(FormatNumber(std::int64_t{INT64_MIN}).View(), "-9223372036854775808");
}

TEST(ValuesNumberTextTest, FloatsUseTheGeneralFormatWithSevenDigits) {
    // Fixed notation holds down to 0.0001 and up to seven integer digits. 12345678 has eight, so
    // it is rounded to 1.234568 and gets an exponent of at least two digits, E+07. Negative zero
    // keeps its sign.
    const FormatCase<float> cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {-1.5f, "-1.5"},
        {100.0f, "100"},
        {1e-4f, "0.0001"},
        {1e-5f, "1E-05"},
        {1234567.0f, "1234567"},  // seven integer digits stay fixed
        {12345678.0f, "1.234568E+07"},
        {123456789.0f, "1.234568E+08"},
        {16777216.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
        {1.4e-45f, "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {kFloatInf, "Infinity"},
        {-kFloatInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value).View(), c.text);
    }
}

TEST(ValuesNumberTextTest, DoublesUseTheGeneralFormatWithFifteenDigits) {
    // The sum 0.1 + 0.2 is slightly above 0.3 in binary, and rounding to fifteen digits hides
    // that. 1e15 has sixteen integer digits, one too many for fixed notation, so it takes an
    // exponent although a single digit is significant.
    const FormatCase<double> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {1e100, "1E+100"},
        {1e-5, "1E-05"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {-kDoubleInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value).View(), c.text);
    }
}

TEST(ValuesNumberTextTest, IntegerParsingTakesWhiteSpaceAndOneSign) {
    // White space is accepted at the ends but not between digits, and separators, fractions,
    // exponents and hexadecimal are refused. 2147483648 is one past the maximum, while the
    // twenty-digit number does not even fit in 64 bits, so overflow has to be noticed during
    // accumulation as well.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {" \t+42 \r\n", 42},
        {"-0", 0},
        {"007", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"4 2", std::nullopt},
        {"1,000", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"\xD9\xA3", std::nullopt},  // an Arabic-Indic digit
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // Comparing optionals keeps a refused text apart from a parsed 0.
        EXPECT_EQ(Dravikon::ParseInt(text), value);
    }
    EXPECT_EQ(Dravikon::ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Dravikon::ParseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Dravikon::ParseLong("9223372036854775808"), std::nullopt);
}

TEST(ValuesNumberTextTest, FloatParsingTakesTheGeneralShapesAndSymbols) {
    // Group commas are dropped wherever they follow a digit in these cases, so "1,5" reads as 15,
    // but a leading comma is refused. The special names must match in case: "Infinity" is taken,
    // "infinity" and "inf" are not.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5f},
        {"  -1.5 ", -1.5f},
        {"+2", 2.0f},
        {"1E-05", 1e-5f},
        {"1e-05", 1e-5f},
        {"1.234568E+08", 123456800.0f},
        {"16777217", 16777216.0f},  // the nearest float
        {"1,234.5", 1234.5f},
        {".5", 0.5f},
        {"1.", 1.0f},
        {"Infinity", kFloatInf},
        {"+Infinity", kFloatInf},
        {"-Infinity", -kFloatInf},
        {"1e39", kFloatInf},  // too large: the nearest is infinity
        {"-1e39", -kFloatInf},
        {"1e-50", 0.0f},  // too small: the nearest is zero
        {",5", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"inf", std::nullopt},
        {"infinity", std::nullopt},
        {"nan", std::nullopt},
        {"-NaN", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", 15.0f},  // "," is a group separator, never a decimal one
        {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Dravikon::ParseFloat(text), value);
    }
    // NaN is unequal to itself, so it cannot be a row of the table above.
    auto nan = Dravikon::ParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    auto negativeZero = Dravikon::ParseFloat("-0");
    ASSERT_TRUE(negativeZero.has_value());
    // -0 == 0 holds, so the sign bit is what tells the two apart.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(ValuesNumberTextTest, DoubleParsingRoundsToTheNearest) {
    EXPECT_EQ(Dravikon::ParseDouble("0.3"), 0.3);
    EXPECT_EQ(Dravikon::ParseDouble("0.1"), 0.1);
    // The 15-digit form of the largest double lies above it and reads as infinity.
    EXPECT_EQ(Dravikon::ParseDouble("1.79769313486232E+308"), kDoubleInf);
    // 1e-400 lies far below the smallest positive double, about 4.9e-324, and so rounds to zero;
    // the negative one below must still keep its sign.
    EXPECT_EQ(Dravikon::ParseDouble("1e-400"), 0.0);
    auto negativeZero = Dravikon::ParseDouble("-1e-400");
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_TRUE(std::signbit(*negativeZero));
    EXPECT_EQ(Dravikon::ParseDouble("4.94065645841247E-324"), 5e-324);
}

TEST(ValuesNumberCastTest, ClampsTruncatesAndMapsNanToZero) {
    // The fraction is cut towards zero, so 2147483647.9 still fits and gives INT32_MAX, while
    // 2147483648.0 is the first value that needs the clamp. A plain C++ cast of an out-of-range
    // double or a NaN is undefined behaviour.
    const std::pair<double, std::int32_t> ints[] = {
        {2.7, 2},
        {-2.7, -2},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {1e10, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        {-1e10, INT32_MIN},
        {kDoubleInf, INT32_MAX},
        {-kDoubleInf, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : ints) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Dravikon::ClampToInt(value), expected);
    }
    EXPECT_EQ(Dravikon::ClampToLong(9.3e18), INT64_MAX);
    // This is 2^63, one more than INT64_MAX. INT64_MAX itself has no exact double, so a bounds
    // check that converts it to double compares with 2^63 and must treat equality as too large.
    EXPECT_EQ(Dravikon::ClampToLong(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(Dravikon::ClampToLong(-9.3e18), INT64_MIN);
    // 2^53 + 1 is not a double: the literal is already rounded to 2^53 before the call.
    EXPECT_EQ(Dravikon::ClampToLong(-9007199254740993.0), -9007199254740992);
}

}  // namespace
