/*
 * Turns a reply into reward entries by walking the list RewardList gives and noting a key on the
 * way.
 */
#include "minigames/mining/MiningReward.h"

#include "minigames/frame/RewardList.h"

namespace Dravik::Tessel {

MiningReward MiningReward::Read(std::string_view reply) {
    MiningReward reward;
    for (const auto& entry : RewardList(reply)) {
        if (!entry.is_object()) continue;
        const auto key = entry.find("key");
        // Compared as a double, so 1 and 1.0 both count; the key entry also stays among the
        // rewards.
        if (key != entry.end() && key->is_number() && key->get<double>() == 1) reward.key = true;
        reward.rewards.push_back(entry);
    }
    return reward;
}

}  // namespace Dravik::Tessel
