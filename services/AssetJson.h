#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "services/FarmWorld.h"

namespace services {

// One element of "my-lands": "landId", "isDefaultLand", "status", "land" {"rarity", "x", "y",
// "elements", "capacity"} and "totalFarming".
nlohmann::json LandRecordJson(const Land& land);

// One element of "my-plants": "type", "plantId" (an exact JSON integer), "plant" {"iconUrl",
// "stats", "farmConfig"} and "status". A relative "iconUrl" is put under `pictureRoot`.
nlohmann::json PlantRecordJson(const Plant& plant, std::string_view pictureRoot = {});

// One element of "my-sunflowers": "sunflowerId", "plantType", "usages", "total" and "rate".
nlohmann::json SunflowerRecordJson(const Sunflower& sunflower);

// The "data" of "farms/free-slots": "farm" lists the farms without plant, "avaiableSlots" (so
// spelled) each land with room for new farms and how many.
nlohmann::json FreeSlotsJson(const FarmWorld& world);

}  // namespace services
