#pragma once
// Operators of the hidden values. Every operator reads each holder operand once, the left one
// first (so a damaged left operand logs before a damaged right one), computes in the plain type
// of its pairing and returns a new holder (arithmetic) or a plain flag (comparison); operands
// are never changed. Pairings outside the tables (OperandKinds.h, and the text and flag rules
// below) do not compile.
//
// Integers wrap on overflow; / truncates toward zero and % takes the dividend's sign; a zero
// divisor gives 0 with one log line; INT_MIN / -1 is INT_MIN and INT_MIN % -1 is 0. Floats follow
// IEEE arithmetic, % is fmod. Shift counts use their low five bits; >> keeps the sign.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "values/BoolMemory.h"
#include "values/NumberText.h"
#include "values/OperandKinds.h"
#include "values/StringMemory.h"

namespace Dravikon {
namespace detail {

inline constexpr std::string_view kDivisionByZero = "Hidden value divided by zero: the result is 0";

void LogDivisionByZero();

template <class Compute, class T>
Compute Load(const T& operand) {
    if constexpr (Operand<T>::kHolder) {
        using Plain = typename KindTypes<Operand<T>::kKind>::Plain;
        return static_cast<Compute>(static_cast<Plain>(operand));
    } else {
        return static_cast<Compute>(operand);
    }
}

// Integer + - * in unsigned arithmetic, which wraps instead of being undefined.
template <class T, class Op>
T Wrapped(T a, T b, Op op) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(op(static_cast<U>(a), static_cast<U>(b)));
}

struct Add {
    template <class T>
    static T Apply(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return Wrapped(a, b, std::plus<>{});
        else
            return a + b;
    }
};

struct Subtract {
    template <class T>
    static T Apply(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return Wrapped(a, b, std::minus<>{});
        else
            return a - b;
    }
};

struct Multiply {
    template <class T>
    static T Apply(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return Wrapped(a, b, std::multiplies<>{});
        else
            return a * b;
    }
};

struct Divide {
    template <class T>
    static T Apply(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            if (b == 0) {
                LogDivisionByZero();
                return 0;
            }
            if (b == -1) return Wrapped(T{0}, a, std::minus<>{});  // INT_MIN / -1 wraps to INT_MIN
            return a / b;
        } else {
            return a / b;
        }
    }
};

struct Remainder {
    template <class T>
    static T Apply(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            if (b == 0) {
                LogDivisionByZero();
                return 0;
            }
            if (b == -1) return 0;
            return a % b;
        } else {
            return std::fmod(a, b);
        }
    }
};

// The count's low five bits; << on the unsigned bits (no overflow), >> keeps the sign.
inline std::int32_t ShiftLeft(std::int32_t value, std::int32_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << (count & 31));
}

inline std::int32_t ShiftRight(std::int32_t value, std::int32_t count) {
    return value >> (count & 31);
}

template <class Op, class L, class R>
NumericResult<L, R> Arithmetic(const L& left, const R& right) {
    using Compute = typename KindTypes<*kNumericResult<L, R>>::Plain;
    Compute a = Load<Compute>(left);
    Compute b = Load<Compute>(right);
    return NumericResult<L, R>(Op::Apply(a, b));
}

// The compound form: the result kind is the left holder's own, so its record is rewritten in
// place (a fresh IV, the same buffers) instead of building a new holder.
template <class Op, class L, class R>
L& ArithmeticAssign(L& left, const R& right) {
    using Compute = typename KindTypes<*kNumericResult<L, R>>::Plain;
    Compute a = Load<Compute>(left);
    Compute b = Load<Compute>(right);
    left = Op::Apply(a, b);
    return left;
}

template <class Op, class L, class R>
bool Compare(const L& left, const R& right) {
    using Compute = typename KindTypes<*kNumericResult<L, R>>::Plain;
    Compute a = Load<Compute>(left);
    Compute b = Load<Compute>(right);
    return Op{}(a, b);
}

template <class T>
concept PlainText =
    std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t> &&
    !std::is_same_v<T, StringMemory>;

template <class T>
concept ConcatPiece = std::same_as<T, StringMemory> || PlainText<T> ||
    std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, IntMemory> || std::same_as<T, FloatMemory> || std::same_as<T, DoubleMemory>;

// A plain text is never "no text", except a null pointer.
template <PlainText T>
std::optional<std::string_view> TextOf(const T& text) {
    if constexpr (std::is_pointer_v<T>) {
        if (!text) return std::nullopt;
    }
    return std::string_view(text);
}

