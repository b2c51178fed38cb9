#pragma once
// What the operators know about each operand type: which number kind it is, whether it is a
// hidden holder, and the table of pairings that have operators at all.
#include <concepts>
#include <cstdint>
#include <optional>

#include "values/DoubleMemory.h"
#include "values/FloatMemory.h"
#include "values/IntMemory.h"
#include "values/LongMemory.h"

namespace Dravikon::detail {

enum class Kind { Int, Long, Float, Double };

template <Kind K>
struct KindTypes;
template <>
struct KindTypes<Kind::Int> {
    using Plain = std::int32_t;
    using Holder = IntMemory;
};
template <>
struct KindTypes<Kind::Long> {
    using Plain = std::int64_t;
    using Holder = LongMemory;
};
template <>
struct KindTypes<Kind::Float> {
    using Plain = float;
    using Holder = FloatMemory;
};
template <>
struct KindTypes<Kind::Double> {
    using Plain = double;
    using Holder = DoubleMemory;
};

// Exact types only: a short, an unsigned or a bool is not an operand, as no pairing names one.
template <class T>
struct Operand {
    static constexpr bool kNumeric = false;
};

template <Kind K, bool IsHolder>
struct NumericOperand {
    static constexpr bool kNumeric = true;
    static constexpr Kind kKind = K;
    static constexpr bool kHolder = IsHolder;
};

template <>
struct Operand<std::int32_t> : NumericOperand<Kind::Int, false> {};
template <PlainLong T>
struct Operand<T> : NumericOperand<Kind::Long, false> {};
template <>
struct Operand<float> : NumericOperand<Kind::Float, false> {};
template <>
struct Operand<double> : NumericOperand<Kind::Double, false> {};
template <>
struct Operand<IntMemory> : NumericOperand<Kind::Int, true> {};
template <>
struct Operand<LongMemory> : NumericOperand<Kind::Long, true> {};
template <>
struct Operand<FloatMemory> : NumericOperand<Kind::Float, true> {};
template <>
struct Operand<DoubleMemory> : NumericOperand<Kind::Double, true> {};

// One row per pairing as its declaring holder lists it: the holder's kind, the other operand,
// and the kind the pairing computes in (and returns as a holder). A row with a plain operand,
// or with another kind of holder, works in either order.
struct Pairing {
    Kind holder;
    Kind other;
    bool otherIsHolder;
    Kind result;
};

inline constexpr Pairing kNumericPairings[] = {
    // IntMemory
    {Kind::Int, Kind::Int, false, Kind::Int},
    {Kind::Int, Kind::Int, true, Kind::Int},
    {Kind::Int, Kind::Float, false, Kind::Float},
    {Kind::Int, Kind::Float, true, Kind::Float},
    {Kind::Int, Kind::Double, false, Kind::Double},
    {Kind::Int, Kind::Double, true, Kind::Double},
    {Kind::Int, Kind::Long, true, Kind::Long},
    // FloatMemory
    {Kind::Float, Kind::Float, false, Kind::Float},
    {Kind::Float, Kind::Int, false, Kind::Float},
    {Kind::Float, Kind::Float, true, Kind::Float},
    {Kind::Float, Kind::Double, true, Kind::Double},
    {Kind::Float, Kind::Double, false, Kind::Double},
    {Kind::Float, Kind::Long, false, Kind::Float},
    {Kind::Float, Kind::Long, true, Kind::Float},
    // DoubleMemory (no plain double: it is not a pairing of the table)
    {Kind::Double, Kind::Double, true, Kind::Double},
    {Kind::Double, Kind::Int, false, Kind::Double},
    {Kind::Double, Kind::Float, false, Kind::Double},
    {Kind::Double, Kind::Long, false, Kind::Double},
    {Kind::Double, Kind::Long, true, Kind::Double},
    // LongMemory (no plain float or double)
    {Kind::Long, Kind::Long, true, Kind::Long},
    {Kind::Long, Kind::Long, false, Kind::Long},
    {Kind::Long, Kind::Int, false, Kind::Long},
};

template <class L, class R>
constexpr std::optional<Kind> FindNumericResult() {
    using Left = Operand<L>;
    using Right = Operand<R>;
    if constexpr (!Left::kNumeric || !Right::kNumeric) {
        return std::nullopt;
    } else {
        for (const Pairing& row : kNumericPairings) {
            if (Left::kHolder && row.holder == Left::kKind && row.other == Right::kKind &&
                row.otherIsHolder == Right::kHolder) {
                return row.result;
            }
            if (Right::kHolder && row.holder == Right::kKind && row.other == Left::kKind &&
                row.otherIsHolder == Left::kHolder) {
                return row.result;
            }
        }
        return std::nullopt;
    }
}

template <class L, class R>
inline constexpr std::optional<Kind> kNumericResult = FindNumericResult<L, R>();

template <class L, class R>
inline constexpr bool kHasNumericResult = kNumericResult<L, R>.has_value();

}  // namespace Dravikon::detail

namespace Dravikon {

template <class L, class R>
concept NumericOperands = detail::kHasNumericResult<L, R>;

// The holder that an arithmetic operator of the pairing returns.
template <class L, class R>
requires NumericOperands<L, R>
using NumericResult = typename detail::KindTypes<*detail::kNumericResult<L, R>>::Holder;

}  // namespace Dravikon
