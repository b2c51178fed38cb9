/*
 * Seeding the shared generator makes the random list helpers repeatable, so their results can be
 * checked exactly. The shuffle is compared with the same swaps done by hand, and the pickers are
 * checked for reach, distinct results and their behaviour on empty lists or odd counts. The
 * generator is static, so each test that draws from it seeds it first instead of relying on what
 * ran before.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/ShufflingExtension.h"

namespace {

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(Shuffling, ShuffleFollowsTheSharedSeededGenerator) {
    ShufflingExtension::rng().Seed(1234);
    auto shuffled = Numbers(20);
    ShufflingExtension::Shuffle(shuffled);

    // The same swaps by hand from a generator of the same seed.
    engine::Random reference(1234);
    auto expected = Numbers(20);
    // The order of draw, decrement and swap matters. With n = 20 the draw gives k in 0..19, then n
    // becomes 19 and names the last slot not yet settled. An element may be swapped with itself,
    // and one remaining element needs no draw.
    for (auto n = static_cast<uint64_t>(expected.size()); n > 1;) {
        auto k = reference.Below(n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(shuffled, expected);
    EXPECT_NE(shuffled, Numbers(20));
}

TEST(Shuffling, PicksAndLast) {
    ShufflingExtension::rng().Seed(7);
    const std::vector<int> list = {4, 8, 15, 16, 23, 42};
    std::set<int> seen;
    // With six values, 200 draws make missing one of them vanishingly unlikely, and the fixed seed
    // makes the outcome the same on each run.
    for (int i = 0; i < 200; ++i)
        seen.insert(ShufflingExtension::Random(list));
    EXPECT_EQ(seen, std::set<int>(list.begin(), list.end()));
    EXPECT_EQ(ShufflingExtension::Last(list), 42);

    const std::vector<int> empty;
    EXPECT_THROW(ShufflingExtension::Random(empty), std::out_of_range);
    EXPECT_THROW(ShufflingExtension::Last(empty), std::out_of_range);
}

TEST(Shuffling, RandomElementsAreDistinctAndLeaveTheSharedGeneratorAlone) {
    const auto list = Numbers(10);
    ShufflingExtension::rng().Seed(99);
    auto picked = ShufflingExtension::GetRandomElements(list, 4);
    auto afterPick = ShufflingExtension::rng().Next();
    // Seeding again replays the sequence from its start. Had the pick drawn from the shared
    // generator, afterPick would be a later number than the first one drawn here.
    ShufflingExtension::rng().Seed(99);
    EXPECT_EQ(ShufflingExtension::rng().Next(), afterPick);

    ASSERT_EQ(picked.size(), 4u);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 4u);
    // A count above the list's size yields the whole list, and zero or less yields nothing;
    // neither throws.
    EXPECT_EQ(ShufflingExtension::GetRandomElements(list, 50).size(), 10u);
    EXPECT_TRUE(ShufflingExtension::GetRandomElements(list, 0).empty());
    EXPECT_TRUE(ShufflingExtension::GetRandomElements(list, -3).empty());
}

}  // namespace
