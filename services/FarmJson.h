#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/FarmWorld.h"

namespace services {

// One element of the "v2/farms/" list: "_id", "landId", "plantId" (an exact JSON integer),
// "plant" (null for a slot without plant), "land", "stage", "totalHarvest", the three flags,
// "activeTools" and the four dates ("YYYY-MM-DDTHH:MM:SS.000Z", or null).
// A relative "iconUrl" is put under `pictureRoot`.
nlohmann::json FarmRecordJson(const FarmWorld& world, const Farm& farm,
                              std::string_view pictureRoot = {});

// The "data" of "farming-stats".
nlohmann::json FarmingStatsJson(const FarmingStats& stats);

// The "data" of "my-tools": {"toolId", "usages"} per owned tool, in the player's order.
nlohmann::json ToolsJson(const std::vector<Tool>& tools);

// {"le", "hours"}.
nlohmann::json RateJson(const FarmRate& rate);

// A farm's "activeTools": {"type", "id", "count"} each.
nlohmann::json ActiveToolsJson(const std::vector<ActiveTool>& activeTools);

// A relative picture address put under `root` (left as it is when either is empty or the address
// is absolute).
std::string PictureUrl(const std::string& url, std::string_view root);

// The nine element keys, each 1 or 0, as lands and slots carry them.
nlohmann::json ElementsJson(const Elements& elements);

}  // namespace services
