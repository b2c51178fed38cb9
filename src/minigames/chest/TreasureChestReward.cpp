/*
 * Turns a checkpoint row's chest reward text into entries and later pays them out. Read walks the
 * parsed text, FromRewards keeps each reward array for display and sums up its worth, and Grant
 * applies that sum to the player and the trip.
 */
#include "minigames/chest/TreasureChestReward.h"

#include <limits>
#include <string>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/progression/ProgressionJson.h"
#include "minigames/frame/BaseMiniGame.h"

using namespace Dravik::Tessel;

std::vector<TreasureChestReward> TreasureChestReward::Read(std::string_view cell) {
    std::vector<TreasureChestReward> entries;
    const auto json = progression_json::Parse(cell);
    if (!json.is_object()) {
        engine::Log::Error("treasurechest_reward is not a JSON object: " +
                           ConfigCells::Excerpt(cell));
        return entries;
    }
    const auto data = json.find("data");
    if (data == json.end() || !data->is_array()) return entries;
    for (const auto& entry : *data) {
        // An entry that is no object gives entry.end() too, so the next test covers both it and a
        // missing "reward".
        const auto list = entry.is_object() ? entry.find("reward") : entry.end();
        if (list == entry.end() || !list->is_array()) continue;
        entries.push_back(FromRewards(*list));
    }
    return entries;
}

TreasureChestReward TreasureChestReward::FromRewards(const nlohmann::ordered_json& rewards) {
    TreasureChestReward entry;
    entry.rewards = rewards;
    for (const auto& reward : rewards) {
        if (!reward.is_object()) continue;
        const auto le = progression_json::Int(reward, "le");
        // The key is tested first, and an object with a key of 1 adds no LE. For [{"le": 10},
        // {"key": 1, "le": 5}, {"le": -3}] the result is le 10 with key set.
        if (progression_json::Int(reward, "key") == 1)
            entry.key = true;
        else if (le && *le > 0)
            entry.le += *le;
    }
    return entry;
}

void TreasureChestReward::Grant() const {
    if (key) BaseMiniGame::SetSkipFree();
    if (le > 0) {
        auto& user = UserModel::Instance();
        // Summed in 64 bits so that the cap can be tested before narrowing: 2147483000 + 1000
        // gives 2147484000, which is stored as 2147483647.
        const std::int64_t total = user.UserLE() + le;
        user.UserLE(total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                            : static_cast<int>(total));
    }
}
