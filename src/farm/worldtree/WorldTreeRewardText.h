#pragma once
// The text of a world-tree reward, parts joined by " + " in this order: the watering of
// "reward5", saplings, LE, then sun boxes (`boxes`, the count the popup shows; 0 for none).
// A reward with nothing to show gives "".
#include <cstdint>
#include <string>

#include "farm/worldtree/WorldTreeRecords.h"

std::string WorldTreeRewardText(const WorldTreeReward& reward, std::int64_t boxes);
// 1 to 6 for "reward1" .. "reward6", 1 for any other name.
int WorldTreeRewardLevel(const WorldTreeReward& reward);
