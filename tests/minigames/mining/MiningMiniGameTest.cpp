// The mining game's scene without a trip (the launcher's case): the level's data and its
// clamps, the ready-made field and the rounded time limit when there is no row, the timer's
// text, the reward reply's reader, and trip calls that only log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Text.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningMiniGame.h"
#include "minigames/mining/MiningReward.h"
#include "minigames/mining/MiningScene.h"

namespace {

using namespace Dravik::Tessel;

// A table whose levels have the given time limits.
std::shared_ptr<GatheringProgressionConfig> Levels(const std::vector<float>& limits) {
    auto config = std::make_shared<GatheringProgressionConfig>();
    for (const float limit : limits) {
        MiningProgression level;
        level.levelData.LimitTime = limit;
        level.levelData.hookStengthIncreasePercent = 25;
        config->mining.push_back(level);
    }
    return config;
}

struct Game {
    // The scene as the launcher loads it; `config` replaces the bundled table before it starts.
    explicit Game(std::shared_ptr<const GatheringProgressionConfig> config =
                      GatheringProgressionConfig::Default()) {
        test.engine();
        game = &BuildMiningScene();
        game->config = std::move(config);
        test.Frames(2);
    }
    engine::TestEngine test;
    MiningMiniGame* game = nullptr;
};

struct LevelCase {
    int level;
    std::vector<float> limits;
    const char* error;  // empty: none
    const char* timer;
};

class MiningLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Without a row the level's own limit is shown, rounded half to even; the level is clamped to
// the table, and a missing table gives 60 s.
TEST_P(MiningLevelTest, TheLevelsLimitShowsWithoutARow) {
    const LevelCase& c = GetParam();
    UserModel::Instance().MiningLevel(c.level);
    engine::LogCapture lines;
    Game scene(c.limits.empty() ? nullptr : Levels(c.limits));
    MiningMiniGame& game = *scene.game;
    EXPECT_EQ(lines.Count("ApplyProgressionData"), 1);
    if (*c.error) {
        EXPECT_EQ(lines.Count(c.error), 1);
    }
    EXPECT_EQ(game.txtTimeCoundowm->text(), c.timer);
    EXPECT_EQ(game.configData, nullptr);
    EXPECT_TRUE(game.generated().empty());
    // The ready-made field is copied under the game.
    int items = 0;
    for (auto* gold : engine::FindObjectsOfType<GoldControl>())
        items += gold->gameObject().activeInHierarchy();
    EXPECT_EQ(items, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MiningLevelTest,
    ::testing::Values(LevelCase{0, {44.5f}, "", "44"}, LevelCase{1, {30, 45.5f}, "", "46"},
                      LevelCase{5, {30, 7}, "Level out of range", "07"},
                      LevelCase{-2, {12, 7}, "Level out of range negative", "12"},
                      LevelCase{0, {}, "Error loading config", "60"}));

// Writing the row into the level's data leaves the table's own record as it was, and the start
// raises the hook's speeds from its base speeds each time.
TEST(MiningMiniGame, TheStartRaisesTheHooksSpeedsFromItsBaseSpeeds) {
    const auto table = Levels({40});
    Game scene(table);
    MiningMiniGame& game = *scene.game;
    game.levelData.LimitTime = 3;
    EXPECT_EQ(table->mining[0].levelData.LimitTime, 40) << "the game works on a copy";
    game.StartGame();
    EXPECT_FLOAT_EQ(game.miner->fireSpeed, 7.5f);
    EXPECT_FLOAT_EQ(game.miner->backSpeed, 15);
    EXPECT_EQ(game.txtTimeCoundowm->text(), "03");
    engine::LogCapture lines;
    scene.test.Run(4.5);
    EXPECT_FALSE(game.Playing) << "timed out without a trip";
    EXPECT_EQ(lines.Count("OnTimeout: no trip"), 1);
    game.StartGame();
    game.StartGame();
    EXPECT_FLOAT_EQ(game.miner->fireSpeed, 7.5f);
    EXPECT_FLOAT_EQ(game.miner->backSpeed, 15);
}

// Without a trip a shot short of stamina logs its line and pays nothing; the fly-to-bag effect
// ends where its first leg did, hidden, with no bag particles to play.
TEST(MiningMiniGame, WithoutATripTheGameOnlyLogs) {
    Game scene;
    MiningMiniGame& game = *scene.game;
    game.StartGame();
    UserModel::Instance().UserStamina(0);
    engine::LogCapture lines;
    EXPECT_FALSE(game.CheckFire());
    EXPECT_EQ(lines.Count("not rnough le"), 1);
    EXPECT_EQ(UserModel::Instance().UserStamina(), 0);

    game.CollectItem_Success(R"({"status": 0})", {});
    EXPECT_TRUE(game.stoneEff->gameObject().activeSelf());
    scene.test.Run(0.05);
    EXPECT_LT(game.stoneEff->localScale().x, 1) << "grows on the first leg";
    scene.test.Run(1);
    EXPECT_FALSE(game.stoneEff->gameObject().activeSelf());
    EXPECT_NEAR(game.stoneEff->position().x, game.target1->position().x, 1e-3f);
    EXPECT_NEAR(game.stoneEff->position().y, game.target1->position().y, 1e-3f);
}

TEST(MiningMiniGame, TheTimerShowsAtLeastTwoDigits) {
    const std::vector<std::pair<int, const char*>> cases = {{0, "00"},  {7, "07"},    {10, "10"},
                                                            {45, "45"}, {120, "120"}, {-3, "-03"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MiningMiniGame::TwoDigits(value), text) << value;
}

TEST(MiningReward, OnlyAnArrayOfObjectsUnderRewardRewardCounts) {
    struct Case {
        const char* reply;
        int entries;
        bool key;
    };
    const std::vector<Case> cases = {
        {R"({"status": 0, "reward": {"reward": [{"key": 1}]}})", 1, true},
        {R"({"status": 0, "reward": {"reward": [{"le": 30}, {"QBX": 100}]}})", 2, false},
        {R"({"status": 0, "reward": {"reward": []}})", 0, false},
        {R"({"status": 0, "reward": {"reward": [{"key": "1"}, {"key": 2}, 3]}})", 2, false},
        {R"({"status": 0, "reward": {"reward": {"key": 1}}})", 0, false},
        {R"({"status": 0, "reward": [{"key": 1}]})", 0, false},
        {R"({"status": 0})", 0, false},
        {"not json", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        const MiningReward reward = MiningReward::Read(c.reply);
        EXPECT_EQ(int(reward.rewards.size()), c.entries) << c.reply;
        EXPECT_EQ(reward.key, c.key) << c.reply;
    }
    EXPECT_TRUE(MiningReward::Read(std::string(5000, '[')).empty()) << "too deep";
}

}  // namespace
