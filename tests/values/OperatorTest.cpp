/*
 * Runs the holders' operators and checks their results, the type they are computed in and the
 * lines they log. The numeric tests hand tables of lambdas to CheckRows, which evaluates them one
 * by one under a fresh LogRecorder, so operands are built and read while the recorder is listening
 * and log lines are counted per row. Damaged() supplies a holder whose read fails, which
 * arithmetic logs once and counts as 0. The later tests cover comparison, text, flags, compound
 * assignment and the log output of TestMemoryVariable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "LogRecorder.h"
#include "values/HiddenValues.h"
#include "values/TestMemoryVariable.h"

namespace {

using namespace Dravikon;
using values_test::LogRecorder;

constexpr std::string_view kParseError = "Parse Value Error";
constexpr std::string_view kDivisionByZero = "Hidden value divided by zero: the result is 0";

// Eight Base64 characters stand for at most six bytes, less than one 16-byte cipher block, so the
// shortened text cannot be decrypted. The rest of the record stays as it was.
IntMemory Damaged() {
    AESEncryptedText record = IntMemory(1).Value();
    record.EncryptedText.resize(8);
    return IntMemory(record);
}

template <class Holder>
struct Row {
    const char* name;
    std::function<Holder()> compute;
    double expected;  // every case's result is exact in a double
    // A row that leaves this out still asserts something: that the operation logged nothing.
    int logLines = 0;
};

// Holder has to be named at the call, because it cannot be deduced from nested braces.
template <class Holder>
void CheckRows(std::initializer_list<Row<Holder>> rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Must exist before compute() runs, or lines from reading the operands would be missed.
        LogRecorder log;
        Holder result = row.compute();
        // Counted before the result is read back below, so a line logged by that read would not be
        // blamed on the operator.
        EXPECT_EQ(log.Total(), row.logLines);
        double value = detail::Load<double>(result);
        // NaN equals nothing, itself included, so an expected NaN needs its own check.
        if (std::isnan(row.expected)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else {
            EXPECT_EQ(value, row.expected);
        }
    }
}

TEST(ValuesIntOperatorTest, WrapTruncateShiftAndDivideByZero) {
    // Overflow wraps modulo 2^32: INT32_MAX * 2 is 4294967294, which becomes -2. Dividing
    // INT32_MIN by -1 overflows too and is undefined in plain C++; here it gives INT32_MIN, with
    // remainder 0. Shift counts use their low five bits, so 33 shifts by 1 and 40 by 8. An empty
    // holder counts as 0 without a log line, but a zero divisor logs one. Two damaged operands
    // therefore log three lines: two failed reads and the division.
    CheckRows<IntMemory>({
        {"7 / 2", [] { return IntMemory(7) / 2; }, 3},
        {"-7 / 2", [] { return IntMemory(-7) / 2; }, -3},
        {"-7 % 3", [] { return IntMemory(-7) % 3; }, -1},
        {"7 % -3", [] { return IntMemory(7) % -3; }, 1},
        {"max + 1 wraps", [] { return IntMemory(INT32_MAX) + 1; }, INT32_MIN},
        {"min - 1 wraps", [] { return IntMemory(INT32_MIN) - IntMemory(1); }, INT32_MAX},
        {"max * 2 wraps", [] { return 2 * IntMemory(INT32_MAX); }, -2},
        {"min / -1", [] { return IntMemory(INT32_MIN) / -1; }, INT32_MIN},
        {"min % -1", [] { return IntMemory(INT32_MIN) % -1; }, 0},
        {"5 / 0", [] { return IntMemory(5) / 0; }, 0, 1},
        {"5 % empty", [] { return IntMemory(5) % IntMemory(); }, 0, 1},
        {"10 - 3, plain first", [] { return 10 - IntMemory(3); }, 7},
        {"1 << 33", [] { return IntMemory(1) << 33; }, 2},
        {"1 << 31", [] { return IntMemory(1) << 31; }, INT32_MIN},
        {"-8 >> 1 keeps the sign", [] { return IntMemory(-8) >> 1; }, -4},
        {"-1 >> 40", [] { return IntMemory(-1) >> 40; }, -1},
        {"0x0F & 0x3C", [] { return IntMemory(0x0F) & 0x3C; }, 0x0C},
        {"0x0F | holder 0x30", [] { return 0x0F | IntMemory(0x30); }, 0x3F},
        {"empty + 5", [] { return IntMemory() + 5; }, 5},
        {"damaged + 5", [] { return Damaged() + 5; }, 5, 1},
        {"damaged / damaged", [] { return Damaged() / Damaged(); }, 0, 3},
    });
}

TEST(ValuesIntOperatorTest, ReadsComeBeforeTheDivisionLine) {
    LogRecorder log;
    IntMemory result = Damaged() / Damaged();
    // CheckRows compares the number of lines; here their order matters. Both operands are read
    // before the divisor is tested, so a failed right-hand read is reported first and then shows
    // up as a division by zero.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{std::string(kParseError), std::string(kParseError),
                                        std::string(kDivisionByZero)}));
    EXPECT_EQ(static_cast<std::int32_t>(result), 0);
}

TEST(ValuesLongOperatorTest, WidenFirstThenWrap) {
    // Operands are widened before the operation: INT32_MAX + 1 would wrap to a negative number in
    // 32 bits but is 2147483648 in 64. Only a result beyond 64 bits wraps. INT64_MIN is a power of
    // two and so converts to double exactly.
    CheckRows<LongMemory>({
        {"int holder + long holder widens", [] { return IntMemory(INT32_MAX) + LongMemory(1); },
         2147483648.0},
        {"long max + 1 wraps", [] { return LongMemory(INT64_MAX) + 1; },
         static_cast<double>(INT64_MIN)},
        {"long min / -1L", [] { return LongMemory(INT64_MIN) / std::int64_t{-1}; },
         static_cast<double>(INT64_MIN)},
        {"-7L % 3", [] { return std::int64_t{-7} % LongMemory(3); }, -1},
        {"int * long holder", [] { return 3 * LongMemory(5'000'000'000LL); }, 15'000'000'000.0},
        {"long / 0", [] { return LongMemory(9) / 0; }, 0, 1},
    });
}

TEST(ValuesFloatOperatorTest, IeeeInFloatPrecision) {
    // Dividing by zero follows IEEE rules, giving infinity or NaN, and logs nothing. The remainder
    // takes the sign of the left operand. Results are stored with seven digits: 16777217 becomes
    // the float 16777216, is kept as 1.677722E+07 and reads back as 16777220. Likewise 1234567.25
    // fits a float but is kept as 1234567.
    CheckRows<FloatMemory>({
        {"-7.5 % 2", [] { return FloatMemory(-7.5f) % 2; }, -1.5},
        {"1 / 0", [] { return FloatMemory(1) / 0; }, std::numeric_limits<double>::infinity()},
        {"0 / 0", [] { return FloatMemory(0) / 0.0f; }, std::nan("")},
        {"int holder * 1.5f", [] { return IntMemory(2) * 1.5f; }, 3},
        {"float - int holder", [] { return 10.5f - IntMemory(3); }, 7.5},
        {"float holder / int", [] { return FloatMemory(7) / 2; }, 3.5},
        {"int holder + float holder", [] { return IntMemory(3) + FloatMemory(0.5f); }, 3.5},
        {"2^24 + 1 as a float, kept to 7 digits",
         [] { return IntMemory(16777217) + FloatMemory(0); }, 16777220.0},
        {"float holder + long holder", [] { return FloatMemory(0.5f) + LongMemory(2); }, 2.5},
        {"long + float holder", [] { return std::int64_t{1} + FloatMemory(0.25f); }, 1.25},
        {"sum kept to 7 digits", [] { return FloatMemory(1234567.0f) + 0.25f; }, 1234567},
    });
}

TEST(ValuesDoubleOperatorTest, PromotesToDouble) {
    // One double operand, plain or held, is enough to compute in double, and so is a DoubleMemory
    // with a float or integer. Dividing by 0.0 again gives an infinity without a log line.
    CheckRows<DoubleMemory>({
        {"int holder + double", [] { return IntMemory(1) + 0.5; }, 1.5},
        {"double + int holder", [] { return 0.25 + IntMemory(1); }, 1.25},
        // The float is widened exactly, so its binary noise shows in 15 digits.
        {"double holder + float", [] { return DoubleMemory(1.0) + 0.1f; }, 1.10000000149012},
        {"float holder + double", [] { return FloatMemory(0.5f) + 0.25; }, 0.75},
        {"float holder * double holder", [] { return FloatMemory(3) * DoubleMemory(0.5); }, 1.5},
        {"double holder % long holder", [] { return DoubleMemory(7.5) % LongMemory(2); }, 1.5},
        {"int holder / double 0", [] { return IntMemory(-1) / 0.0; },
         -std::numeric_limits<double>::infinity()},
        {"0.1 + 0.2 stored as 0.3", [] { return DoubleMemory(0.1) + 0.2f; }, 0.300000002980232},
    });
}

TEST(ValuesComparisonTest, ComputedInThePairingsType) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::function<bool()> compare;
        bool expected;
    };
    // The type decides the answer: 16777217 and 16777216 are the same float but different ints.
    // For `<= 0.1` the float 0.1 is widened to a double slightly above 0.1, so the result is
    // false. With NaN, != is the one comparison that holds.
    const Case cases[] = {
        {"int holder == 5.0f", [] { return IntMemory(5) == 5.0f; }, true},
        {"empty >= empty", [] { return IntMemory() >= IntMemory(); }, true},
        {"2^24 + 1 == 2^24 as floats", [] { return IntMemory(16777217) == 16777216.0f; }, true},
        {"2^24 + 1 != 2^24 as ints", [] { return IntMemory(16777217) != IntMemory(16777216); },
         true},
        {"int holder < long holder", [] { return IntMemory(3) < LongMemory(4); }, true},
        {"long > int holder", [] { return std::int64_t{1} << 40 > LongMemory(1); }, true},
        {"float holder <= double", [] { return FloatMemory(0.1f) <= 0.1; }, false},
        {"NaN == NaN", [nan] { return FloatMemory(nan) == nan; }, false},
        {"NaN != NaN", [nan] { return FloatMemory(nan) != nan; }, true},
        {"NaN < 1", [nan] { return FloatMemory(nan) < 1; }, false},
        {"NaN >= 1", [nan] { return FloatMemory(nan) >= 1; }, false},
        {"1 > NaN holder", [nan] { return 1.0f > FloatMemory(nan); }, false},
        {"damaged == 0", [] { return Damaged() == 0; }, true},
        {"-0 == 0", [] { return DoubleMemory(-0.0) == 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is asserted on this recorder; it catches the line that the damaged row logs.
        LogRecorder log;
        EXPECT_EQ(c.compare(), c.expected);
    }
}

TEST(ValuesStringOperatorTest, ConcatenationUsesStoredTexts) {
    struct Case {
        const char* name;
        std::function<StringMemory()> concat;
        // An optional keeps "no text" apart from the empty text: two empty holders must give "",
        // not nothing.
        std::optional<std::string> expected;
    };
    // A typed null pointer selects the operator for C strings, which a bare nullptr might not.
    const char* none = nullptr;
    // A number holder contributes its stored text without being parsed: 16777217 keeps all eight
    // digits, although the float would print as 1.677722E+07. An empty number holder contributes
    // "0", a damaged one nothing.
    const Case cases[] = {
        {"int holder + text holder", [] { return IntMemory(3) + StringMemory("x"); }, "3x"},
        {"empty int holder + text holder", [] { return IntMemory() + StringMemory("x"); }, "0x"},
        {"damaged int holder gives nothing", [] { return StringMemory("x") + Damaged(); }, "x"},
        {"two empty holders give the empty text", [] { return StringMemory() + StringMemory(); },
         ""},
        {"float holder keeps its stored digits",
         [] { return FloatMemory(16777217) + StringMemory(""); }, "16777217"},
        {"text + float", [] { return StringMemory("a") + 1.5f; }, "a1.5"},
        {"text + double", [] { return StringMemory("v") + (0.1 + 0.2); }, "v0.3"},
        {"int + text", [] { return -4 + StringMemory("!"); }, "-4!"},
        {"literal + holder", [] { return "sum: " + StringMemory("9"); }, "sum: 9"},
        {"std::string + empty holder", [] { return std::string("p") + StringMemory(); }, "p"},
        {"null text counts as empty", [none] { return none + StringMemory("x"); }, "x"},
        {"double holder + text", [] { return DoubleMemory(0.5) + StringMemory("s"); }, "0.5s"},
    };
    LogRecorder log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.concat().ToString(), c.expected);
    }
    // The recorder spans the whole table, so this also shows that a damaged holder is skipped
    // silently here, unlike in arithmetic.
    EXPECT_EQ(log.Total(), 0);
}

TEST(ValuesStringOperatorTest, ComparisonIsOrdinalAndEmptyIsNoText) {
    const char* none = nullptr;
    // An empty holder equals another empty holder and a null pointer, but not "". Concatenation
    // makes no such difference and treats all three as "".
    EXPECT_FALSE(StringMemory() == "");
    EXPECT_TRUE(StringMemory() != "");
    EXPECT_TRUE(StringMemory() == StringMemory());
    EXPECT_TRUE(StringMemory() == none);
    EXPECT_FALSE(StringMemory("") == none);
    EXPECT_TRUE(StringMemory("") == std::string());
    EXPECT_TRUE("abc" == StringMemory("abc"));
    EXPECT_FALSE(StringMemory("abc") == StringMemory("ABC"));
    EXPECT_TRUE(StringMemory("abc") != std::string_view("abd"));
}

TEST(ValuesFlagOperatorTest, ComparesReadFlags) {
    // A record holding "true" in lower case reads as false, just as an empty holder does.
    AESEncryptedText lowerCase = EncryptHelper::Encrypt("true");
    EXPECT_FALSE(BoolMemory(true) != true);
    EXPECT_TRUE(BoolMemory(true) == BoolMemory(true));
    EXPECT_TRUE(BoolMemory() == false);
    EXPECT_TRUE(false == BoolMemory(lowerCase));
    EXPECT_TRUE(BoolMemory(false) != BoolMemory(true));
}

TEST(ValuesCompoundAssignmentTest, KeepsTheHolderType) {
    IntMemory experience = 250;
    // A copy, so it keeps the old record for the comparison after the assignment.
    AESEncryptedText before = experience.Value();
    experience += 100;
    EXPECT_EQ(static_cast<std::int32_t>(experience), 350);
    EXPECT_NE(experience.Value(), before);
    // 350 shifted left by one is 700, less 200 is 500, and setting the lowest bit gives 501.
    experience <<= 1;
    experience -= IntMemory(200);
    experience |= 1;
    EXPECT_EQ(static_cast<std::int32_t>(experience), 501);
    FloatMemory rate = 1.5f;
    rate *= 2;
    EXPECT_EQ(static_cast<float>(rate), 3.0f);
    LongMemory total = 1;
    total += IntMemory(2);  // IntMemory with LongMemory gives a LongMemory
    EXPECT_EQ(static_cast<std::int64_t>(total), 3);
}

TEST(ValuesTestMemoryVariableTest, LogsItsThreeChecks) {
    TestMemoryVariable test;
    test.intMem = 2;
    test.floatMem = 1.5f;
    test.doubleMem = 0.25;
    test.longMem = std::int64_t{10};
    test.stringMem = StringMemory(" coins");
    test.boolMem = true;
    LogRecorder log;
    test.Start();
    // 2 is greater than 1.5, the sum is 2 + 1.5 + 0.25 + 10 = 13.75 with the text appended, and
    // the third line appears because the flag is true.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"compare intMem > floatMem: True", "sum total: 13.75 coins",
                                        "Boolean memory == true "}));

    TestMemoryVariable empty;
    // Texts() returns everything since the recorder was made, so the first run's lines have to go.
    log.Clear();
    empty.Start();
    // Empty numbers count as 0, so 0 > 0 is false and the sum is 0. The empty text adds nothing,
    // and the empty flag reads as false, which leaves out the third line.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"compare intMem > floatMem: False", "sum total: 0"}));
}

}  // namespace
