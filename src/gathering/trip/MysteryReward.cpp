/*
 * Turns the text of a mystery reward cell into a flat list of effects, which
 * GatheringManager::ApplyMysteryReward then applies in order. Reading is tolerant: a malformed
 * part is skipped and the rest still counts.
 */
#include "gathering/trip/MysteryReward.h"

#include <string>

#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

std::vector<MysteryReward> MysteryReward::Read(std::string_view cell) {
    std::vector<MysteryReward> rewards;
    const auto json = progression_json::Parse(cell);
    if (!json.is_object()) {
        // A blank cell means no reward and is silent; other text that isn't an object is logged.
        if (!ConfigCells::Trim(cell).empty())
            engine::Log::Error("mystery_reward is not a JSON object: " +
                               ConfigCells::Excerpt(cell));
        return rewards;
    }
    auto data = json.find("data");
    if (data == json.end() || !data->is_array()) return rewards;
    for (const auto& entry : *data) {
        // A non-object entry must be caught before list is dereferenced.
        auto list = entry.is_object() ? entry.find("reward") : entry.end();
        if (!entry.is_object() || list == entry.end() || !list->is_array()) continue;
        for (const auto& reward : *list) {
            if (!reward.is_object()) continue;
            const auto init = progression_json::Int(reward, "init_stamina");
            const auto max = progression_json::Int(reward, "max_stamina");
            const auto le = progression_json::Int(reward, "le");
            // {"init_stamina": 0, "max_stamina": 20, "le": 5} gives MaxStamina 20 and no LE.
            // Unlike the other two, "le" is taken even when 0 or negative.
            if (init && *init > 0)
                rewards.push_back({Kind::Stamina, *init});
            else if (max && *max > 0)
                rewards.push_back({Kind::MaxStamina, *max});
            else if (le)
                rewards.push_back({Kind::LE, *le});
        }
    }
    return rewards;
}

}  // namespace Dravik::Tessel