inline std::optional<std::string> TextOf(const StringMemory& text) {
    return static_cast<std::optional<std::string>>(text);
}

// What each operand adds to a concatenation: holders their stored text ("0" when empty, ""
// when damaged, never a log line), plain numbers their text form, "no text" nothing.
template <ConcatPiece T>
void AppendPiece(std::string& out, const T& piece) {
    if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, float> ||
                  std::same_as<T, double>) {
        out += FormatNumber(piece).View();
    } else if constexpr (std::same_as<T, IntMemory> || std::same_as<T, FloatMemory> ||
                         std::same_as<T, DoubleMemory>) {
        out += static_cast<std::string>(piece);
    } else if (auto text = TextOf(piece)) {
        out += *text;
    }
}

}  // namespace detail

template <class L, class R>
concept BitwiseOperands = (std::same_as<L, IntMemory> &&
                           (std::same_as<R, std::int32_t> || std::same_as<R, IntMemory>)) ||
                          (std::same_as<L, std::int32_t> && std::same_as<R, IntMemory>);

template <class L, class R>
concept ShiftOperands = std::same_as<L, IntMemory> && std::same_as<R, std::int32_t>;

template <class L, class R>
concept ConcatOperands = (std::same_as<L, StringMemory> && detail::ConcatPiece<R>) ||
                         (std::same_as<R, StringMemory> && detail::ConcatPiece<L>);

template <class L, class R>
concept TextComparisonOperands = (std::same_as<L, StringMemory> &&
                                  (std::same_as<R, StringMemory> || detail::PlainText<R>)) ||
                                 (detail::PlainText<L> && std::same_as<R, StringMemory>);

template <class L, class R>
concept FlagComparisonOperands = (std::same_as<L, BoolMemory> &&
                                  (std::same_as<R, BoolMemory> || std::same_as<R, bool>)) ||
                                 (std::same_as<L, bool> && std::same_as<R, BoolMemory>);

template <class L, class R>
concept AssignableNumeric = NumericOperands<L, R> && std::same_as<NumericResult<L, R>, L>;

// The same rules with the right operand's type first, so that an operator can name them in
// its template parameter list: template <class L, NumericWith<L> R>.
namespace detail {
template <class R, class L>
concept NumericWith = NumericOperands<L, R>;
template <class R, class L>
concept BitwiseWith = BitwiseOperands<L, R>;
template <class R, class L>
concept ShiftCountFor = ShiftOperands<L, R>;
template <class R, class L>
concept ConcatWith = ConcatOperands<L, R>;
template <class R, class L>
concept TextComparableWith = TextComparisonOperands<L, R>;
template <class R, class L>
concept FlagComparableWith = FlagComparisonOperands<L, R>;
template <class R, class L>
concept AssignableTo = AssignableNumeric<L, R>;
}  // namespace detail

// Numbers: + - * / % give the pairing's holder, comparisons a flag (false with NaN, but !=).

template <class L, detail::NumericWith<L> R>
NumericResult<L, R> operator+(const L& left, const R& right) {
    return detail::Arithmetic<detail::Add>(left, right);
}

template <class L, detail::NumericWith<L> R>
NumericResult<L, R> operator-(const L& left, const R& right) {
    return detail::Arithmetic<detail::Subtract>(left, right);
}

template <class L, detail::NumericWith<L> R>
NumericResult<L, R> operator*(const L& left, const R& right) {
    return detail::Arithmetic<detail::Multiply>(left, right);
}

template <class L, detail::NumericWith<L> R>
NumericResult<L, R> operator/(const L& left, const R& right) {
    return detail::Arithmetic<detail::Divide>(left, right);
}

