/*
 * Builds the JSON records for lands, plants, sunflowers and free slots from the farm world's data.
 * The functions only read what they are given, and share small helpers so that counts and places
 * have the same shape wherever they appear.
 */
#include "services/AssetJson.h"

#include "services/FarmJson.h"

namespace services {

namespace {

nlohmann::json CountsJson(const PlantCounts& counts) {
    return {{"plant", counts.plant}, {"motherTree", counts.motherTree}};
}

nlohmann::json PlaceJson(const Land* land) {
    // Without a land the place keeps its three members, at 0, 0 with an empty element list, so a
    // reader finds the same shape either way.
    if (land == nullptr) return {{"x", 0}, {"y", 0}, {"elements", ElementsJson({})}};
    return {{"x", land->x}, {"y", land->y}, {"elements", ElementsJson(land->elements)}};
}

}  // namespace

nlohmann::json LandRecordJson(const Land& land) {
    // In nlohmann's braces a list becomes an object when each element is a pair led by a string.
    // One element of another shape would turn the whole list into an array.
    return {{"landId", land.landId},
            {"isDefaultLand", land.isDefaultLand},
            {"status", land.status},
            {"land",
             {{"rarity", land.rarity},
              {"x", land.x},
              {"y", land.y},
              {"elements", ElementsJson(land.elements)},
              {"capacity", CountsJson(land.capacity)}}},
            {"totalFarming", CountsJson(land.totalFarming)}};
}

nlohmann::json PlantRecordJson(const Plant& plant, std::string_view pictureRoot) {
    // Two members are called "type": the outer one is the plant's `type`, the one under "stats"
    // its `element`.
    return {{"type", plant.type},
            {"plantId", plant.plantId},
            {"plant",
             {{"iconUrl", PictureUrl(plant.iconUrl, pictureRoot)},
              {"stats", {{"type", plant.element}}},
              {"farmConfig", RateJson(plant.farmConfig)}}},
            {"status", plant.status}};
}

nlohmann::json SunflowerRecordJson(const Sunflower& sunflower) {
    return {{"sunflowerId", sunflower.sunflowerId},
            {"plantType", sunflower.plantType},
            {"usages", sunflower.usages},
            {"total", sunflower.total},
            {"rate", RateJson(sunflower.rate)}};
}

nlohmann::json FreeSlotsJson(const FarmWorld& world) {
    // Starting from array() makes an empty result [] rather than null.
    nlohmann::json farms = nlohmann::json::array();
    for (const Farm* farm : world.EmptyFarms()) {
        farms.push_back({{"_id", farm->id},
                         {"landId", farm->landId},
                         {"stage", farm->stage},
                         {"activeTools", ActiveToolsJson(farm->activeTools)},
                         {"land", PlaceJson(world.LandOf(*farm))}});
    }
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& group : world.FreeSlots()) {
        // `group.land` is dereferenced here, so a group must carry a land, although PlaceJson
        // accepts null.
        slots.push_back({{"landId", group.land->landId},
                         {"land", PlaceJson(group.land)},
                         {"totalAvailable", group.totalAvailable}});
    }
    return {{"farm", farms}, {"avaiableSlots", slots}};
}

}  // namespace services
