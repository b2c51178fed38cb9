/*
 * Descends one level at a time, testing each type before looking up the next key, so a missing key
 * or a wrong type at either level yields the empty array.
 */
#include "minigames/frame/RewardList.h"

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

nlohmann::ordered_json RewardList(std::string_view reply) {
    const auto none = nlohmann::ordered_json::array();
    const auto json = progression_json::Parse(reply);
    if (!json.is_object()) return none;
    const auto outer = json.find("reward");
    if (outer == json.end() || !outer->is_object()) return none;
    const auto list = outer->find("reward");
    if (list == outer->end() || !list->is_array()) return none;
    return *list;
}

}  // namespace Dravik::Tessel
