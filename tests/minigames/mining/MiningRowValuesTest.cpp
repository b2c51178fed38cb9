/*
 * Feeds text cells to MiningRowValues::Read and checks the numbers and flags that come out, then
 * writes a row into a level with Apply. Cells that do not parse fall back to a default or to the
 * values passed in beside the row.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "minigames/mining/MiningRowValues.h"

namespace {

using namespace Dravik::Tessel;

TEST(MiningRowValues, ReadsTheRowAndKeepsDefaultsForCellsThatDoNotParse) {
    SheetConfigData row;
    row.small_stone_count = "8";
    // Blanks around a number are accepted, as are capitals in a flag further down.
    row.big_stone_count = " 3 ";
    row.diamond_count = "5";
    row.chest_count = "2";
    row.boom_skill = "-1";
    row.direction_skill_enable = "TRUE";
    row.hook_speed_up = "50";
    row.action_stamina = "2";
    row.time_countdown = "45";
    row.enable_mining_chest = "false";
    MiningRowValues v = MiningRowValues::Read(row, 1, 60);
    EXPECT_EQ(v.small_stone_count, 8);
    EXPECT_EQ(v.big_stone_count, 3);
    EXPECT_EQ(v.diamond_count, 5);
    EXPECT_EQ(v.chest_count, 2);
    EXPECT_EQ(v.boom_skill, -1);
    EXPECT_TRUE(v.direction_skill_enable);
    EXPECT_FLOAT_EQ(v.hook_speed_up, 50);
    EXPECT_EQ(v.action_stamina, 2);
    EXPECT_EQ(v.time_countdown, 45);
    EXPECT_FALSE(v.enable_mining_chest);

    SheetConfigData bad;
    bad.small_stone_count = "many";
    bad.boom_skill = "x";
    bad.direction_skill_enable = "yes";
    bad.action_stamina = "";
    bad.time_countdown = "soon";
    engine::LogCapture log;
    // The 3 and the 44.5 are the fallbacks for action_stamina and time_countdown. The good row
    // above was given 1 and 60, which must not show in its results.
    MiningRowValues d = MiningRowValues::Read(bad, 3, 44.5f);
    EXPECT_EQ(d.small_stone_count, 0);
    EXPECT_EQ(d.boom_skill, -1);
    EXPECT_FALSE(d.direction_skill_enable);
    EXPECT_EQ(d.action_stamina, 3) << "the frame's stamina per action stays";
    EXPECT_EQ(d.time_countdown, 44) << "the level's limit, rounded";
    EXPECT_GE(log.Lines().size(), 5u) << "one line per bad cell";
}

TEST(MiningRowValues, WritesIntoACopyOfTheLevelAndRoundsHalvesToEven) {
    const MiningLevelData table{60, false, 0};
    MiningRowValues v;
    v.time_countdown = 45;
    v.enable_mining_chest = true;
    v.hook_speed_up = 50;
    const MiningLevelData copy = v.Apply(table);
    EXPECT_FLOAT_EQ(copy.LimitTime, 45);
    EXPECT_TRUE(copy.metalBarrel);
    EXPECT_FLOAT_EQ(copy.hookStengthIncreasePercent, 50);
    EXPECT_FLOAT_EQ(table.LimitTime, 60) << "the table's entry is untouched";

    struct Case {
        float seconds;
        int shown;
    };
    // A half goes to the even neighbour: 44.5 to 44 but 45.5 to 46, and both 0.5 and -0.5 to 0.
    // Rounding halves up would turn 44.5 into 45.
    const Case cases[] = {{44.5f, 44}, {45.5f, 46}, {45, 45}, {20.4f, 20}, {-0.5f, 0}, {0.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundSeconds(c.seconds), c.shown) << c.seconds;
}

}  // namespace
