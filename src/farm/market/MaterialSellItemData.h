#pragma once
// One listing of the LE market. JSON: {"type", "rarity", "amount", "seller", "priceUnit",
// "isLoadingItem"}. The market list keeps a loading placeholder row as its last row, told apart
// by isLoadingItem alone (its other fields are not read).
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "farm/market/MaterialType.h"
#include "farm/market/Rarity.h"

namespace Dravik::Tessel {

struct MaterialSellItemData {
    MaterialType type = MaterialType::Common_Root;
    Rarity rarity = Rarity::Common;
    std::int32_t amount = 0;
    std::string seller;
    std::int32_t priceUnit = 0;
    bool isLoadingItem = false;

    bool operator==(const MaterialSellItemData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MaterialSellItemData& item);

}  // namespace Dravik::Tessel
