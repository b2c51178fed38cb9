/*
 * Answers the gathering requests inside the program itself, with JSON text built from the player's
 * UserModel and the node being played. The Post and inventory routines wait a moment and then hand
 * their reply to the success callback; claims and bag removals go through AtEndOfFrame, which also
 * checks that the caller still exists. Chopping and mining share checkPointIndex, and their
 * counters decide which reward or key comes next within a layer. The market listings are made
 * once, on first use, and filtered and paged by MarketLE.
 */
#include "gathering/server/GatheringServer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/player/UserModel.h"
#include "core/player/UserModelJSON.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/inventory/GatheringRewardArray.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/trip/GatheringManager.h"
#include "minigames/mining/GoldControl.h"

namespace Dravik::Tessel {

namespace {

// The ordered JSON type keeps the fields in the order they were written; dump without an indent
// gives a single line.
template <class Record>
std::string Compact(const Record& record) {
    return nlohmann::ordered_json(record).dump();
}

// The text around the record is written by hand, so the record must itself be valid JSON.
std::string RewardReply(const std::vector<RewardData>& rewards) {
    return R"({"status": 0, "reward": )" + Compact(GatheringReward{rewards}) + "}";
}

std::string DataReply(const UserInventory& inventory) {
    return R"({"status": 0, "data": )" + Compact(inventory) + "}";
}

// Creates an empty inventory on first use and returns a reference into the slot, so changes go
// straight to the player's data. maxSlot has no effect on an inventory that already exists.
UserInventory& MadeInventory(std::optional<UserInventory>& slot, std::int32_t maxSlot) {
    if (!slot) slot = UserInventory{maxSlot, {}};
    return *slot;
}

// Freed, or on its way out at the end of this frame.
bool Gone(const engine::RefBase& caller) {
    const engine::Object* object = caller.object();
    if (!object || object->isDestroying()) return true;
    // A component can still look alive while the object that carries it is on its way out, so its
    // object is asked as well.
    const auto* component = dynamic_cast<const engine::Component*>(object);
    return component && component->gameObject().isDestroying();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

struct GatheringServer::NodeRow {
    std::shared_ptr<SheetConfigData> row;
    int layer = 0;
    int keyIndex = 0;
};

// The server is created on first use and kept across scene loads. Once it is destroyed the
// reference is empty, and the next call makes a new one.
GatheringServer& GatheringServer::Instance() {
    if (GatheringServer* server = _Instance.get()) return *server;
    auto& object = engine::GameObject::Create(kObjectName);
    auto& server = object.AddComponent<GatheringServer>();
    engine::Engine::Current().scenes().DontDestroyOnLoad(object);
    _Instance = &server;
    return server;
}

// The pool for cells marked random; CatchRewards picks one entry from it. Each entry fills a
// single field, so one pick grants one kind of reward.
GatheringServer::GatheringServer() {
    randomReward.resize(5);
    randomReward[0].QBX = 1000;
    randomReward[1].saplings = 2;
    randomReward[2].sunflower = 1;
    randomReward[3].LE = 10000;
    randomReward[4].seed = 1;
}

void GatheringServer::OnDestroy() {
    if (_Instance.get() == this) _Instance = nullptr;
}

// Collects what the chopping and mining replies need to know about the node being played. Empty
// when there is no manager or no row, and the callers then answer kNoActiveNode.
std::optional<GatheringServer::NodeRow> GatheringServer::CurrentNode() {
    auto* controller = GatheringManager::Instance.get();
    auto row = controller ? controller->getCurrentMapConfigData() : nullptr;
    if (!row) {
        engine::Log::Error("GatheringServer: no node is being played");
        return std::nullopt;
    }
    // A bad key cell means no key.
    return NodeRow{row, controller->getCurrentCheckpointIndex(),
                   ConfigCells::Int(row->key_index, "key_index", 0)};
}

// Counters run per layer. The first hit in a new layer clears the pair for the game being played
// and leaves the other pair alone; later hits in that layer keep counting.
void GatheringServer::ResetCountersForLayer(int layer, bool chopping) {
    if (layer == checkPointIndex) return;
    engine::Log::Info("SERVER: reset treecount");
    checkPointIndex = layer;
    if (chopping) {
        treeCount = bigTreeCount = 0;
    } else {
        diamondCount = miningChestCount = 0;
    }
}

// A random cell ignores the index. Otherwise the index picks the entry, and one past the end gives
// no reward: with two entries, indexes 0 and 1 pay and 2 gives an empty list.
std::vector<RewardData> GatheringServer::CatchRewards(const std::string& cell,
                                                      std::string_view cellName, int index) {
    const auto array = GatheringRewardArray::FromCell(cell, cellName);
    if (array.isRandom) {
        const auto pick = engine::Random::Shared().Below(randomReward.size());
        return {randomReward[static_cast<std::size_t>(pick)]};
    }
    if (index >= 0 && static_cast<std::size_t>(index) < array.data.size())
        return array.data[static_cast<std::size_t>(index)].reward;
    return {};
}

// Each hit pays wood. A big tree adds the next entry of its reward cell; an ordinary tree counts
// towards the key, a root does not.
std::string GatheringServer::ChoppingReply(bool isRoot, bool isBigTree) {
    auto node = CurrentNode();
    if (!node) return kNoActiveNode;
    ResetCountersForLayer(node->layer, true);
    std::vector<RewardData> rewards(1);
    rewards[0].wood = engine::Random::Shared().Range(1, 5);
    if (isBigTree) {
        // The count before the increment is the index, so the layer's first big tree takes entry
        // 0.
        const int k = bigTreeCount++;
        auto extra = CatchRewards(node->row->big_tree_reward, "big_tree_reward", k);
        rewards.insert(rewards.end(), extra.begin(), extra.end());
    } else {
        engine::Log::Info(std::string("PostChoppingTheTree:") + TrueFalse(isRoot) + ":" +
                          TrueFalse(isBigTree) + ":" + std::to_string(node->keyIndex) + ":" +
                          std::to_string(treeCount));
        if (!isRoot) {
            ++treeCount;
            // Equality gives the key just once: with a key_index of 3, the third tree brings it
            // and the fourth does not. Zero or less means the node has no key.
            if (node->keyIndex > 0 && node->keyIndex == treeCount) rewards.push_back({.key = 1});
        }
    }
    engine::Log::Info("SERVER: treecount: " + std::to_string(treeCount) +
                      "  bigTree: " + std::to_string(bigTreeCount));
    return RewardReply(rewards);
}

// Metal takes the next entry of the chest cell and a diamond counts towards the key, by the same
// rules as in ChoppingReply. Any other kind, stone included, gets a successful reply with an empty
// reward list.
std::string GatheringServer::MiningReply(MiningItemType type) {
    auto node = CurrentNode();
    if (!node) return kNoActiveNode;
    ResetCountersForLayer(node->layer, false);
    std::vector<RewardData> rewards;
    if (type == MiningItemType::Metal) {
        const int k = miningChestCount++;
        engine::Log::Info("miningChestCount: " + std::to_string(miningChestCount) + " --- " +
                          node->row->chest_reward);
        rewards = CatchRewards(node->row->chest_reward, "chest_reward", k);
    } else if (type == MiningItemType::Diamond) {
        ++diamondCount;
        if (node->keyIndex > 0 && node->keyIndex == diamondCount) rewards.push_back({.key = 1});
    }
    return RewardReply(rewards);
}

// Refuses a tool at its last level first, then a player who cannot pay the fee. The reply
// describes the player after the upgrade, but UserModel is not changed here. Type 0 raises
// chopping, 1 mining and 2 fishing: type 1 at mining level 3 reports 4 and leaves the other levels
// as they are.
std::string GatheringServer::UpgradeReply(int type) {
    auto& user = UserModel::Instance();
    std::int32_t level = 0;
    std::int32_t exp = 0;
    const auto tool = static_cast<MiniGameType>(type);
    // When PlayerTool finds no level for the type, the last-level check is skipped.
    if (GatheringProgressionConfig::PlayerTool(tool, level, exp) &&
        level >= GatheringProgressionConfig::Default()->LastLevel(tool))
        return kMaxLevel;
    const int stamina = user.UserStamina();
    if (stamina < kUpgradeFee) return kNotEnoughStamina;
    UserModelJSON info;
    info.UserLE = stamina - kUpgradeFee;
    info.UserGold = user.UserGold();
    info.UserWood = user.UserWood();
    info.ChoppingExp = static_cast<int>(user.ChoppingExp);
    info.MiningExp = static_cast<int>(user.MiningExp);
    info.FishingExp = static_cast<int>(user.FishingExp);
    info.ChoppingLevel = user.ChoppingLevel() + (type == 0 ? 1 : 0);
    info.MiningLevel = user.MiningLevel() + (type == 1 ? 1 : 0);
    info.FishingLevel = user.FishingLevel() + (type == 2 ? 1 : 0);
    return R"({"status": 0, "user_info": )" + Compact(info) + "}";
}

engine::Routine GatheringServer::PostChoppingTheTree(bool isRoot, bool isBigTree,
                                                     Callback callbackSuccess, Callback) {
    // The server may be destroyed while the routine waits. The reference shows that afterwards,
    // before any member is used.
    engine::Ref<GatheringServer> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    const std::string reply = self->ChoppingReply(isRoot, isBigTree);
    if (callbackSuccess) callbackSuccess(reply);
}

engine::Routine GatheringServer::PostMiningGold(engine::Ref<GoldControl> gold,
                                                Callback callbackSuccess, Callback) {
    engine::Ref<GatheringServer> self(this);
    // The kind as it is asked for: the item may be gone by the answer.
    const MiningItemType type = gold ? gold->type : MiningItemType::Stone;
    if (!gold) engine::Log::Error("PostMiningGold: the mined item is gone; it counts as stone");
    co_await engine::NextFrame();
    if (!self) co_return;
    const std::string reply = self->MiningReply(type);
    if (callbackSuccess) callbackSuccess(reply);
}

engine::Routine GatheringServer::PostUpgradeGatheringToolRequest(int type, int,
                                                                 Callback callbackSuccess,
                                                                 Callback) {
    engine::Ref<GatheringServer> self(this);
    // A random wait of about half a second to three seconds. Level and stamina are read after it,
    // so the reply reflects the player's state at that moment.
    co_await engine::WaitSeconds(engine::Random::Shared().Range(0.5f, 3.f));
    if (!self) co_return;
    const std::string reply = self->UpgradeReply(type);
    if (callbackSuccess) callbackSuccess(reply);
}

engine::Routine GatheringServer::Get_Inventory(Callback callbackSuccess, Callback) {
    co_await engine::NextFrame();
    // Made on the first request, so a new player gets an empty inventory in the reply instead of
    // none.
    const auto& inventory =
        MadeInventory(UserModel::Instance().userInventory, UserInventory::kInventorySlots);
    if (callbackSuccess) callbackSuccess(DataReply(inventory));
}

engine::Routine GatheringServer::TravelBagInfo(Callback callbackSuccess, Callback) {
    co_await engine::NextFrame();
    const auto& bag = MadeInventory(UserModel::Instance().userTravelBag, MaxTravelBagSlot);
    if (callbackSuccess) callbackSuccess(DataReply(bag));
}

// The effect runs whether or not the caller is still there; a caller that has gone only loses the
// callback. hasCaller is passed separately because a dead reference looks the same as one that was
// never given. An effect without a reply ends the routine silently.
engine::Routine GatheringServer::AtEndOfFrame(std::function<std::optional<std::string>()> effect,
                                              Callback callbackSuccess, engine::RefBase caller,
                                              bool hasCaller) {
    co_await engine::EndOfFrame();
    auto reply = effect();
    if (!reply || !callbackSuccess) co_return;
    if (hasCaller && Gone(caller)) co_return;
    callbackSuccess(*reply);
}

// Puts one item into the travel bag at the end of the frame. logLine is held as a bare pointer
// until then, so it must live that long, as a string literal does.
void GatheringServer::Claim(const char* logLine, GatheringItemInventory item,
                            Callback callbackSuccess, const engine::Object* caller) {
    auto effect = [this, logLine, item]() -> std::optional<std::string> {
        engine::Log::Info(logLine);
        std::string reply;
        // CollectItem calls back before it returns, so the local reply is filled by the next line.
        CollectItem(item, 1, [&reply](const std::string& text) { reply = text; });
        return reply;
    };
    StartRoutine(AtEndOfFrame(std::move(effect), std::move(callbackSuccess),
                              engine::RefBase(caller), caller != nullptr));
}

// The three claims differ only in log line and item, and the number passed in is not used: each
// adds a single item.
void GatheringServer::ClaimWood(int, Callback callbackSuccess, Callback,
                                const engine::Object* caller) {
    Claim("Server: claim wood", GatheringItemInventory::CommonRoot, std::move(callbackSuccess),
          caller);
}

void GatheringServer::ClaimGold(int, Callback callbackSuccess, Callback,
                                const engine::Object* caller) {
    Claim("Server: claim gold", GatheringItemInventory::CommonRock, std::move(callbackSuccess),
          caller);
}

void GatheringServer::ClaimFish(int, Callback callbackSuccess, Callback,
                                const engine::Object* caller) {
    Claim("Server: ClaimFish", GatheringItemInventory::SmallCarp, std::move(callbackSuccess),
          caller);
}

void GatheringServer::TravelBag_RemoveItem(int index, Callback callbackSuccess, Callback,
                                           const engine::Object* caller) {
    // The index is checked when the removal runs, not when it is asked for. After an earlier
    // removal in the same frame the later items have moved down: in a bag of three, removing 0 and
    // then 2 leaves the second index out of range, and no callback comes.
    auto effect = [index]() -> std::optional<std::string> {
        auto& bag = UserModel::Instance().userTravelBag;
        if (!bag || index < 0 || static_cast<std::size_t>(index) >= bag->items.size())
            return std::nullopt;
        bag->items.erase(bag->items.begin() + index);
        return DataReply(*bag);
    };
    StartRoutine(AtEndOfFrame(std::move(effect), std::move(callbackSuccess),
                              engine::RefBase(caller), caller != nullptr));
}

// Fills slots of the same kind up to 2 first and opens a new slot for what is left. Adding one to
// a slot holding 1 makes it 2 with nothing left over, which works even when the bag has no free
// slot; only a new slot is checked against MaxSlot.
void GatheringServer::CollectItem(GatheringItemInventory itemType, int amount,
                                  const Callback& callbackSuccess) {
    auto& bag = MadeInventory(UserModel::Instance().userTravelBag, MaxTravelBagSlot);
    // Wider than the slot counts, so that adding the two cannot overflow.
    std::int64_t left = amount;
    for (auto& slot : bag.items) {
        if (left <= 0) break;
        if (slot.type != itemType || slot.count >= 2) continue;
        if (slot.count + left >= 2) {
            left = slot.count + left - 2;
            slot.count = 2;
        } else {
            slot.count = static_cast<std::int32_t>(slot.count + left);
            left = 0;
        }
    }
    int status = 0;
    // The message carries its own quotation marks, because it is pasted into the JSON as it
    // stands.
    std::string message = R"("")";
    if (left >= 1) {
        // A full bag answers status 1, still with the bag's contents as data.
        if (static_cast<std::int64_t>(bag.items.size()) >= bag.MaxSlot) {
            status = 1;
            message = R"("Travel Bag Full")";
        } else {
            bag.items.push_back({0, static_cast<std::int32_t>(left), itemType});
        }
    }
    const std::string reply = R"({"status": )" + std::to_string(status) + R"(, "message": )" +
                              message + R"( , "data": )" + Compact(bag) + "}";
    if (callbackSuccess) callbackSuccess(reply);
}

void GatheringServer::RandomData() {
    // The list is made once, so the pages and filters of later calls see the same listings.
    if (marketDatas) return;
    const auto& kinds = EnumMembers<MaterialType>::kList;
    const auto& rarities = EnumMembers<Rarity>::kList;
    auto& random = engine::Random::Shared();
    marketDatas.emplace();
    marketDatas->reserve(kMarketListings);
    for (int i = 1; i <= kMarketListings; ++i) {
        MaterialSellItemData item;
        item.type = kinds[static_cast<std::size_t>(random.Below(kinds.size()))].value;
        item.rarity = rarities[static_cast<std::size_t>(random.Below(rarities.size()))].value;
        // Amounts run 1, 2, 3 and so on up to kMarketListings, in list order.
        item.amount = i;
        item.seller = "(0x1d...123)";
        item.priceUnit = random.Range(10, 100);
        marketDatas->push_back(std::move(item));
    }
}

// Filters first and pages afterwards, so a page counts matching listings only. A filter that is
// not given lets everything through, while an empty set matches nothing. A page past the last
// match returns an empty list.
std::vector<MaterialSellItemData> GatheringServer::MarketLE(
    int page, const std::optional<std::set<MaterialType>>& types,
    const std::optional<std::set<Rarity>>& rarity) {
    RandomData();
    if (types && rarity) engine::Log::Info("filter with both");
    // The product is taken in 64 bits so that a large page number cannot overflow, and a negative
    // page counts as page 0. With a kMarketPage of 10, page 2 skips the first 20 matches.
    const std::int64_t skip =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(page) * kMarketPage);
    std::vector<MaterialSellItemData> listed;
    std::int64_t seen = 0;
    for (const auto& item : *marketDatas) {
        if (types && !types->contains(item.type)) continue;
        if (rarity && !rarity->contains(item.rarity)) continue;
        if (seen++ < skip) continue;
        listed.push_back(item);
        if (static_cast<int>(listed.size()) == kMarketPage) break;
    }
    return listed;
}

}  // namespace Dravik::Tessel
