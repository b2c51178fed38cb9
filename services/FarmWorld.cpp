#include "services/FarmWorld.h"

#include <algorithm>
#include <limits>

#include "services/StatusCodes.h"

namespace services {

namespace {

constexpr const char* kPotType = "POT";
constexpr const char* kWaterType = "WATER";

// Totals stay within what the client reads as 32-bit numbers.
int ClampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

bool Contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

void CountActiveTool(Farm& farm, const char* type, int id) {
    for (auto& tool : farm.activeTools) {
        if (tool.type == type && tool.id == id) {
            ++tool.count;
            return;
        }
    }
    farm.activeTools.push_back({type, id, 1});
}

bool IsPot(int toolId) {
    return toolId == int(ToolKind::SmallPot) || toolId == int(ToolKind::Pot);
}

}  // namespace

int RarityOfId(std::int64_t id) {
    const std::string digits = std::to_string(id);
    if (id < 0 || digits.size() < 8) return 0;
    const int r = (digits[6] - '0') * 10 + (digits[7] - '0');
    if (r < 60) return 0;
    if (r <= 88) return 1;
    if (r <= 98) return 2;
    return 3;
}

std::optional<FarmRate> RateOf(const Player& player, const Farm& farm) {
    if (farm.sunflowerId) {
        for (const auto& sunflower : player.sunflowers)
            if (sunflower.sunflowerId == *farm.sunflowerId) return sunflower.rate;
        return std::nullopt;
    }
    if (!farm.plantId) return std::nullopt;
    for (const auto& plant : player.plants)
        if (plant.plantId == *farm.plantId) return plant.farmConfig;
    return std::nullopt;
}

void SettleFarm(Farm& farm, const FarmRate& rate, TimePoint now) {
    if (!farm.plantId) return;
    if (farm.stage == kStageFarming && !farm.hasCrow && farm.harvestTime && rate.hours > 0) {
        TimePoint until = now;
        if (farm.cancelAt && *farm.cancelAt < until) until = *farm.cancelAt;
        if (*farm.harvestTime <= until) {
            const std::chrono::milliseconds period = std::chrono::hours(rate.hours);
            const std::int64_t cycles = 1 + (until - *farm.harvestTime) / period;
            farm.totalHarvest = ClampToInt(std::int64_t(farm.totalHarvest) + cycles * rate.le);
            farm.startTime = *farm.harvestTime + (cycles - 1) * period;
            farm.harvestTime = *farm.startTime + period;
        }
    }
    const bool running = farm.stage == kStageFarming || farm.stage == kStagePaused;
    if (running && farm.cancelAt && *farm.cancelAt <= now) farm.stage = kStageCancelled;
}

void SyncFarmUse(Player& player) {
    for (auto& land : player.lands)
        land.totalFarming = {};
    for (auto& plant : player.plants)
        if (plant.status == 2) plant.status = 0;
    for (const auto& farm : player.farms) {
        if (!farm.plantId) continue;
        bool motherTree = false;
        if (!farm.sunflowerId) {
            for (auto& plant : player.plants) {
                if (plant.plantId != *farm.plantId) continue;
                plant.status = 2;
                motherTree = plant.type != 1;
            }
        }
        for (auto& land : player.lands) {
            if (land.landId != farm.landId) continue;
            ++(motherTree ? land.totalFarming.motherTree : land.totalFarming.plant);
        }
    }
}

FarmWorld::FarmWorld(Player& player, TimePoint now)
    : player_(player), now_(std::chrono::floor<std::chrono::seconds>(now)) {
    for (auto& farm : player_.farms) {
        if (const auto rate = RateOf(player_, farm)) SettleFarm(farm, *rate, now_);
    }
}

Farm* FarmWorld::Find(std::string_view farmId) {
    for (auto& farm : player_.farms)
        if (farm.id == farmId) return &farm;
    return nullptr;
}

std::vector<const Farm*> FarmWorld::List(const FarmFilter& filter) const {
    std::vector<const Farm*> list;
    for (const auto& farm : player_.farms) {
        if (!filter.IsEmpty()) {
            if (!farm.plantId) continue;
            if (filter.plantId && std::to_string(*farm.plantId) != *filter.plantId) continue;
            if (!filter.elements.empty()) {
                const Plant* plant = PlantOf(farm);
                if (plant == nullptr || !Contains(filter.elements, plant->element)) continue;
            }
            if (!filter.rarities.empty() &&
                std::find(filter.rarities.begin(), filter.rarities.end(),
                          RarityOfId(*farm.plantId)) == filter.rarities.end()) {
                continue;
            }
        }
        list.push_back(&farm);
    }
    return list;
}

FarmingStats FarmWorld::Stats() const {
    FarmingStats stats;
    std::int64_t harvestable = 0;
    for (const auto& farm : player_.farms)
        harvestable += farm.totalHarvest;
    std::int64_t sunflowerUses = 0;
    for (const auto& sunflower : player_.sunflowers)
        sunflowerUses += sunflower.usages;
    stats.totalHarvestable = ClampToInt(harvestable);
    stats.qbxToFarm = player_.totals.qbxToFarm;
    stats.qbxMyFarmed = player_.totals.qbxMyFarmed;
    stats.seedsMyFarmed = player_.totals.seedsMyFarmed;
    stats.leWallet = player_.leWallet;
    stats.usagesSunflower = ClampToInt(sunflowerUses);
    return stats;
}

const Plant* FarmWorld::PlantOf(const Farm& farm) const {
    if (!farm.plantId || farm.sunflowerId) return nullptr;
    for (const auto& plant : player_.plants)
        if (plant.plantId == *farm.plantId) return &plant;
    return nullptr;
}

const Sunflower* FarmWorld::SunflowerOf(const Farm& farm) const {
    if (!farm.sunflowerId) return nullptr;
    for (const auto& sunflower : player_.sunflowers)
        if (sunflower.sunflowerId == *farm.sunflowerId) return &sunflower;
    return nullptr;
}

const Land* FarmWorld::LandOf(const Farm& farm) const {
    for (const auto& land : player_.lands)
        if (land.landId == farm.landId) return &land;
    return nullptr;
}

int FarmWorld::Harvest(std::string_view farmId, int& amount) {
    amount = 0;
    Farm* farm = Find(farmId);
    if (farm == nullptr) return status::kFarmNotFound;
    if (farm->totalHarvest <= 0) return status::kNothingToHarvest;
    amount = farm->totalHarvest;
    farm->totalHarvest = 0;
    player_.leWallet = ClampToInt(std::int64_t(player_.leWallet) + amount);
    return status::kOk;
}

int FarmWorld::HarvestAll(int& amount) {
    std::int64_t total = 0;
    for (auto& farm : player_.farms) {
        if (farm.totalHarvest <= 0) continue;
        total += farm.totalHarvest;
        farm.totalHarvest = 0;
    }
    amount = ClampToInt(total);
    if (total == 0) return status::kNothingToHarvest;
    player_.leWallet = ClampToInt(std::int64_t(player_.leWallet) + total);
    return status::kOk;
}

int FarmWorld::ApplyTool(std::string_view farmId, int toolId) {
    Farm* farm = Find(farmId);
    if (farm == nullptr) return status::kFarmNotFound;
    const bool known =
        IsPot(toolId) || toolId == int(ToolKind::Water) || toolId == int(ToolKind::Crow);
    if (!known) return status::kToolNotFound;
    if (farm->stage == kStageCancelled) return status::kFarmStopped;
    Tool* owned = nullptr;
    for (auto& tool : player_.tools) {
        if (tool.toolId == toolId) {
            owned = &tool;
            break;
        }
    }
    if (owned == nullptr || owned->usages <= 0) return status::kNotEnoughTools;
    if (toolId == int(ToolKind::Water) && !farm->needWater) return status::kToolNotNeeded;
    if (toolId == int(ToolKind::Crow) && !farm->hasCrow) return status::kToolNotNeeded;

    --owned->usages;
    if (IsPot(toolId)) {
        CountActiveTool(*farm, kPotType, toolId);
        farm->cancelAt.reset();
        const auto rate = RateOf(player_, *farm);
        if (farm->plantId && farm->stage == kStageNew) {
            farm->stage = kStageFarming;
            farm->startTime = now_;
            farm->harvestTime = now_ + std::chrono::hours(rate ? std::max(rate->hours, 0) : 0);
            farm->pausedTime.reset();
        }
    } else if (toolId == int(ToolKind::Water)) {
        CountActiveTool(*farm, kWaterType, toolId);
        farm->needWater = false;
    } else {
        farm->hasCrow = false;
        if (farm->stage == kStagePaused) {
            farm->stage = kStageFarming;
            if (farm->pausedTime && *farm->pausedTime < now_) {
                // The cycle stood still while the crow sat there: it resumes where it stopped.
                const auto held = now_ - *farm->pausedTime;
                if (farm->startTime) *farm->startTime += held;
                if (farm->harvestTime) *farm->harvestTime += held;
            }
            farm->pausedTime.reset();
        }
    }
    return status::kOk;
}

int FarmWorld::Stop(std::string_view farmId) {
    Farm* farm = Find(farmId);
    if (farm == nullptr) return status::kFarmNotFound;
    if (!farm->plantId) return status::kFarmStopped;
    Empty(*farm);
    return status::kOk;
}

int FarmWorld::RemovePlant(std::string_view farmId) {
    Farm* farm = Find(farmId);
    if (farm == nullptr) return status::kFarmNotFound;
    if (!farm->plantId || farm->stage != kStageCancelled) return status::kFarmNotReady;
    Empty(*farm);
    return status::kOk;
}

void FarmWorld::Empty(Farm& farm) {
    farm.plantId.reset();
    farm.sunflowerId.reset();
    farm.stage = kStageNew;
    farm.totalHarvest = 0;
    farm.hasSynergy = false;
    farm.hasCrow = false;
    farm.startTime.reset();
    farm.harvestTime.reset();
    farm.pausedTime.reset();
    farm.cancelAt.reset();
    SyncFarmUse(player_);
}

}  // namespace services
