/*
 * Runs the farm rules of one player: it credits finished cycles, answers queries and carries out
 * harvesting, tools, planting and clearing. Constructing a FarmWorld first brings the farms up to
 * a single time, `now_`, and the methods then work directly on the player's own lists. Actions
 * return a status code and check their conditions before they change a record. Whatever adds,
 * plants, empties or removes a farm ends with SyncFarmUse, since the use counts of lands and the
 * status of plants are derived from the farm list. Returned pointers lead into the player's
 * vectors and hold only until those change.
 */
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
    // Sums are built in 64 bits and cut to 0..INT_MAX here, so an overflow stops at the maximum
    // and does not wrap to a negative amount.
    return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

bool Contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Keeps one entry per type and id: a second pot of the same id raises its count, while a pot of
// another id gets a new entry.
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

// The class comes from the seventh and eighth decimal digits, read as a number from 0 to 99. For
// 12345678 these are 7 and 8, so 78 gives class 1. Negative ids and ids shorter than eight digits
// are class 0.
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
    // The sunflower is looked up first because such a farm also has a plant id, which need not
    // match a plant. A missing record gives no rate and does not fall back to the plant.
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

// Credits all cycles finished by `now` in one step. With a harvest due at 10:00, 4 hours, 50 LE
// and now 19:00, cycles is 1 + 9/4 = 3: 150 LE are added, the start becomes 18:00 and the next
// harvest 22:00. A second call at 19:00 adds nothing, because 22:00 is still ahead.
void SettleFarm(Farm& farm, const FarmRate& rate, TimePoint now) {
    if (!farm.plantId) return;
    if (farm.stage == kStageFarming && !farm.hasCrow && farm.harvestTime && rate.hours > 0) {
        TimePoint until = now;
        // Cycles count only up to the cancel time. If the farm above is cancelled at 15:00, cycles
        // is 1 + 5/4 = 2, so it gets 100 LE.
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
    // This has to follow the crediting, which requires the stage "farming"; cancelling first would
    // lose the cycles finished before the cancel time. Paused farms are cancelled too, but without
    // credit.
    if (running && farm.cancelAt && *farm.cancelAt <= now) farm.stage = kStageCancelled;
}

// Rebuilds the derived state from the farm list, so calling it again without a change gives the
// same result. Sow relies on these counts for free room and on the plant status for whether a
// plant is taken.
void SyncFarmUse(Player& player) {
    for (auto& land : player.lands) {
        land.totalFarming = {};
        // A land is in use while any farm stands on it; one for sale stays for sale.
        if (land.status != 1) {
            land.status = std::any_of(player.farms.begin(), player.farms.end(),
                                      [&](const Farm& farm) { return farm.landId == land.landId; })
                              ? 2
                              : 0;
        }
    }
    // Only "in use" is cleared; it is set again below for plants that still stand on a farm. Other
    // status values are kept.
    for (auto& plant : player.plants)
        if (plant.status == 2) plant.status = 0;
    for (const auto& farm : player.farms) {
        // An empty slot makes its land count as in use above, but it takes up no plant or mother
        // tree room.
        if (!farm.plantId) continue;
        bool motherTree = false;
        // Sunflowers count as ordinary plants, and their plant id is not looked up among the
        // player's plants.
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

// Time is cut to whole seconds and stays fixed for the life of the object. The player is held by
// reference and must outlive it. A farm without a known rate is left as it is.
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

// An empty filter returns all farms, empty slots included; with any filter set, empty slots drop
// out. The parts of a filter must all match, while within the elements or rarities one match is
// enough.
std::vector<const Farm*> FarmWorld::List(const FarmFilter& filter) const {
    std::vector<const Farm*> list;
    for (const auto& farm : player_.farms) {
        if (!filter.IsEmpty()) {
            if (!farm.plantId) continue;
            // Ids are compared as text, so a filter of "007" does not find plant 7.
            if (filter.plantId && std::to_string(*farm.plantId) != *filter.plantId) continue;
            if (!filter.elements.empty()) {
                const Plant* plant = PlantOf(farm);
                // Sunflower farms have no plant record, so an element filter leaves them out.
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
    // The sunflower test keeps a sunflower farm's own plant id from being matched against the
    // player's plants.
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

// Moves a farm's LE into the wallet. The farm goes to 0 in the same step, so a second harvest is
// refused with an `amount` of 0. Growth dates and stage stay untouched.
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
    // Set before the test, so the caller gets 0 when there is nothing to harvest.
    amount = ClampToInt(total);
    if (total == 0) return status::kNothingToHarvest;
    player_.leWallet = ClampToInt(std::int64_t(player_.leWallet) + total);
    return status::kOk;
}

// All refusals come before the tool is spent, so a refused call changes nothing. A tool id outside
// pots, water and crow is answered as not found, even if the player owns such a tool.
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
        // A new pot lifts a planned cancellation, so the farm keeps running.
        farm->cancelAt.reset();
        const auto rate = RateOf(player_, *farm);
        // Only a planted farm that has not started begins its first cycle here; on a running or
        // paused farm the pot leaves the dates alone.
        if (farm->plantId && farm->stage == kStageNew) {
            farm->stage = kStageFarming;
            farm->startTime = now_;
            // Without a rate, or with negative hours, the harvest time is simply `now_`.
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
                // Both dates move by the same span: paused at 10:00 with a harvest due at 12:00, a
                // crow removed at 13:00 puts the harvest at 15:00, still two hours away. Without
                // this shift the held time would be paid as growth at the next settling.
                if (farm->startTime) *farm->startTime += held;
                if (farm->harvestTime) *farm->harvestTime += held;
            }
            farm->pausedTime.reset();
        }
    }
    return status::kOk;
}

// Works in any stage as long as something is planted. LE not harvested before is lost, because
// Empty clears it.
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
    // Unlike Stop, this takes only a cancelled farm.
    if (!farm->plantId || farm->stage != kStageCancelled) return status::kFarmNotReady;
    Empty(*farm);
    return status::kOk;
}

// Clears the plant and its cycle but keeps the slot itself: id, land, tools in place and the need
// for water remain. A pot left standing lets the next plant start at once.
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
    // Must come after the plant id is cleared, so that the old plant becomes free and the land's
    // count drops.
    SyncFarmUse(player_);
}

}  // namespace services

