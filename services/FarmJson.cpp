/*
 * Writes farms, tools and statistics as the JSON the farm endpoints send. FarmRecordJson assembles
 * a whole farm, asking FarmWorld for the plant and land the farm refers to, and uses the smaller
 * helpers for its parts.
 */
#include "services/FarmJson.h"

namespace services {

namespace {

// An unset time becomes null, so the date's key is still present in the record.
nlohmann::json DateJson(const std::optional<TimePoint>& time) {
    if (!time) return nullptr;
    return FormatIsoUtc(*time);
}

// The "plant" object: a plant or mother tree with its element, or a sunflower without one.
nlohmann::json PlantJson(const FarmWorld& world, const Farm& farm, std::string_view pictureRoot) {
    // The sunflower is looked up first, so its shorter form wins if both lookups would find
    // something.
    if (const Sunflower* sunflower = world.SunflowerOf(farm)) {
        return {{"sunflowerId", sunflower->sunflowerId}, {"farmConfig", RateJson(sunflower->rate)}};
    }
    if (const Plant* plant = world.PlantOf(farm)) {
        return {{"type", plant->type},
                {"iconUrl", PictureUrl(plant->iconUrl, pictureRoot)},
                {"farmConfig", RateJson(plant->farmConfig)},
                {"stats", {{"type", plant->element}}}};
    }
    // Neither lookup found anything: the record then keeps its "plantId" beside a null "plant".
    return nullptr;
}

}  // namespace

nlohmann::json RateJson(const FarmRate& rate) {
    return {{"le", rate.le}, {"hours", rate.hours}};
}

nlohmann::json ActiveToolsJson(const std::vector<ActiveTool>& activeTools) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    nlohmann::json tools = nlohmann::json::array();
    for (const auto& tool : activeTools)
        tools.push_back({{"type", tool.type}, {"id", tool.id}, {"count", tool.count}});
    return tools;
}

// Leaves full addresses, recognised by "://", and empty ones alone. The root must end in "/",
// since none is added. A single leading slash of the picture path is dropped, so "/pictures/a.png"
// and "pictures/a.png" give the same result.
std::string PictureUrl(const std::string& url, std::string_view root) {
    if (root.empty() || url.empty() || url.find("://") != std::string::npos) return url;
    return std::string(root) + (url.front() == '/' ? url.substr(1) : url);
}

nlohmann::json ElementsJson(const Elements& e) {
    return {{"fire", int(e.fire)},   {"water", int(e.water)},     {"ice", int(e.ice)},
            {"wind", int(e.wind)},   {"electro", int(e.electro)}, {"parasite", int(e.parasite)},
            {"light", int(e.light)}, {"dark", int(e.dark)},       {"metal", int(e.metal)}};
}

nlohmann::json FarmRecordJson(const FarmWorld& world, const Farm& farm,
                              std::string_view pictureRoot) {
    nlohmann::json record = {{"_id", farm.id}, {"landId", farm.landId}};
    // Without a plant the "plantId" key is left out altogether, while "plant" is present as null.
    if (farm.plantId) record["plantId"] = *farm.plantId;
    record["plant"] = farm.plantId ? PlantJson(world, farm, pictureRoot) : nullptr;
    // Stands in when the land is not found: position 0, 0 and no "elements" member, so a reader
    // cannot count on "elements" being there.
    nlohmann::json land = {{"x", 0}, {"y", 0}};
    if (const Land* found = world.LandOf(farm)) {
        land = {{"x", found->x}, {"y", found->y}, {"elements", ElementsJson(found->elements)}};
    }
    record["land"] = land;
    record["stage"] = farm.stage;
    record["totalHarvest"] = farm.totalHarvest;
    record["hasSynergy"] = farm.hasSynergy;
    record["hasCrow"] = farm.hasCrow;
    record["needWater"] = farm.needWater;
    record["activeTools"] = ActiveToolsJson(farm.activeTools);
    record["startTime"] = DateJson(farm.startTime);
    record["harvestTime"] = DateJson(farm.harvestTime);
    record["pausedTime"] = DateJson(farm.pausedTime);
    record["cancelAt"] = DateJson(farm.cancelAt);
    return record;
}

nlohmann::json FarmingStatsJson(const FarmingStats& stats) {
    return {{"totalHarvestable", stats.totalHarvestable},
            {"qbxToFarm", stats.qbxToFarm},
            {"qbxMyFarmed", stats.qbxMyFarmed},
            {"seedsMyFarmed", stats.seedsMyFarmed},
            {"leWallet", stats.leWallet},
            {"usagesSunflower", stats.usagesSunflower}};
}

nlohmann::json ToolsJson(const std::vector<Tool>& tools) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& tool : tools)
        list.push_back({{"toolId", tool.toolId}, {"usages", tool.usages}});
    return list;
}

}  // namespace services
