/*
 * Checks how ConfigFishing turns sheet text into fishing settings. Fish lists are groups of
 * count:min-max joined by #, and each group adds count numbers drawn from min up to but not
 * including max. LoadFishListConfig returns its list, while Load writes static members that
 * outlive the call. Seeded generators make the draws repeatable, and captured log lines show which
 * input was rejected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/fishing/ConfigFishing.h"

namespace {

struct ListCase {
    const char* text;
    std::vector<int> expected;  // exact when every range holds one number
    // Log lines from the whole parse: a bad group costs one and adds nothing, while the groups
    // after it still load.
    int errors;
};

TEST(ConfigFishingTest, LoadFishListConfigCases) {
    const ListCase cases[] = {
        {"1:5-6", {5}, 0},           {"2:7-8#1:3-4", {7, 7, 3}, 0}, {"", {}, 0}, {"0:1-9", {}, 0},
        {"3:4-4", {4, 4, 4}, 0},      // max at min: the minimum
        {"2:9-1", {9, 9}, 0},         // max below min: the minimum
        {"x:1-2#1:5-6", {5}, 1},      // a count that is no number
        {"1:5#1:5-6", {5}, 1},        // no range
        {"1:-5-6#1:2-3", {2}, 1},     // a negative bound cannot be written
        {"1:5-6##1:2-3", {5, 2}, 1},  // an empty group
        {"-2:1-2#1:2-3", {2}, 1},     // a negative count
        {" 1 : 5 - 6 ", {5}, 0},      // spaces around numbers
        {"1:5-6x", {}, 1},           {"99999999999:1-2", {}, 1},  // out of the integer range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the exact line count below never includes an earlier
        // case's errors.
        engine::LogCapture log;
        engine::Random random(7);
        EXPECT_EQ(ConfigFishing::LoadFishListConfig(c.text, random), c.expected);
        EXPECT_EQ(int(log.Lines().size()), c.errors);
    }
}

TEST(ConfigFishingTest, DrawsExcludeTheMaximumAndFollowTheSeed) {
    engine::Random first(42), second(42);
    auto list = ConfigFishing::LoadFishListConfig("200:10-20#5:30-32", first);
    ASSERT_EQ(list.size(), 205u);
    for (size_t i = 0; i < 200; ++i) {
        EXPECT_GE(list[i], 10);
        EXPECT_LT(list[i], 20);
    }
    // With ten possible values, 200 draws miss a given one with a chance of about 0.9^200, so both
    // ends are expected to appear.
    EXPECT_EQ(*std::min_element(list.begin(), list.begin() + 200), 10);
    EXPECT_EQ(*std::max_element(list.begin(), list.begin() + 200), 19);
    for (size_t i = 200; i < 205; ++i) {
        EXPECT_TRUE(list[i] == 30 || list[i] == 31);
    }
    EXPECT_EQ(ConfigFishing::LoadFishListConfig("200:10-20#5:30-32", second), list);
}

TEST(ConfigFishingTest, AHugeCountStopsAtTheCap) {
    engine::LogCapture log;
    engine::Random random(1);
    // The count still fits a 32-bit int, so it parses and meets the cap rather than the number
    // check.
    auto list = ConfigFishing::LoadFishListConfig("2000000000:1-2#5:3-4", random);
    EXPECT_EQ(int(list.size()), ConfigFishing::kMaxFish);
    EXPECT_GE(log.Count("more than"), 1);
}

TEST(ConfigFishingTest, LoadFillsFromTheRowAndKeepsDefaultsForBadCells) {
    Dravik::Tessel::SheetConfigData row;
    row.fish_mass = "60";
    row.fish_gravity = "35";
    row.fish_force = "1200";
    row.fish_progress_up = "15";
    row.fish_progress_down = "20";
    row.fish_boxgreen = "180";
    row.fishing_count = "2:10-11";
    engine::Random random(3);
    engine::LogCapture log;
    ConfigFishing::Load(row, random);
    // Percent cells are divided by 100, so 60 gives 0.6 and 1200 gives 12; the box size stays as
    // written.
    EXPECT_FLOAT_EQ(ConfigFishing::Mass, 0.6f);
    EXPECT_FLOAT_EQ(ConfigFishing::Gravity, 0.35f);
    EXPECT_FLOAT_EQ(ConfigFishing::Force, 12);
    EXPECT_FLOAT_EQ(ConfigFishing::ProgressUp, 0.15f);
    EXPECT_FLOAT_EQ(ConfigFishing::ProgressDown, 0.2f);
    EXPECT_EQ(ConfigFishing::BoxScreen, 180);
    EXPECT_EQ(ConfigFishing::ListFishDifficult, (std::vector<int>{10, 10}));
    EXPECT_TRUE(log.Lines().empty());

    // The statics still hold the first load's values, so this load has to replace them, including
    // emptying the two-entry list.
    row.fish_mass = "heavy";
    row.fish_boxgreen = "";
    row.fishing_count = "";
    ConfigFishing::Load(row, random);
    EXPECT_FLOAT_EQ(ConfigFishing::Mass, ConfigFishing::kDefaultMass);
    EXPECT_EQ(ConfigFishing::BoxScreen, ConfigFishing::kDefaultBoxScreen);
    EXPECT_TRUE(ConfigFishing::ListFishDifficult.empty());
    // The capture was empty after the first load, so these lines come from the second.
    EXPECT_EQ(log.Count("fish_mass"), 1);
    EXPECT_EQ(log.Count("fish_boxgreen"), 1);
}

}  // namespace
