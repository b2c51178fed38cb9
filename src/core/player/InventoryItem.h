#pragma once
// One stack of the gathering inventory or travel bag. JSON: {"ID": n, "count": n, "type": n}.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "core/player/GatheringItemInventory.h"

namespace Dravik::Tessel {

struct InventoryItem {
    std::int64_t ID = 0;
    std::int32_t count = 0;
    GatheringItemInventory type = GatheringItemInventory::None;

    bool operator==(const InventoryItem&) const = default;
};

void to_json(nlohmann::json& json, const InventoryItem& value);
void to_json(nlohmann::ordered_json& json, const InventoryItem& value);
void from_json(const nlohmann::json& json, InventoryItem& value);
void from_json(const nlohmann::ordered_json& json, InventoryItem& value);

}  // namespace Dravik::Tessel
