/*
 * Works out which reward chests one caught fish brings. The cell is parsed as JSON, its entries
 * are filtered by fish index, and each match adds either its own reward list or one drawn at
 * random. Bad entries are logged and skipped, so the other chests still come through.
 */
#include "minigames/fishing/FishRewardCell.h"

#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/progression/ProgressionJson.h"

using namespace Dravik::Tessel;

namespace {

// One random list drawn and parsed; discarded when the scene has none or it is no array.
nlohmann::ordered_json DrawRandom(const std::vector<std::string>& lists, engine::Random& random) {
    if (lists.empty()) {
        engine::Log::Error("fish_reward: no random rewards for a chest");
        // The discarded value marks failure, which the caller can tell apart from a valid empty
        // list.
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
    const std::string& text = lists[random.Below(lists.size())];
    auto rewards = progression_json::Parse(text);
    // Also catches text that is not valid JSON.
    if (!rewards.is_array()) {
        engine::Log::Error("fish_reward: a random reward is not a list: " +
                           ConfigCells::Excerpt(text));
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
    return rewards;
}

}  // namespace

std::vector<nlohmann::ordered_json> FishRewardCell::ChestsFor(
    std::string_view cell, int fishIndex, const std::vector<std::string>& randomRewards,
    engine::Random& random) {
    std::vector<nlohmann::ordered_json> chests;
    // A blank cell simply means no chests, so nothing is logged.
    if (ConfigCells::Trim(cell).empty()) return chests;
    const auto json = progression_json::Parse(cell);
    if (!json.is_object()) {
        engine::Log::Error("fish_reward is not a JSON object: " + ConfigCells::Excerpt(cell));
        return chests;
    }
    const auto data = json.find("data");
    if (data == json.end() || !data->is_array()) return chests;
    for (const auto& entry : *data) {
        // Matching goes on after a hit: two entries with the same index give two chests.
        if (!entry.is_object() || progression_json::Int(entry, "fish_index") != fishIndex) continue;
        const auto reward = entry.find("reward");
        // Only an absent "reward" key leads to a random draw; a key holding null is reported as an
        // error below.
        if (reward == entry.end()) {
            auto drawn = DrawRandom(randomRewards, random);
            if (!drawn.is_discarded()) chests.push_back(std::move(drawn));
        } else if (reward->is_array()) {
            chests.push_back(*reward);
        } else {
            engine::Log::Error("fish_reward: a reward is not a list: " +
                               ConfigCells::Excerpt(reward->dump()));
        }
    }
    return chests;
}
