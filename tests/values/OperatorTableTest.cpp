// Which operand pairings have operators, and what they return: checked at compile time over
// every plain and hidden operand type, so a missing or an extra pairing fails the build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "values/HiddenValues.h"

namespace {

using namespace Dravikon;

// Counts which of fifteen binary operators compile for L on the left and R on the right: five
// arithmetic, six comparing and four for bits. Since L and R are template parameters, an
// expression that does not compile makes its `requires` false instead of stopping the build. Both
// operands are const, so an operator that needed to modify one would not be counted.
template <class L, class R>
constexpr int CountOperators() {
    int count = 0;
    if constexpr (requires(const L& l, const R& r) { l + r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l - r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l* r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l / r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l % r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l == r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l != r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l < r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l <= r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l > r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l >= r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l& r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l | r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l << r; }) ++count;
    if constexpr (requires(const L& l, const R& r) { l >> r; }) ++count;
    return count;
}

// Matches the six holder types exactly; the counts below use it to tell holders from plain
// operands.
template <class T>
constexpr bool kIsHolder = std::is_same_v<T, IntMemory> || std::is_same_v<T, LongMemory> ||
                           std::is_same_v<T, FloatMemory> || std::is_same_v<T, DoubleMemory> ||
                           std::is_same_v<T, StringMemory> || std::is_same_v<T, BoolMemory>;

using Operands = std::tuple<std::int32_t, std::int64_t, float, double, bool, std::string, IntMemory,
                            LongMemory, FloatMemory, DoubleMemory, StringMemory, BoolMemory>;

// Operators declared with `Holder` as the left or right operand (pairings of two plain types
// are the language's own and not counted).
template <class Holder, std::size_t... I>
constexpr int CountWith(std::index_sequence<I...>) {
    // Holder stands on the left of every operand in turn. The reversed order is added for plain
    // operands alone, because a holder gets its own turn on the left: LongMemory + IntMemory is
    // counted under LongMemory, and adding it under IntMemory too would count it twice.
    return ((CountOperators<Holder, std::tuple_element_t<I, Operands>>() +
             (kIsHolder<std::tuple_element_t<I, Operands>>
                  ? 0
                  : CountOperators<std::tuple_element_t<I, Operands>, Holder>())) +
            ...);
}

template <std::size_t... I>
constexpr int CountAll(std::index_sequence<I...> all) {
    // Plain types contribute 0 as the starting operand; their pairings with holders were already
    // added by CountWith in both orders.
    return ((kIsHolder<std::tuple_element_t<I, Operands>>
                 ? CountWith<std::tuple_element_t<I, Operands>>(all)
                 : 0) +
            ...);
}

constexpr auto kAll = std::make_index_sequence<std::tuple_size_v<Operands>>();

// A lost operator and an added one could cancel out in this total, and it does not say which
// pairing changed. The single assertions below narrow that down.
static_assert(CountAll(kAll) == 475);

// Numeric pairings have all eleven operators; bits only on IntMemory.
static_assert(CountOperators<IntMemory, std::int32_t>() == 15);
// Eleven numeric operators plus & and |.
static_assert(CountOperators<std::int32_t, IntMemory>() == 13);  // no shift of a plain int
static_assert(CountOperators<IntMemory, IntMemory>() == 13);     // the count is a plain int
static_assert(CountOperators<IntMemory, FloatMemory>() == 11);
static_assert(CountOperators<LongMemory, std::int32_t>() == 11);
// Where std::int64_t is an alias of long, long long is a different type, so it is checked on its
// own.
static_assert(CountOperators<long long, LongMemory>() == 11);
// Texts have +, == and != with each other; with a number, as in the next line, the one operator
// left is +.
static_assert(CountOperators<StringMemory, StringMemory>() == 3);
static_assert(CountOperators<StringMemory, std::int32_t>() == 1);
static_assert(CountOperators<const char*, StringMemory>() == 3);
static_assert(CountOperators<BoolMemory, bool>() == 2);

// The pairings the table leaves out.
static_assert(CountOperators<IntMemory, std::int64_t>() == 0);
// A plain double has no operator with DoubleMemory, whereas a plain float does.
static_assert(CountOperators<DoubleMemory, double>() == 0);
static_assert(CountOperators<double, DoubleMemory>() == 0);
static_assert(CountOperators<LongMemory, float>() == 0);
static_assert(CountOperators<LongMemory, double>() == 0);
// A short, an unsigned or a bool would convert to int implicitly. Zero here shows that operand
// types are matched exactly, without such conversions.
static_assert(CountOperators<IntMemory, short>() == 0);
static_assert(CountOperators<IntMemory, unsigned>() == 0);
static_assert(CountOperators<IntMemory, bool>() == 0);
static_assert(CountOperators<StringMemory, std::int64_t>() == 0);
static_assert(CountOperators<StringMemory, LongMemory>() == 0);
static_assert(CountOperators<StringMemory, BoolMemory>() == 0);
static_assert(CountOperators<BoolMemory, std::int32_t>() == 0);
static_assert(CountOperators<BoolMemory, IntMemory>() == 0);

// Result holders follow the pairing's computing type.
static_assert(std::is_same_v<decltype(IntMemory() + 1), IntMemory>);
static_assert(std::is_same_v<decltype(IntMemory() + 1.0f), FloatMemory>);
static_assert(std::is_same_v<decltype(IntMemory() + 1.0), DoubleMemory>);
static_assert(std::is_same_v<decltype(IntMemory() - LongMemory()), LongMemory>);
static_assert(std::is_same_v<decltype(1.0f - IntMemory()), FloatMemory>);
static_assert(std::is_same_v<decltype(FloatMemory() / 2), FloatMemory>);
static_assert(std::is_same_v<decltype(FloatMemory() * std::int64_t{2}), FloatMemory>);
static_assert(std::is_same_v<decltype(FloatMemory() * LongMemory()), FloatMemory>);
static_assert(std::is_same_v<decltype(FloatMemory() + 2.0), DoubleMemory>);
static_assert(std::is_same_v<decltype(DoubleMemory() + 1.0f), DoubleMemory>);
static_assert(std::is_same_v<decltype(LongMemory() % 2), LongMemory>);
static_assert(std::is_same_v<decltype(IntMemory() < 1.0), bool>);
static_assert(std::is_same_v<decltype(IntMemory() + StringMemory()), StringMemory>);
static_assert(std::is_same_v<decltype(IntMemory() << 1), IntMemory>);

// Compound assignment only where the result is the holder's own type.
template <class L, class R>
concept AddAssignable = requires(L& l, const R& r) {
    // The left operand is not const here, unlike in CountOperators, because `+=` writes to it.
    l += r;
};
static_assert(AddAssignable<IntMemory, std::int32_t>);
static_assert(AddAssignable<LongMemory, IntMemory>);
// IntMemory + float gives a FloatMemory, which an IntMemory cannot take back without losing the
// fraction; with a LongMemory the result would be too wide. LongMemory += IntMemory is fine, as
// that sum is a LongMemory.
static_assert(!AddAssignable<IntMemory, float>);
static_assert(!AddAssignable<IntMemory, LongMemory>);
static_assert(!AddAssignable<std::int32_t, IntMemory>);

TEST(ValuesOperatorTableTest, CheckedAtCompileTime) {
    // The assertions have already held once this binary exists; the test merely makes them visible
    // in the run's results.
    SUCCEED();
}

}  // namespace
