/*
 * Writes a listing as an ordered object, so the keys come out in the order assigned here, with
 * enums as their numbers: Uncommon_rock is written as 1001.
 */
#include "farm/market/MaterialSellItemData.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const MaterialSellItemData& item) {
    json = nlohmann::ordered_json::object();
    json["type"] = static_cast<int>(item.type);
    json["rarity"] = static_cast<int>(item.rarity);
    json["amount"] = item.amount;
    json["seller"] = item.seller;
    json["priceUnit"] = item.priceUnit;
    json["isLoadingItem"] = item.isLoadingItem;
}

}  // namespace Dravik::Tessel
