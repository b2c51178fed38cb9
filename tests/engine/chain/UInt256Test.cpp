/*
 * Pins down 256-bit unsigned arithmetic at the places where a narrower type or floating point
 * would go wrong. Text is read from hex and decimal, written back and compared exactly, including
 * the largest value. Bad or oversized text must give an empty result. Token-style amounts are then
 * split into whole and fractional units with integer division, and clamped for 32-bit use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/chain/UInt256.h"

namespace {

using engine::UInt256;

// This is 2^256 - 1, the largest value that fits; the same text ending in 6 is the first decimal
// that must be refused.
const std::string kMaxDecimal =
    "115792089237316195423570985008687907853269984665640564039457584007913129639935";

TEST(UInt256, ReadsHexAndDecimalExactly) {
    struct Case {
        const char* hex;
        const char* decimal;
    };
    const Case cases[] = {
        {"0x0", "0"},
        {"0x00", "0"},
        {"0xde0b6b3a7640000", "1000000000000000000"},
        {"0xDE0B6B3A7640000", "1000000000000000000"},
        {"0x10000000000000000", "18446744073709551616"},
        {"0x000000000000000000000000000000000000000000000042ec210956b3ba0000",
         "1234500000000000000000"},
        {"0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", kMaxDecimal.c_str()},
    };
    for (const Case& c : cases) {
        auto fromHex = UInt256::FromHex(c.hex);
        ASSERT_TRUE(fromHex) << c.hex;
        EXPECT_EQ(fromHex->ToDecimal(), c.decimal) << c.hex;
        auto fromDecimal = UInt256::FromDecimal(c.decimal);
        ASSERT_TRUE(fromDecimal) << c.decimal;
        // Both parsers must agree on the value, not merely print alike.
        EXPECT_EQ(*fromDecimal, *fromHex);
        // The fixed-width and the short hex form must both read back to the same value, so leading
        // zeros carry no meaning.
        EXPECT_EQ(UInt256::FromHex(fromHex->ToHexWord()), fromHex);
        EXPECT_EQ(UInt256::FromHex(fromHex->ToHexQuantity()), fromHex);
    }
    EXPECT_EQ(UInt256::Max().ToDecimal(), kMaxDecimal);
    EXPECT_EQ(UInt256(255).ToHexQuantity(), "0xff");
    EXPECT_EQ(UInt256().ToHexQuantity(), "0x0");
    EXPECT_EQ(UInt256(1).ToHexWord(), "0x" + std::string(63, '0') + "1");
}

TEST(UInt256, RefusesWhatIsNotANumberOrTooLarge) {
    for (const char* text : {"", "0x", "x12", "12", "0xg1", "0x-1", " 0x1", "0x1 ",
                             "0x1ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"})
        EXPECT_FALSE(UInt256::FromHex(text)) << text;
    // The limit is on the value, not on the text length: these 72 digits are still just 1.
    EXPECT_TRUE(UInt256::FromHex("0x0" + std::string(70, '0') + "1")) << "leading zeros fit";
    for (const char* text : {"", "-1", "1.5", "1e3", " 1"})
        EXPECT_FALSE(UInt256::FromDecimal(text)) << text;
    EXPECT_FALSE(UInt256::FromDecimal(
        "115792089237316195423570985008687907853269984665640564039457584007913129639936"));
}

// With 18 decimals, 1500000000000000000 reads as 1.500000000000000000 and has 1 whole unit. The
// fraction keeps its trailing zeros, and whole units are cut, not rounded.
TEST(UInt256, UnitsByIntegerArithmetic) {
    struct Case {
        const char* smallest;
        const char* units;
        const char* whole;
        int clamped;
    };
    const Case cases[] = {
        {"0", "0.000000000000000000", "0", 0},
        {"1", "0.000000000000000001", "0", 0},
        {"1500000000000000000", "1.500000000000000000", "1", 1},
        {"1234567890123456789012", "1234.567890123456789012", "1234", 1234},
        {"2147483647000000000000000000", "2147483647.000000000000000000", "2147483647", 2147483647},
        {"2147483648000000000000000000", "2147483648.000000000000000000", "2147483648", 2147483647},
    };
    for (const Case& c : cases) {
        auto value = *UInt256::FromDecimal(c.smallest);
        EXPECT_EQ(value.ToUnits(18), c.units) << c.smallest;
        EXPECT_EQ(value.WholeUnits(18).ToDecimal(), c.whole) << c.smallest;
        // 2147483648 whole units are one more than an int32 holds, so the result stays at
        // 2147483647 instead of turning negative.
        EXPECT_EQ(value.WholeUnits(18).ToInt32Clamped(), c.clamped) << c.smallest;
    }
    EXPECT_EQ(UInt256::Max().ToInt32Clamped(), 2147483647);
    // Dividing by 10^18 and dropping the rest equals cutting the last 18 decimal digits.
    EXPECT_EQ(UInt256::Max().WholeUnits(18).ToDecimal(),
              kMaxDecimal.substr(0, kMaxDecimal.size() - 18));
    EXPECT_EQ(UInt256(42).ToUnits(0), "42");
    std::uint32_t rest = 0;
    EXPECT_EQ(UInt256(100).DividedBy(7, &rest), UInt256(14));
    EXPECT_EQ(rest, 2u);
    // Division by zero is defined here as zero; it neither throws nor traps.
    EXPECT_TRUE(UInt256(5).DividedBy(0).IsZero());
    // The right side is 2^64, whose low 64 bits are zero, so comparing just those bits would give
    // the wrong order.
    EXPECT_LT(UInt256(1), *UInt256::FromHex("0x10000000000000000"));
    EXPECT_EQ(UInt256(~0ull).Plus(1), UInt256::FromHex("0x10000000000000000")) << "carries";
    // Overflow gives an empty result instead of wrapping round to zero.
    EXPECT_FALSE(UInt256::Max().Plus(1));
}

}  // namespace
