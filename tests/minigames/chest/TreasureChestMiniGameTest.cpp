// The chest game's scene without a trip (the launcher's case): the map is built, no chest is
// placed, the camera is bounded; rewards claimed after the game has gone are still granted; the
// reward cell's reader over good and damaged cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "minigames/chest/TreasureChestMiniGame.h"
#include "minigames/chest/TreasureChestReward.h"
#include "minigames/chest/TreasureChestScene.h"
#include "minigames/tilemap/MapGenerator.h"

namespace {

using namespace Dravik::Tessel;

// The scene is built by the same call the game uses and then run for four frames before its map,
// log and camera are checked.
TEST(TreasureChestScene, WithoutATripTheMapStandsWithoutChests) {
    engine::TestEngine test;
    test.engine();
    // Capture starts before the scene is built, so lines logged during building count along with
    // those of the four frames.
    engine::LogCapture log;
    TreasureChestMiniGame& game = BuildTreasureChestScene();
    EXPECT_EQ(TreasureChestMiniGame::Instance.get(), &game);
    test.Frames(4);
    EXPECT_EQ(log.Count("treasurechest_number: no trip"), 1);
    EXPECT_EQ(log.Count("not wired"), 0);
    MapGenerator& map = *game.mapGenerator;
    EXPECT_GT(map.tileRoot().childCount(), 10) << "the holder's first map";
    for (engine::GameObject* child : map.tileRoot().children())
        EXPECT_EQ(child->GetComponent<TreasureChestTile>(), nullptr);
    const engine::Rect minMax = map.getBoundMinMax();
    // The camera's lower limit lies one unit outside the map on both axes: a map bound at (-3, -2)
    // needs a boundaryMin of (-4, -3).
    EXPECT_EQ(game.cameraMobileControl->boundaryMin, (engine::Vec2{minMax.x - 1, minMax.y - 1}));
    EXPECT_EQ(engine::Camera::main(), game.cameraMobileControl->Cam.get());
}

// GrantRewards is static and no scene is built here, so the grant cannot lean on a live game. The
// key entry leaves the light energy alone: 10 + 5 + 2 = 17.
TEST(TreasureChestMiniGame, RewardsClaimedAfterTheGameHasGoneAreGranted) {
    engine::TestEngine test;
    test.engine();
    auto& user = UserModel::Instance();
    user.UserLE(10);
    TreasureChestMiniGame::GrantRewards(
        {}, TreasureChestReward::FromRewards(
                nlohmann::ordered_json::parse(R"([{"le": 5}, {"key": 1}, {"le": 2}])")));
    EXPECT_EQ(user.UserLE(), 17);
}

TEST(TreasureChestReward, ReadsEachEntryAndWhatItGrants) {
    struct Case {
        const char* cell;
        std::vector<std::pair<int, bool>> entries;  // le, key
        bool error;
    };
    // The "le" values of one entry add up, so 2 and 3 give 5, while -5 takes nothing away. A key
    // counts for 1 but not for 2. An entry without a "reward" array is dropped, yet one whose
    // array holds only unusable values stays as {0, false}.
    const std::vector<Case> cases = {
        {R"({"data": [{"reward": [{"le": 30}, {"key": 1}]}]})", {{30, true}}, false},
        {R"({"data": [{"reward": [{"le": 0}, {"key": 2}, {"le": -5}]}]})", {{0, false}}, false},
        {R"({"data": [{"reward": [{"le": 1}]}, {"reward": [{"le": 2}, {"le": 3}]}]})",
         {{1, false}, {5, false}},
         false},
        // The key is taken before an "le" in the same object.
        {R"({"data": [{"reward": [{"key": 1, "le": 9}]}]})", {{0, true}}, false},
        {R"({"data": [{"reward": {"le": 3}}, 7, {"gift": []}]})", {}, false},
        {R"({"data": [{"reward": [{"le": "30"}, {"le": 2.5}, 4]}]})", {{0, false}}, false},
        {R"({"data": []})", {}, false},
        {R"({"data": {}})", {}, false},
        {"{}", {}, false},
        {"", {}, true},
        {"[1]", {}, true},
        {R"({"data": [)", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        engine::LogCapture log;
        const auto entries = TreasureChestReward::Read(c.cell);
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].le, c.entries[i].first);
            EXPECT_EQ(entries[i].key, c.entries[i].second);
        }
        // Text that does not parse and valid JSON of another kind, such as [1], log the same
        // single line. An object with missing or misshapen "data" gives no entries and logs
        // nothing.
        EXPECT_EQ(log.Count("treasurechest_reward is not a JSON object"), c.error ? 1 : 0);
    }
}

}  // namespace
