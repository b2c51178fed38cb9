/*
 * Checks the holder types, which keep a number, flag or text only as an encrypted record. Writing
 * formats the value as text and encrypts it under the shared passphrase; reading decrypts and
 * parses it again. Three states must stay apart: an empty holder reads as a default without a log
 * line, a damaged number reads as zero and logs an error, and a good one gives its value back. A
 * LogRecorder is created before the reads it watches, so that the tests can also prove silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "LogRecorder.h"
#include "values/EncryptHelper.h"
#include "values/HiddenValues.h"

namespace {

using namespace Dravikon;
using values_test::LogRecorder;

constexpr std::string_view kParseError = "Parse Value Error";

// The decrypted text a holder keeps.
std::string Stored(const AESEncryptedText& record) {
    // Uses the shared passphrase, so the record must have been written since the last
    // SetPassphrase.
    return EncryptHelper::Decrypt(record);
}

// Takes a copy, so the caller's record stays whole. Removing four characters removes one Base64
// group: the rest still decodes, but 24 characters become 20, or 15 bytes, which is no whole
// block. The text must have at least four characters, or the unsigned subtraction wraps around.
AESEncryptedText CutShort(AESEncryptedText record) {
    record.EncryptedText.resize(record.EncryptedText.size() - 4);
    return record;
}

TEST(ValuesHolderTest, EmptyHoldersReadZeroSilently) {
    LogRecorder log;
    EXPECT_EQ(static_cast<std::int32_t>(IntMemory{}), 0);
    EXPECT_EQ(static_cast<std::int64_t>(LongMemory{}), 0);
    EXPECT_EQ(static_cast<float>(FloatMemory{}), 0.0f);
    EXPECT_EQ(static_cast<double>(DoubleMemory{}), 0.0);
    EXPECT_FALSE(static_cast<bool>(BoolMemory{}));
    // Text has a real "no value" state, while numbers and flags fall back to zero and false.
    EXPECT_EQ(static_cast<std::optional<std::string>>(StringMemory{}), std::nullopt);

    EXPECT_EQ(static_cast<std::string>(IntMemory{}), "0");
    EXPECT_EQ(static_cast<std::string>(LongMemory{}), "0");
    EXPECT_EQ(static_cast<std::string>(FloatMemory{}), "0");
    EXPECT_EQ(static_cast<std::string>(DoubleMemory{}), "0");
    // The flag's text is its default written out, not an empty string.
    EXPECT_EQ(static_cast<std::string>(BoolMemory{}), "False");
    EXPECT_EQ(IntMemory{}.ToString(), "0");
    EXPECT_EQ(log.Total(), 0);
}

TEST(ValuesHolderTest, EachWriteTakesAFreshCipherText) {
    IntMemory first = 500;
    IntMemory second = 500;
    // Equal values have different records, so holders cannot be compared through their records;
    // they have to be read first.
    EXPECT_NE(first.Value().IV, second.Value().IV);
    EXPECT_NE(first.Value().EncryptedText, second.Value().EncryptedText);
    EXPECT_EQ(static_cast<std::int32_t>(first), 500);
    EXPECT_EQ(static_cast<std::int32_t>(second), 500);
    // Copies and records carry the same value.
    IntMemory copy = first;
    // A record taken from one holder and put into another is enough to carry the value, as saving
    // and loading would do.
    IntMemory fromRecord(first.Value());
    EXPECT_EQ(static_cast<std::int32_t>(copy), 500);
    EXPECT_EQ(static_cast<std::int32_t>(fromRecord), 500);
}

TEST(ValuesHolderTest, StoredTextsAndReadsPerType) {
    // write and readsBack are functions so that they run inside the loop, after the LogRecorder
    // exists. Each builds its own holder.
    struct Case {
        const char* name;
        std::function<AESEncryptedText()> write;
        std::string stored;
        std::function<bool()> readsBack;
    };
    // Floats are written with up to 7 significant digits, so 123456789 is stored as 1.234568E+08
    // and reads back as 123456800. An int given to the float holder keeps all its digits in the
    // text, and loses precision only when read: 16777217 becomes 16777216. The exponent form
    // starts below 0.0001. A float given to the double holder is formatted as a float, so 0.1f is
    // stored as "0.1" and not with the extra digits of its double value.
    const Case cases[] = {
        {"int", [] { return IntMemory(-42).Value(); }, "-42",
         [] { return static_cast<std::int32_t>(IntMemory(-42)) == -42; }},
        {"int minimum", [] { return IntMemory(INT32_MIN).Value(); }, "-2147483648",
         [] { return static_cast<std::int32_t>(IntMemory(INT32_MIN)) == INT32_MIN; }},
        {"long", [] { return LongMemory(INT64_MIN).Value(); }, "-9223372036854775808",
         [] { return static_cast<std::int64_t>(LongMemory(INT64_MIN)) == INT64_MIN; }},
        {"long from int", [] { return LongMemory(7).Value(); }, "7",
         [] { return static_cast<std::int64_t>(LongMemory(7)) == 7; }},
        {"long long", [] { return LongMemory(5LL).Value(); }, "5",
         [] { return static_cast<std::int64_t>(LongMemory(5LL)) == 5; }},
        {"float from int 2^24 + 1 keeps its digits", [] { return FloatMemory(16777217).Value(); },
         "16777217", [] { return static_cast<float>(FloatMemory(16777217)) == 16777216.0f; }},
        {"float with more than 7 digits", [] { return FloatMemory(123456789.0f).Value(); },
         "1.234568E+08",
         [] { return static_cast<float>(FloatMemory(123456789.0f)) == 123456800.0f; }},
        {"float 1e-5", [] { return FloatMemory(1e-5f).Value(); }, "1E-05",
         [] { return static_cast<float>(FloatMemory(1e-5f)) == 1e-5f; }},
        {"float 1e-4", [] { return FloatMemory(1e-4f).Value(); }, "0.0001",
         [] { return static_cast<float>(FloatMemory(1e-4f)) == 1e-4f; }},
        {"float negative zero", [] { return FloatMemory(-0.0f).Value(); }, "-0",
         [] { return std::signbit(static_cast<float>(FloatMemory(-0.0f))); }},
        {"float infinity",
         [] { return FloatMemory(std::numeric_limits<float>::infinity()).Value(); }, "Infinity",
         [] {
             // Some rows use a predicate because == cannot decide them: NaN is unequal even to
             // itself, and -0 equals 0, so only the sign bit tells them apart.
             return std::isinf(
                 static_cast<float>(FloatMemory(std::numeric_limits<float>::infinity())));
         }},
        {"float NaN", [] { return FloatMemory(std::nanf("")).Value(); }, "NaN",
         [] { return std::isnan(static_cast<float>(FloatMemory(std::nanf("")))); }},
        {"double 0.1 + 0.2", [] { return DoubleMemory(0.1 + 0.2).Value(); }, "0.3",
         [] { return static_cast<double>(DoubleMemory(0.1 + 0.2)) == 0.3; }},
        {"double from float 0.1", [] { return DoubleMemory(0.1f).Value(); }, "0.1",
         [] { return static_cast<double>(DoubleMemory(0.1f)) == 0.1; }},
        {"double from int", [] { return DoubleMemory(7).Value(); }, "7",
         [] { return static_cast<double>(DoubleMemory(7)) == 7.0; }},
        {"double minus infinity",
         [] { return DoubleMemory(-std::numeric_limits<double>::infinity()).Value(); }, "-Infinity",
         [] {
             return static_cast<double>(DoubleMemory(-std::numeric_limits<double>::infinity())) ==
                    -std::numeric_limits<double>::infinity();
         }},
        {"double negative zero", [] { return DoubleMemory(-0.0).Value(); }, "-0",
         [] { return std::signbit(static_cast<double>(DoubleMemory(-0.0))); }},
        {"flag true", [] { return BoolMemory(true).Value(); }, "True",
         [] { return static_cast<bool>(BoolMemory(true)); }},
        {"flag false", [] { return BoolMemory(false).Value(); }, "False",
         [] { return !static_cast<bool>(BoolMemory(false)); }},
        {"text", [] { return StringMemory("Đà Lạt").Value(); }, "Đà Lạt",
         [] { return StringMemory("Đà Lạt").ToString() == "Đà Lạt"; }},
        {"empty text is a text", [] { return StringMemory("").Value(); }, "",
         [] { return StringMemory("").ToString() == std::optional<std::string>(""); }},
    };
    LogRecorder log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AESEncryptedText record = c.write();
        // Holds for the empty text as well, since its padding still makes a cipher block. This is
        // how a stored "" differs from no value.
        EXPECT_FALSE(record.IsEmpty());
        EXPECT_EQ(Stored(record), c.stored);
        EXPECT_TRUE(c.readsBack());
    }
    // Infinity, NaN and the extreme integers must parse without an error line.
    EXPECT_EQ(log.Total(), 0);
}

TEST(ValuesHolderTest, TextFormsReadAndFormatAgain) {
    EXPECT_EQ(IntMemory(-42).ToString(), "-42");
    EXPECT_EQ(FloatMemory(16777217).ToString(), "1.677722E+07");  // explicit text: "16777217"
    // The cast to string returns the stored text, whereas ToString parses it and formats the
    // result. Here ToString goes through the float 16777216, which 7 digits turn into
    // 1.677722E+07.
    EXPECT_EQ(static_cast<std::string>(FloatMemory(16777217)), "16777217");
    EXPECT_EQ(DoubleMemory(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(static_cast<std::string>(BoolMemory(true)), "True");
    EXPECT_EQ(static_cast<std::string>(LongMemory(-3)), "-3");
}

TEST(ValuesHolderTest, DamagedNumbersReadZeroAndLogOnEveryRead) {
    struct Case {
        const char* name;
        AESEncryptedText record;
    };
    // The cases fail at different stages: decoding, decryption, or parsing a text that decrypted
    // correctly. A record with one half missing belongs here too, because only a record with both
    // halves empty counts as unset.
    const Case cases[] = {
        {"cipher text cut short", CutShort(IntMemory(123).Value())},
        {"IV only", {IntMemory(1).Value().IV, ""}},
        {"cipher text only", {"", IntMemory(1).Value().EncryptedText}},
        {"decrypts to a word", EncryptHelper::Encrypt("abc")},
        {"decrypts to nothing", EncryptHelper::Encrypt("")},
        {"not Base64", {"????????????????????????", "!!!!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the counts below independent of the cases before.
        LogRecorder log;
        EXPECT_EQ(static_cast<std::int32_t>(IntMemory(c.record)), 0);
        EXPECT_EQ(static_cast<std::int32_t>(IntMemory(c.record)), 0);
        EXPECT_EQ(static_cast<std::int64_t>(LongMemory(c.record)), 0);
        EXPECT_EQ(static_cast<float>(FloatMemory(c.record)), 0.0f);
        EXPECT_EQ(static_cast<double>(DoubleMemory(c.record)), 0.0);
        // Five number reads, five lines: the same bad record is reported again each time. The
        // equal total shows that nothing else was logged.
        EXPECT_EQ(log.Count(kParseError), 5);
        EXPECT_EQ(log.Total(), 5);
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.level, kLogError);

        log.Clear();
        // ToString has to parse the number first, so it logs like a plain read.
        EXPECT_EQ(IntMemory(c.record).ToString(), "0");
        EXPECT_EQ(log.Count(kParseError), 1);

        // Text and flag reads never log.
        log.Clear();
        // The flag read compares the text with one word and has no parse step that could fail.
        EXPECT_FALSE(static_cast<bool>(BoolMemory(c.record)));
        // A text holder returns whatever decrypts: "abc" in the case of the word, and an empty
        // text, not nullopt, where decryption fails.
        EXPECT_EQ(StringMemory(c.record).ToString(), std::optional<std::string>(Stored(c.record)));
        EXPECT_EQ(log.Total(), 0);
    }
}

TEST(ValuesHolderTest, DamagedHolderExplicitTextIsEmptyWithoutALog) {
    LogRecorder log;
    IntMemory damaged(CutShort(IntMemory(123).Value()));
    // The stored text is returned without parsing, so a failed decryption shows as "" with no log
    // line, where ToString would give "0" and log an error. An empty holder gives "0" here, so ""
    // marks a damaged one.
    EXPECT_EQ(static_cast<std::string>(damaged), "");
    // Damaged gives "", while a flag that was never set gives "False".
    EXPECT_EQ(static_cast<std::string>(BoolMemory(CutShort(BoolMemory(true).Value()))), "");
    EXPECT_EQ(StringMemory(CutShort(StringMemory("x").Value())).ToString(),
              std::optional<std::string>(""));
    EXPECT_EQ(log.Total(), 0);
}

TEST(ValuesHolderTest, FlagIsTrueOnlyForTheExactWord) {
    EXPECT_TRUE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("True"))));
    // Case, surrounding spaces, a missing letter or a repeated word all read as false. No error is
    // raised, so a wrong text cannot be told from a stored false.
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("true"))));
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt(" True"))));
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("True "))));
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("Tru"))));
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("TrueTrue"))));
    EXPECT_FALSE(static_cast<bool>(BoolMemory(EncryptHelper::Encrypt("1"))));
}

TEST(ValuesHolderTest, NumbersParseWithWhiteSpaceAndSign) {
    // Spaces around the number and a leading plus are accepted, although the holders do not write
    // them.
    EXPECT_EQ(static_cast<std::int32_t>(IntMemory(EncryptHelper::Encrypt(" +17 "))), 17);
    // The comma is read as a group separator and the point as the decimal mark.
    EXPECT_EQ(static_cast<double>(DoubleMemory(EncryptHelper::Encrypt("1,234.5"))), 1234.5);
}

TEST(ValuesHolderTest, NullTextMakesAnEmptyHolder) {
    const char* none = nullptr;
    // A null pointer makes a holder without a record, unlike "", which is encrypted and stored.
    // The pointer must be tested before a std::string is built from it, since building one from
    // null is undefined.
    EXPECT_TRUE(StringMemory(none).Value().IsEmpty());
    EXPECT_EQ(StringMemory(none).ToString(), std::nullopt);
    EXPECT_TRUE(StringMemory(std::optional<std::string>()).Value().IsEmpty());
    EXPECT_EQ(StringMemory(std::string("std")).ToString(), std::optional<std::string>("std"));
}

TEST(ValuesHolderTest, AnotherPassphraseMakesEarlierValuesDamaged) {
    EncryptHelper::SetPassphrase("the passphrase before");
    IntMemory before = 77;
    // Holders keep only the record, not the passphrase, so this call makes every value written
    // earlier unreadable, and nothing converts them.
    EncryptHelper::SetPassphrase("the passphrase after");
    LogRecorder log;
    EXPECT_EQ(static_cast<std::int32_t>(before), 0);
    // The random IV lets the wrong key give either no text or, rarely, some garbage. Neither
    // parses as a number, so one line is logged in both cases.
    EXPECT_EQ(log.Count(kParseError), 1);
    // Only older records are lost; a value written after the change reads normally.
    EXPECT_EQ(static_cast<std::int32_t>(IntMemory(77)), 77);
}

// Implicit in only from the plain types the holder names; out only explicitly.
static_assert(std::is_convertible_v<std::int32_t, IntMemory>);
// C++ allows a standard conversion before a converting constructor, so a plain int constructor
// would also accept wider integers, double and bool. The holder has to rule these out itself, or
// values would be cut silently.
static_assert(!std::is_convertible_v<std::int64_t, IntMemory>);
static_assert(!std::is_convertible_v<double, IntMemory>);
static_assert(!std::is_convertible_v<bool, IntMemory>);
// is_convertible asks for an implicit conversion and is_constructible for a direct one. Together
// they show that the conversion out exists but has to be written as a cast.
static_assert(!std::is_convertible_v<IntMemory, std::int32_t>);
static_assert(std::is_constructible_v<std::int32_t, IntMemory>);
static_assert(std::is_convertible_v<std::int64_t, LongMemory>);
// On platforms where std::int64_t is long, long long is a separate type and needs its own check.
static_assert(std::is_convertible_v<long long, LongMemory>);
static_assert(std::is_convertible_v<std::int32_t, LongMemory>);
static_assert(!std::is_convertible_v<double, LongMemory>);
static_assert(std::is_convertible_v<float, FloatMemory>);
static_assert(std::is_convertible_v<std::int32_t, FloatMemory>);
// A double would lose digits in a float holder, so the caller must narrow it visibly first.
static_assert(!std::is_convertible_v<double, FloatMemory>);
static_assert(std::is_convertible_v<float, DoubleMemory>);
static_assert(std::is_convertible_v<double, DoubleMemory>);
// A double holds whole numbers exactly only up to 2^53, so a 64-bit integer could change without
// notice.
static_assert(!std::is_convertible_v<std::int64_t, DoubleMemory>);
static_assert(std::is_convertible_v<bool, BoolMemory>);
static_assert(!std::is_convertible_v<std::int32_t, BoolMemory>);
// A pointer converts to bool by the language's own rules, so without this a text such as "False"
// would be stored as true.
static_assert(!std::is_convertible_v<const char*, BoolMemory>);
static_assert(std::is_convertible_v<const char*, StringMemory>);
static_assert(std::is_convertible_v<std::string, StringMemory>);
// A record does not say which type it holds, so the caller has to name the holder when wrapping
// it.
static_assert(!std::is_convertible_v<AESEncryptedText, IntMemory>);

}  // namespace
