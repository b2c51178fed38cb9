#pragma once
// The reward list of a local gathering server reply {"status": 0, "reward": {"reward": [...]}},
// read from any text: the array as it stands, or an empty array when the text nests too deep,
// is no JSON object or holds no such list. Each game reads its own entries from it.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

nlohmann::ordered_json RewardList(std::string_view reply);

}  // namespace Dravik::Tessel
