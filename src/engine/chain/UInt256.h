#pragma once
// An unsigned 256-bit integer, the chain's word: token amounts are held exactly in it as counts
// of the token's smallest unit, never as floating point.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UInt256 {
public:
    constexpr UInt256() = default;
    constexpr UInt256(std::uint64_t value) : limbs_{value, 0, 0, 0} {}

    // "0x" followed by 1 to 64 hex digits (either case). Nullopt for anything else: an empty or
    // odd prefix, another character, more than 256 bits (leading zeros beyond 64 digits are
    // allowed only as long as the value fits).
    static std::optional<UInt256> FromHex(std::string_view text);
    // Decimal digits only; nullopt when empty, not digits, or above 2^256 - 1.
    static std::optional<UInt256> FromDecimal(std::string_view text);
    static UInt256 Max();

    std::string ToDecimal() const;
    // "0x" and 64 hex digits (lower case), the form of an ABI word.
    std::string ToHexWord() const;
    // "0x" and the shortest hex digits ("0x0" for zero), the form of a JSON-RPC quantity.
    std::string ToHexQuantity() const;
    // The amount with `decimals` places after the point, by integer arithmetic:
    // 1500000000000000000 with 18 decimals is "1.500000000000000000".
    std::string ToUnits(int decimals) const;

    // The sum, or nullopt when it does not fit in 256 bits.
    std::optional<UInt256> Plus(const UInt256& other) const;
    // Division by a number below 2^32; `remainder` receives what is left. Divisor 0 gives 0.
    UInt256 DividedBy(std::uint32_t divisor, std::uint32_t* remainder = nullptr) const;
    // The value divided by 10^decimals (the whole units).
    UInt256 WholeUnits(int decimals) const;
    // The value as a 32-bit signed integer, clamped to its largest value.
    std::int32_t ToInt32Clamped() const;

    bool IsZero() const { return limbs_ == std::array<std::uint64_t, 4>{}; }
    bool operator==(const UInt256&) const = default;
    auto operator<=>(const UInt256& other) const {
        for (int i = 3; i > 0; --i)
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] <=> other.limbs_[i];
        return limbs_[0] <=> other.limbs_[0];
    }

private:
    // x * m + a; false on overflow beyond 256 bits.
    bool MultiplyAdd(std::uint32_t m, std::uint32_t a);

    std::array<std::uint64_t, 4> limbs_{};  // least significant first
};

}  // namespace engine
