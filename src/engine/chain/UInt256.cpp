/*
 * Does 256-bit unsigned arithmetic on four 64-bit limbs, using 128-bit intermediates to carry
 * between them. Both parsers build a value digit by digit through MultiplyAdd, which also detects
 * overflow. Decimal output runs the other way, peeling off digits with DividedBy, and ToUnits
 * places the point in that text.
 */
#include "engine/chain/UInt256.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

UInt256 UInt256::Max() {
    UInt256 max;
    max.limbs_.fill(std::numeric_limits<std::uint64_t>::max());
    return max;
}

// The largest product plus carry fits in 128 bits, so no step loses anything. With m = 16, a
// lowest limb of 2^60 becomes 0 and carries 1 into the next. On overflow the limbs are already
// changed, so the callers drop the value.
bool UInt256::MultiplyAdd(std::uint32_t m, std::uint32_t a) {
    unsigned __int128 carry = a;
    for (auto& limb : limbs_) {
        const unsigned __int128 product = static_cast<unsigned __int128>(limb) * m + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    return carry == 0;
}

std::optional<UInt256> UInt256::FromHex(std::string_view text) {
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return {};
    UInt256 value;
    for (char c : text.substr(2)) {
        const int digit = HexDigit(c);
        // "0x1f" runs as 0 * 16 + 1 = 1, then 1 * 16 + 15 = 31.
        if (digit < 0 || !value.MultiplyAdd(16, static_cast<std::uint32_t>(digit))) return {};
    }
    return value;
}

std::optional<UInt256> UInt256::FromDecimal(std::string_view text) {
    if (text.empty()) return {};
    UInt256 value;
    for (char c : text) {
        if (c < '0' || c > '9' || !value.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0')))
            return {};
    }
    return value;
}

std::optional<UInt256> UInt256::Plus(const UInt256& other) const {
    UInt256 sum;
    unsigned __int128 carry = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
        const unsigned __int128 part =
            static_cast<unsigned __int128>(limbs_[i]) + other.limbs_[i] + carry;
        sum.limbs_[i] = static_cast<std::uint64_t>(part);
        carry = part >> 64;
    }
    // A carry out of the top limb means the sum reached 2^256.
    if (carry != 0) return {};
    return sum;
}

UInt256 UInt256::DividedBy(std::uint32_t divisor, std::uint32_t* remainder) const {
    UInt256 quotient;
    if (divisor == 0) {
        if (remainder) *remainder = 0;
        return quotient;
    }
    unsigned __int128 rest = 0;
    // Long division from the top limb down. The rest stays below the divisor, so each partial
    // quotient fits in 64 bits and the final remainder in 32.
    for (int i = 3; i >= 0; --i) {
        const unsigned __int128 part = (rest << 64) | limbs_[static_cast<size_t>(i)];
        quotient.limbs_[static_cast<size_t>(i)] = static_cast<std::uint64_t>(part / divisor);
        rest = part % divisor;
    }
    if (remainder) *remainder = static_cast<std::uint32_t>(rest);
    return quotient;
}

std::string UInt256::ToDecimal() const {
    // The loop below would produce an empty text for zero.
    if (IsZero()) return "0";
    std::string digits;
    UInt256 rest = *this;
    while (!rest.IsZero()) {
        std::uint32_t digit = 0;
        rest = rest.DividedBy(10, &digit);
        digits.push_back(static_cast<char>('0' + digit));
    }
    // Division yields the last digit first: 120 gives "021" before the reversal.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string UInt256::ToHexWord() const {
    std::string text = "0x";
    for (int i = 3; i >= 0; --i)
        for (int shift = 60; shift >= 0; shift -= 4)
            text.push_back(kHex[(limbs_[static_cast<size_t>(i)] >> shift) & 0xf]);
    return text;
}

std::string UInt256::ToHexQuantity() const {
    const std::string word = ToHexWord();
    // The search starts at 2 to step over the "0x" prefix, whose own 0 would otherwise count.
    const auto first = word.find_first_not_of('0', 2);
    return first == std::string::npos ? "0x0" : "0x" + word.substr(first);
}

std::string UInt256::ToUnits(int decimals) const {
    std::string digits = ToDecimal();
    if (decimals <= 0) return digits;
    const auto places = static_cast<size_t>(decimals);
    // Pads with zeros until one digit is left before the point: 5 with 2 decimals becomes "005",
    // then "0.05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ".");
    return digits;
}

UInt256 UInt256::WholeUnits(int decimals) const {
    UInt256 whole = *this;
    // Dividing by 10 repeatedly avoids a single divisor of 10^decimals, which passes 32 bits from
    // 10 decimals on. Fractions are dropped, and the result equals one rounded-down division.
    for (int i = 0; i < decimals; ++i)
        whole = whole.DividedBy(10);
    return whole;
}

std::int32_t UInt256::ToInt32Clamped() const {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // The upper limbs must be zero as well; otherwise 2^64 + 5 would come out as 5.
    const bool small = limbs_[1] == 0 && limbs_[2] == 0 && limbs_[3] == 0 && limbs_[0] <= kMax;
    return small ? static_cast<std::int32_t>(limbs_[0]) : std::numeric_limits<std::int32_t>::max();
}

}  // namespace engine
