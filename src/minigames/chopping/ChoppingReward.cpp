/*
 * Turns a server reply into the entries to show, plus two flags gathered in one pass over them.
 */
#include "minigames/chopping/ChoppingReward.h"

#include "gathering/progression/ProgressionJson.h"
#include "minigames/frame/RewardList.h"

namespace Dravik::Tessel {

ChoppingReward ChoppingReward::Read(std::string_view reply) {
    ChoppingReward read;
    read.entries = RewardList(reply);
    for (const auto& entry : read.entries) {
        // Entries of other kinds stay in the list but set no flag.
        if (!entry.is_object()) continue;
        if (progression_json::Int(entry, "key") == 1) read.key = true;
        const auto wood = progression_json::Number(entry, "wood");
        if (wood && *wood > 0) read.wood = true;
    }
    return read;
}

}  // namespace Dravik::Tessel
