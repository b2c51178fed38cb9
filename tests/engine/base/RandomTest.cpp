/*
 * Tests the generator for repeatability, bounds and evenness. Repeatability is checked by
 * comparing generators that have equal seeds. Evenness is judged by sorting many draws into bins
 * and holding ChiSquare under the critical value for one degree of freedom less than the number of
 * bins. The seeds are fixed, so these statistical checks give the same result on each run.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <vector>

namespace engine {
namespace {

// Pearson's chi-square of observed counts against a uniform expectation.
double ChiSquare(const std::vector<int>& counts) {
    // The 0.0 start value makes the sum a double. Counts of 40 and 60 expect 50 each and give
    // 100/50 + 100/50 = 4. At least one draw is needed, or the result is NaN.
    double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42), b(42), c(43);
    std::vector<uint64_t> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(a.Next());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(b.Next(), first[i]);
    EXPECT_NE(c.Next(), first[0]);
    a.Seed(42);
    EXPECT_EQ(a.Next(), first[0]);
    Random zero(0);
    EXPECT_NE(zero.Next(), zero.Next());  // a zero seed still gives a working generator
}

TEST(Random, SharedIsOneGenerator) {
    Random::Shared().Seed(7);
    auto x = Random::Shared().Next();
    Random::Shared().Seed(7);
    EXPECT_EQ(Random::Shared().Next(), x);
}

TEST(Random, IntRangeStaysInBoundsAndIsUniform) {
    Random rng(1);
    // The upper bound is excluded, so -3 to 7 yields the ten values -3 to 6, and adding 3 maps
    // them to bins 0 to 9.
    std::vector<int> counts(10);
    for (int i = 0; i < 100000; ++i) {
        int v = rng.Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        ++counts[v + 3];
    }
    EXPECT_LT(ChiSquare(counts), 27.9);  // 9 degrees of freedom, p = 0.001
}

TEST(Random, IntRangeEdges) {
    Random rng(2);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // A reversed range returns its first bound instead of failing, as the empty range above does.
    EXPECT_EQ(rng.Range(5, 1), 5);
    EXPECT_EQ(rng.Range(5, 6), 5);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        int v = rng.Range(INT_MIN, INT_MAX);  // the span does not fit an int
        ASSERT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
    Random rng(3);
    for (int i = 0; i < 10000; ++i) {
        float v = rng.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        float w = rng.Range(2.0f, 1.0f);
        ASSERT_GE(w, 1.0f);
        ASSERT_LE(w, 2.0f);
        float u = rng.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(rng.Range(4.0f, 4.0f), 4.0f);
    std::vector<int> counts(8);
    // Value01 can return exactly 1, which would give bin 8, so the index is capped at 7.
    for (int i = 0; i < 80000; ++i)
        ++counts[std::min(7, static_cast<int>(rng.Value01() * 8))];
    EXPECT_LT(ChiSquare(counts), 24.3);  // 7 degrees of freedom, p = 0.001
}

TEST(Random, ShuffleKeepsElementsAndReachesEveryOrderEvenly) {
    Random rng(4);
    std::map<std::array<int, 3>, int> seen;
    // Three items have 3! = 6 orders, so 60000 shuffles should give about 10000 of each. Swapping
    // every position with any of the three would be uneven, as 27 equally likely paths cannot be
    // split evenly over 6 orders.
    for (int i = 0; i < 60000; ++i) {
        std::array<int, 3> items{1, 2, 3};
        rng.Shuffle(items);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);  // the unshuffled order included
    std::vector<int> counts;
    for (auto& [order, count] : seen)
        counts.push_back(count);
    EXPECT_LT(ChiSquare(counts), 20.5);  // 5 degrees of freedom, p = 0.001

    std::vector<int> many(100);
    std::iota(many.begin(), many.end(), 0);
    auto copy = many;
    rng.Shuffle(copy);
    EXPECT_NE(copy, many);
    // Sorting back to the start values proves that no element was lost or doubled.
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, many);
}

TEST(Random, ShuffleOfASpanTouchesOnlyThatSpanAndRepeatsForASeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Random first(9), second(9);
    // The subspan covers indices 5 to 14, so 0 to 4 and 15 to 19 must keep their values.
    first.Shuffle(std::span(a).subspan(5, 10));
    second.Shuffle(std::span(b).subspan(5, 10));
    EXPECT_EQ(a, b);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], i);
    for (int i = 15; i < 20; ++i)
        EXPECT_EQ(a[i], i);
    std::vector<int> empty, one{7};
    first.Shuffle(empty);
    first.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Random, GuidsAre32HexDigitsVersion4AndUnique) {
    std::set<std::string> ids;
    Random::Shared().Seed(1);
    for (int i = 0; i < 1000; ++i) {
        auto id = Random::NewGuid();
        ASSERT_EQ(id.size(), 32u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // In a UUID without dashes, index 12 is the version digit and index 16 holds the variant,
        // whose top bits 10 allow just 8, 9, a or b.
        EXPECT_EQ(id[12], '4');
        EXPECT_NE(std::string("89ab").find(id[16]), std::string::npos);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
    // Seeding the game's generator does not make ids repeat.
    Random::Shared().Seed(1);
    EXPECT_EQ(ids.count(Random::NewGuid()), 0u);
}

}  // namespace
}  // namespace engine
