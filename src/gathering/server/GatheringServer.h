#pragma once
// The adventure's server inside the app: it answers the mini-games, the travel bag, the
// inventory, tool upgrades and the LE market with JSON texts in the backend's envelope ("status"
// 0 on success). One per process, on its own object "GatheringServer" that survives scene loads;
// it keeps the catch counters and the market listings itself and the travel bag and inventory in
// the player model. Main thread only.
//
// Two kinds of operation:
//   routine  returns a routine for the caller to run on its own component (StartRoutine): the
//            answer comes after its wait, and not at all once the caller's component is gone.
//   task     starts itself: the effect happens at the end of the frame whatever the caller does;
//            the callback is dropped when the `caller` given is gone by then.
// The error callbacks are never called. Operations that need the row of the node being played
// answer {"status": 1, "message": "No active node"} when there is none.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/player/GatheringItemInventory.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "farm/market/MaterialSellItemData.h"
#include "gathering/inventory/GatheringReward.h"
#include "gathering/server/MiningItemType.h"

namespace Dravik::Tessel {

class GoldControl;
struct SheetConfigData;

class GatheringServer : public engine::Component {
public:
    using Callback = std::function<void(const std::string& text)>;

    static constexpr std::int32_t MaxTravelBagSlot = 20;
    static constexpr int kMarketListings = 5000;
    static constexpr int kMarketPage = 50;
    static constexpr int kUpgradeFee = 100;
    static constexpr const char* kObjectName = "GatheringServer";
    static constexpr const char* kNoActiveNode = R"({"status": 1, "message": "No active node"})";
    static constexpr const char* kNotEnoughStamina =
        R"({"status": 1, "message": "Not Enough Stamina"})";
    // An upgrade past the last level of the progression table.
    static constexpr const char* kMaxLevel = R"({"status": 1, "message": "Max Level"})";

    // The one server; made (and kept across scene loads) by the first call.
    static GatheringServer& Instance();

    std::vector<RewardData> randomReward;
    std::int32_t checkPointIndex = -1;
    std::int32_t treeCount = 0;
    std::int32_t bigTreeCount = 0;
    std::int32_t diamondCount = 0;
    std::int32_t miningChestCount = 0;
    std::optional<std::vector<MaterialSellItemData>> marketDatas;

    GatheringServer();

    // Routines, one frame: a felled tree (isRoot false), a cleared stump (isRoot true) or a big
    // tree; a mined item by its kind. {"status": 0, "reward": {"reward": [...]}}.
    engine::Routine PostChoppingTheTree(bool isRoot, bool isBigTree, Callback callbackSuccess,
                                        Callback callbackError);
    engine::Routine PostMiningGold(engine::Ref<GoldControl> gold, Callback callbackSuccess,
                                   Callback callbackError);
    // Routine, a random 0.5 to 3 s of game time: {"status": 0, "user_info": {...}} with stamina
    // less the fee and the tool's level one up; `level` is not read.
    engine::Routine PostUpgradeGatheringToolRequest(int type, int level, Callback callbackSuccess,
                                                    Callback callbackError);
    // Routines, one frame: {"status": 0, "data": <inventory or bag>}, made on first use.
    engine::Routine Get_Inventory(Callback callbackSuccess, Callback callbackError);
    engine::Routine TravelBagInfo(Callback callbackSuccess, Callback callbackError);

    // Tasks, end of the frame: one wood, rock or fish into the bag; `id` is not read.
    void ClaimWood(int id, Callback callbackSuccess, Callback callbackError,
                   const engine::Object* caller = nullptr);
    void ClaimGold(int id, Callback callbackSuccess, Callback callbackError,
                   const engine::Object* caller = nullptr);
    void ClaimFish(int id, Callback callbackSuccess, Callback callbackError,
                   const engine::Object* caller = nullptr);
    // Task, end of the frame: removes a slot and answers the bag; a bad index gives no answer.
    void TravelBag_RemoveItem(int index, Callback callbackSuccess, Callback callbackError,
                              const engine::Object* caller = nullptr);

    // Stores a catch at once: {"status": S, "message": M , "data": <bag>}, S 1 with
    // "Travel Bag Full" when what is left finds no slot.
    void CollectItem(GatheringItemInventory itemType, int amount, const Callback& callbackSuccess);

    // The 5,000 market listings, made once.
    void RandomData();
    // A page of at most 50 listings, filtered by the given sets (none: no filter).
    std::vector<MaterialSellItemData> MarketLE(
        int page, const std::optional<std::set<MaterialType>>& types = std::nullopt,
        const std::optional<std::set<Rarity>>& rarity = std::nullopt);

    std::string typeName() const override { return "GatheringServer"; }

protected:
    void OnDestroy() override;

private:
    struct NodeRow;
    static std::optional<NodeRow> CurrentNode();
    void ResetCountersForLayer(int layer, bool chopping);
    std::vector<RewardData> CatchRewards(const std::string& cell, std::string_view cellName,
                                         int index);
    std::string ChoppingReply(bool isRoot, bool isBigTree);
    std::string MiningReply(MiningItemType type);
    std::string UpgradeReply(int type);
    void Claim(const char* logLine, GatheringItemInventory item, Callback callbackSuccess,
               const engine::Object* caller);
    engine::Routine AtEndOfFrame(std::function<std::optional<std::string>()> effect,
                                 Callback callbackSuccess, engine::RefBase caller, bool hasCaller);

    inline static engine::Ref<GatheringServer> _Instance;
};

}  // namespace Dravik::Tessel
