// The player's records read from JSON: the farming totals, the upgrade reply's user record, and
// the inventory and travel bag with their items, through both nlohmann document types.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/player/InventoryItem.h"
#include "core/player/UserFarmingStats.h"
#include "core/player/UserInventory.h"
#include "core/player/UserModelJSON.h"

namespace {

template <class Json>
void ReadAll(const Json& json) {
    (void)json.template get<UserFarmingStats>();
    (void)json.template get<UserModelJSON>();
    (void)json.template get<UserInventory>();
    (void)json.template get<Dravik::Tessel::InventoryItem>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    auto plain = nlohmann::json::parse(text, nullptr, false);
    if (plain.is_discarded()) return 0;
    ReadAll(plain);
    ReadAll(nlohmann::ordered_json::parse(text, nullptr, false));
    return 0;
}