template <class L, detail::NumericWith<L> R>
NumericResult<L, R> operator%(const L& left, const R& right) {
    return detail::Arithmetic<detail::Remainder>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator==(const L& left, const R& right) {
    return detail::Compare<std::equal_to<>>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator!=(const L& left, const R& right) {
    return detail::Compare<std::not_equal_to<>>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator<(const L& left, const R& right) {
    return detail::Compare<std::less<>>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator<=(const L& left, const R& right) {
    return detail::Compare<std::less_equal<>>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator>(const L& left, const R& right) {
    return detail::Compare<std::greater<>>(left, right);
}

template <class L, detail::NumericWith<L> R>
bool operator>=(const L& left, const R& right) {
    return detail::Compare<std::greater_equal<>>(left, right);
}

// Bits, IntMemory only.

template <class L, detail::BitwiseWith<L> R>
IntMemory operator&(const L& left, const R& right) {
    std::int32_t a = detail::Load<std::int32_t>(left);
    std::int32_t b = detail::Load<std::int32_t>(right);
    return IntMemory(a & b);
}

template <class L, detail::BitwiseWith<L> R>
IntMemory operator|(const L& left, const R& right) {
    std::int32_t a = detail::Load<std::int32_t>(left);
    std::int32_t b = detail::Load<std::int32_t>(right);
    return IntMemory(a | b);
}

template <class L, detail::ShiftCountFor<L> R>
IntMemory operator<<(const L& left, const R& count) {
    return IntMemory(detail::ShiftLeft(static_cast<std::int32_t>(left), count));
}

template <class L, detail::ShiftCountFor<L> R>
IntMemory operator>>(const L& left, const R& count) {
    return IntMemory(detail::ShiftRight(static_cast<std::int32_t>(left), count));
}

// Compound assignment where the result is the left holder's own type (x += 100 on an IntMemory;
// an IntMemory += float would give a FloatMemory, so it does not compile). Same reads and
// results as x = x + y.

template <class L, detail::AssignableTo<L> R>
L& operator+=(L& left, const R& right) {
    return detail::ArithmeticAssign<detail::Add>(left, right);
}

template <class L, detail::AssignableTo<L> R>
L& operator-=(L& left, const R& right) {
    return detail::ArithmeticAssign<detail::Subtract>(left, right);
}

template <class L, detail::AssignableTo<L> R>
L& operator*=(L& left, const R& right) {
    return detail::ArithmeticAssign<detail::Multiply>(left, right);
}

template <class L, detail::AssignableTo<L> R>
L& operator/=(L& left, const R& right) {
    return detail::ArithmeticAssign<detail::Divide>(left, right);
}

template <class L, detail::AssignableTo<L> R>
L& operator%=(L& left, const R& right) {
    return detail::ArithmeticAssign<detail::Remainder>(left, right);
}

template <std::same_as<IntMemory> L, detail::BitwiseWith<L> R>
L& operator&=(L& left, const R& right) {
    std::int32_t a = detail::Load<std::int32_t>(left);
    std::int32_t b = detail::Load<std::int32_t>(right);
    return left = a & b;
}

template <std::same_as<IntMemory> L, detail::BitwiseWith<L> R>
L& operator|=(L& left, const R& right) {
    std::int32_t a = detail::Load<std::int32_t>(left);
    std::int32_t b = detail::Load<std::int32_t>(right);
    return left = a | b;
}

template <class L, detail::ShiftCountFor<L> R>
L& operator<<=(L& left, const R& count) {
    return left = detail::ShiftLeft(static_cast<std::int32_t>(left), count);
}

template <class L, detail::ShiftCountFor<L> R>
L& operator>>=(L& left, const R& count) {
    return left = detail::ShiftRight(static_cast<std::int32_t>(left), count);
}

// Texts: + concatenates into a new StringMemory (two empty holders give "", not "no text");
// == and != compare ordinally, and an empty holder ("no text") equals only "no text".

template <class L, detail::ConcatWith<L> R>
StringMemory operator+(const L& left, const R& right) {
    std::string text;
    detail::AppendPiece(text, left);
    detail::AppendPiece(text, right);
    return StringMemory(std::string_view(text));
}

template <class L, detail::TextComparableWith<L> R>
bool operator==(const L& left, const R& right) {
    auto a = detail::TextOf(left);
    auto b = detail::TextOf(right);
    if (!a || !b) return !a && !b;
    return std::string_view(*a) == std::string_view(*b);
}

template <class L, detail::TextComparableWith<L> R>
bool operator!=(const L& left, const R& right) {
    return !(left == right);
}

// Flags, read by BoolMemory's rules (empty or damaged is false).

template <class L, detail::FlagComparableWith<L> R>
bool operator==(const L& left, const R& right) {
    bool a = static_cast<bool>(left);
    bool b = static_cast<bool>(right);
    return a == b;
}

template <class L, detail::FlagComparableWith<L> R>
bool operator!=(const L& left, const R& right) {
    bool a = static_cast<bool>(left);
    bool b = static_cast<bool>(right);
    return a != b;
}

}  // namespace Dravikon
