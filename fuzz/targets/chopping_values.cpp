// The chopping game's readers take any text: a checkpoint row (from the route configuration)
// gives its chopping values with defaults for bad cells and healths of at least 1; a reward
// reply gives its entries, key and wood, or none; neither crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/base/JsonDepth.h"
#include "minigames/chopping/ChoppingReward.h"
#include "minigames/chopping/ChoppingRowValues.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const ChoppingReward reward = ChoppingReward::Read(text);
    if (reward.empty() && (reward.key || reward.wood)) std::abort();
    if (!engine::JsonDepth::Within(text)) return 0;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return 0;
    const auto row = json.get<SheetConfigData>();
    const ChoppingRowValues values = ChoppingRowValues::Read(row, 1);
    if (values.treeHealth < 1 || values.rootHealth < 1 || values.bigRootHealth < 1) std::abort();
    return 0;
}
