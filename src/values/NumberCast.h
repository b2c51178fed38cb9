#pragma once
// Floating to integer conversions that cannot go wrong: truncation toward zero, clamped to the
// integer's range, not-a-number as 0. A plain cast of an out-of-range value is undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Dravikon {

template <class Int>
Int ClampToInteger(double value) {
    static_assert(std::numeric_limits<Int>::is_integer && std::numeric_limits<Int>::is_signed);
    if (std::isnan(value)) return 0;
    // Both bounds are powers of two, so these doubles are exact.
    constexpr double kUpper = -static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kLower = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= kUpper) return std::numeric_limits<Int>::max();
    if (value <= kLower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

inline std::int32_t ClampToInt(double value) {
    return ClampToInteger<std::int32_t>(value);
}
inline std::int64_t ClampToLong(double value) {
    return ClampToInteger<std::int64_t>(value);
}

}  // namespace Dravikon