namespace services {

namespace {

// Counts empty slots as well, since they take up a place on the land.
int FarmsOn(const Player& player, std::int64_t landId) {
    return int(std::count_if(player.farms.begin(), player.farms.end(),
                             [&](const Farm& farm) { return farm.landId == landId; }));
}

bool HasPot(const Farm& farm) {
    return std::any_of(farm.activeTools.begin(), farm.activeTools.end(),
                       [](const ActiveTool& tool) { return tool.type == kPotType; });
}

}  // namespace

std::vector<const Farm*> FarmWorld::EmptyFarms() const {
    std::vector<const Farm*> list;
    for (const auto& farm : player_.farms)
        if (!farm.plantId) list.push_back(&farm);
    return list;
}

std::vector<SlotGroup> FarmWorld::FreeSlots() const {
    std::vector<SlotGroup> groups;
    for (const auto& land : player_.lands) {
        if (land.status == 1) continue;
        // The room is the land's total capacity less the farms standing on it. With a capacity of
        // {5, 0} and three farms, one of them empty, two slots are left. Whether a plant or a
        // mother tree fits is decided later, in Sow.
        const int room =
            land.capacity.plant + land.capacity.motherTree - FarmsOn(player_, land.landId);
        if (room > 0) groups.push_back({&land, room});
    }
    return groups;
}

const Land* FarmWorld::FindLand(std::int64_t landId) const {
    for (const auto& land : player_.lands)
        if (land.landId == landId) return &land;
    return nullptr;
}

bool FarmWorld::HasDefaultLand() const {
    return std::any_of(player_.lands.begin(), player_.lands.end(),
                       [](const Land& land) { return land.isDefaultLand; });
}

// Sunflower 12 starts at 8800000000001200 and its second farm gets 8800000000001201. Ids such as
// 12 and 1012 share a start because of the modulo; the loop then moves on to the next free number.
// The seventh and eighth digits stay 00, which RarityOfId maps to class 0.
std::int64_t FarmWorld::SunflowerFarmId(int sunflowerId) const {
    // Sunflower farms carry a plant id of their own, of the common rarity class.
    std::int64_t id = 8800000000000000 + std::int64_t(sunflowerId % 1000) * 100;
    while (std::any_of(player_.farms.begin(), player_.farms.end(),
                       [&](const Farm& farm) { return farm.plantId == id; })) {
        ++id;
    }
    return id;
}

// Puts a seedling into `farm`, which is changed only after all checks have passed. The land's
// counts must be current, and the caller has to run SyncFarmUse afterwards, because the plant's
// status and the counts are not updated here. If both ids are given, the sunflower is used.
// `plantType` becomes 2 for a mother tree, else 1.
int FarmWorld::Sow(const Land& land, const Seedling& seedling, Farm& farm, int& plantType) {
    plantType = 1;
    Sunflower* sunflower = nullptr;
    Plant* plant = nullptr;
    if (seedling.sunflowerId) {
        for (auto& owned : player_.sunflowers)
            if (owned.sunflowerId == *seedling.sunflowerId) sunflower = &owned;
        if (sunflower == nullptr || sunflower->usages <= 0) return status::kSunflowerNotFound;
    } else if (seedling.plantId) {
        for (auto& owned : player_.plants)
            if (owned.plantId == *seedling.plantId) plant = &owned;
        if (plant == nullptr) return status::kPlantNotFound;
        if (plant->status != 0) return status::kPlantInUse;
        if (plant->type != 1) plantType = 2;
    } else {
        return status::kBadRequest;
    }
    const bool motherTree = plantType == 2;
    const int held = motherTree ? land.totalFarming.motherTree : land.totalFarming.plant;
    const int room = motherTree ? land.capacity.motherTree : land.capacity.plant;
    // Room is checked per kind: on a land of {5, 1} with five plants, a sixth plant is refused
    // while a mother tree still fits.
    if (held >= room) return status::kLandFull;

    if (sunflower != nullptr) {
        --sunflower->usages;
        farm.sunflowerId = sunflower->sunflowerId;
        farm.plantId = SunflowerFarmId(sunflower->sunflowerId);
    } else {
        farm.plantId = plant->plantId;
    }
    // With a pot in place growth starts now; otherwise the farm waits until ApplyTool adds one.
    // The ids must be set before this point, as RateOf finds the rate through them.
    if (HasPot(farm)) {
        const auto rate = RateOf(player_, farm);
        farm.stage = kStageFarming;
        farm.startTime = now_;
        farm.harvestTime = now_ + std::chrono::hours(rate ? std::max(rate->hours, 0) : 0);
    }
    return status::kOk;
}

// The farm is built apart and appended only when Sow succeeds, so a refusal leaves no empty slot
// behind. `farmId` must be new among the player's farms, because Find returns the first match.
int FarmWorld::CreateFarm(std::int64_t landId, const Seedling& seedling, std::string farmId,
                          int& plantType) {
    const Land* land = FindLand(landId);
    if (land == nullptr || land->status == 1) return status::kLandNotFound;
    const auto groups = FreeSlots();
    if (std::none_of(groups.begin(), groups.end(),
                     [&](const SlotGroup& group) { return group.land == land; })) {
        return status::kLandFull;
    }
    Farm farm;
    farm.id = std::move(farmId);
    farm.landId = landId;
    const int code = Sow(*land, seedling, farm, plantType);
    if (code != status::kOk) return code;
    player_.farms.push_back(std::move(farm));
    SyncFarmUse(player_);
    return status::kOk;
}

int FarmWorld::AddPlant(std::int64_t landId, std::string_view farmId, const Seedling& seedling) {
    Farm* farm = Find(farmId);
    if (farm == nullptr || farm->landId != landId) return status::kFarmNotFound;
    // An existing slot already counts towards the land's farms, so only its own occupancy is
    // tested and FreeSlots is not asked.
    if (farm->plantId) return status::kLandFull;
    const Land* land = FindLand(landId);
    if (land == nullptr || land->status == 1) return status::kLandNotFound;
    int plantType = 1;
    const int code = Sow(*land, seedling, *farm, plantType);
    if (code != status::kOk) return code;
    SyncFarmUse(player_);
    return status::kOk;
}

// Removes the slots themselves together with their tools and unharvested LE. The sync then frees
// the plants that stood there. Farm pointers taken earlier are no longer valid.
int FarmWorld::CleanLand(std::int64_t landId) {
    if (FindLand(landId) == nullptr) return status::kLandNotFound;
    std::erase_if(player_.farms, [&](const Farm& farm) { return farm.landId == landId; });
    SyncFarmUse(player_);
    return status::kOk;
}

int FarmWorld::ClaimDefaultLand() {
    if (HasDefaultLand()) return status::kDefaultLandClaimed;
    Land land;
    land.landId = 0;
    land.isDefaultLand = true;
    // Room for five plants and no mother tree.
    land.capacity = {5, 0};
    // Inserting at the front makes it the first land in the list and moves the others, so Land
    // pointers and slot groups taken earlier become invalid.
    player_.lands.insert(player_.lands.begin(), land);
    return status::kOk;
}

}  // namespace services
