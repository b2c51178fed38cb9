#include "minigames/chopping/ChoppingReward.h"

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

ChoppingReward ChoppingReward::Read(std::string_view reply) {
    ChoppingReward read;
    const auto json = progression_json::Parse(reply);
    if (!json.is_object()) return read;
    const auto outer = json.find("reward");
    if (outer == json.end() || !outer->is_object()) return read;
    const auto list = outer->find("reward");
    if (list == outer->end() || !list->is_array()) return read;
    read.entries = *list;
    for (const auto& entry : read.entries) {
        if (!entry.is_object()) continue;
        if (progression_json::Int(entry, "key") == 1) read.key = true;
        const auto wood = progression_json::Number(entry, "wood");
        if (wood && *wood > 0) read.wood = true;
    }
    return read;
}

}  // namespace Dravik::Tessel
