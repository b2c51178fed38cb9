#pragma once
// One row of the item display table: an item kind's name, group, rarity, picture (a sprite path
// under assets/) and where it drops. JSON keys are the field names.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/player/GatheringItemInventory.h"
#include "farm/market/Rarity.h"
#include "gathering/inventory/GatheringItemGroup.h"

namespace Dravik::Tessel {

struct InventoryViewConfig {
    std::string name;
    GatheringItemInventory type = GatheringItemInventory::None;
    GatheringItemGroup group = GatheringItemGroup::Wood;
    Rarity rarity = Rarity::Common;
    std::string view;
    std::int32_t stack = 1;
    std::string DropFrom;
};

// Missing or mistyped keys keep their defaults; numbers outside an enumeration keep its default.
void from_json(const nlohmann::ordered_json& json, InventoryViewConfig& value);

}  // namespace Dravik::Tessel
