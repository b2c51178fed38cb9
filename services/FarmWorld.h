#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Records.h"

namespace services {

inline constexpr const char* kStageNew = "new";
inline constexpr const char* kStageFarming = "farming";
inline constexpr const char* kStagePaused = "paused";
inline constexpr const char* kStageCancelled = "cancelled";

// What "farming-stats" answers.
struct FarmingStats {
    int totalHarvestable = 0;  // LE waiting on all the player's farms
    int qbxToFarm = 0;
    int qbxMyFarmed = 0;
    int seedsMyFarmed = 0;
    int leWallet = 0;
    int usagesSunflower = 0;  // uses left of all the player's sunflowers
};

// Which farms "v2/farms/" lists. Each rule applies only when given; any rule leaves out the slots
// that hold no plant.
struct FarmFilter {
    std::optional<std::string> plantId;  // the id's decimal digits, exactly
    std::vector<std::string> elements;   // element words; a farm matches any of them
    std::vector<int> rarities;           // rarity classes 0..3; a farm matches any of them

    bool IsEmpty() const { return !plantId && elements.empty() && rarities.empty(); }
};

// The rarity class 0..3 from the 7th and 8th decimal digits of an id; an id of fewer than 8
// digits (or below 0) is 0.
int RarityOfId(std::int64_t id);

// LE per cycle and cycle length of what grows on a farm: the plant's farm config or the
// sunflower's rate; nothing for a slot that holds no plant.
std::optional<FarmRate> RateOf(const Player& player, const Farm& farm);

// Brings a farm up to `now`. A "farming" farm without crow earns its rate's LE at every
// "harvestTime" it reaches and starts the next cycle there; a crow holds the clock still. A
// "farming" or "paused" farm whose "cancelAt" has come is "cancelled" and earns nothing after it.
// Time running backwards undoes nothing.
void SettleFarm(Farm& farm, const FarmRate& rate, TimePoint now);

// Derives what follows from the farms: each land's "totalFarming" and status (2 while a farm
// stands on it, else 0, unless it is for sale) and each plant's status (2 while
// it grows on a farm, else 0 when it was 2).
void SyncFarmUse(Player& player);

// What goes into a slot: a plant or mother tree by its id, or a sunflower kind.
struct Seedling {
    std::optional<std::int64_t> plantId;
    std::optional<int> sunflowerId;
};

// The free slots of one land: places where no farm stands yet.
struct SlotGroup {
    const Land* land = nullptr;
    int totalAvailable = 0;
};

// One player's farms at one moment of the services' clock (taken to the whole second, so every
// date it writes ends in ".000Z"). Making it settles every farm up to that moment; its changes keep
// the wallet, the tools, the plants and the lands in step with the farms. The operations return a
// status of StatusCodes.h.
class FarmWorld {
public:
    FarmWorld(Player& player, TimePoint now);

    TimePoint now() const { return now_; }
    const Player& player() const { return player_; }

    Farm* Find(std::string_view farmId);
    // The farms the filter lets through, in the player's order.
    std::vector<const Farm*> List(const FarmFilter& filter) const;
    FarmingStats Stats() const;

    const Plant* PlantOf(const Farm& farm) const;
    const Sunflower* SunflowerOf(const Farm& farm) const;
    const Land* LandOf(const Farm& farm) const;

    // Moves a farm's waiting LE (or every farm's) into the wallet; `amount` is how much moved.
    int Harvest(std::string_view farmId, int& amount);
    int HarvestAll(int& amount);
    // Spends one use of the tool on the farm: a pot starts a new farm and lifts a cancellation,
    // water quenches a thirsty land, the crow tool chases the crow and lets the clock run again.
    int ApplyTool(std::string_view farmId, int toolId);
    // Takes the plant off the farm, which stays as an empty slot with its pots; its LE is lost.
    int Stop(std::string_view farmId);
    // The same for the dead plant of a cancelled farm.
    int RemovePlant(std::string_view farmId);

    // Farms that hold no plant, in the player's order.
    std::vector<const Farm*> EmptyFarms() const;
    // Each land (not for sale) with room for more farms, in the player's order.
    std::vector<SlotGroup> FreeSlots() const;
    const Land* FindLand(std::int64_t landId) const;
    bool HasDefaultLand() const;

    // Makes a new farm `farmId` on a free slot of the land with the seedling in it; `plantType`
    // is 1 for a plant or sunflower, 2 for a mother tree. A sunflower spends one of its uses.
    int CreateFarm(std::int64_t landId, const Seedling& seedling, std::string farmId,
                   int& plantType);
    // Puts the seedling into the land's farm that holds no plant; a farm with pots starts growing.
    int AddPlant(std::int64_t landId, std::string_view farmId, const Seedling& seedling);
    // Removes every farm of the land; what grew there is lost.
    int CleanLand(std::int64_t landId);
    // The free starter land at 0,0, once per player.
    int ClaimDefaultLand();

private:
    void Empty(Farm& farm);
    // Checks that the seedling can go onto the land and fills `farm` with it.
    int Sow(const Land& land, const Seedling& seedling, Farm& farm, int& plantType);
    std::int64_t SunflowerFarmId(int sunflowerId) const;

    Player& player_;
    TimePoint now_;
};

}  // namespace services
