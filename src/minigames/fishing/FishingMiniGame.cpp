/*
 * Runs one fishing round from config to rewards. A cast goes through DropFishingRod, which charges
 * the player and spawns a rod; the rod answers through PullFishingRod, and a hit opens the pull
 * popup, whose verdict comes back to CompleteFishing. There a win raises numberFish, and that
 * number picks the key and the chests. The flags isDropFishingRod and isPullFishingRod carry the
 * state between these calls, and the attempts left live in UserModel, whose posts bring the game
 * to OnGetKey at zero. Callbacks given to the spawner and the server are wrapped in WhileAlive,
 * since they can outlast the game.
 */
#include "minigames/fishing/FishingMiniGame.h"

#include <nlohmann/json.hpp>

#include "core/foundation/EventDispatcher.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/chest/TreasureChestReward.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishRewardCell.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/fishing/FishingTexts.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/WaterFishing.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

void FishingMiniGame::Awake() {
    engine::Wiring(*this)
        .Need("dataServer", dataServer)
        .Need("fishingRobBuider", fishingRobBuider)
        .Need("uiFishing", uiFishing)
        .Need("mapGenerator", mapGenerator);
    Instance = this;
    Publish(*this);
}

void FishingMiniGame::OnDestroy() {
    // Another game may have woken and taken Instance by now, so it is cleared only while it still
    // names this one.
    if (Instance.get() == this) Instance = nullptr;
}

void FishingMiniGame::OnEnable() {
    BaseMiniGame::OnEnable();
    EventDispatcher::Instance().RegisterListener(EventID::UserInfoChanged, *this,
                                                 &FishingMiniGame::OnUserInfoChanged);
}

void FishingMiniGame::OnDisable() {
    BaseMiniGame::OnDisable();
    EventDispatcher::Instance().RemoveListener(EventID::UserInfoChanged, *this,
                                               &FishingMiniGame::OnUserInfoChanged);
}

// Only the pointer is kept, so the generator must outlive the game. Call it before the scene start
// to cover the draws in LoadConfig; rods get it later, at each cast.
void FishingMiniGame::UseRandom(engine::Random& random) {
    random_ = &random;
    if (uiFishing && uiFishing->uiPopupPullFishingRod)
        uiFishing->uiPopupPullFishingRod->random = &random;
    if (auto* spawner = ItemsDropSpawner::Instance.get()) spawner->random = &random;
}

// The order matters: the config sets the attempts and the stamina price, and the map must exist
// before its water tiles can be looked up.
void FishingMiniGame::SceneStart() {
    // Every object has woken by now, the scene's spawner too.
    if (auto* spawner = ItemsDropSpawner::Instance.get())
        spawner->claimFish = engine::WhileAlive(*this, &FishingMiniGame::ClaimFish);
    LoadConfig();
    GenerateMap(dataServer ? dataServer->GetMap() : std::string());
    MakeWaterClickable();
    if (uiFishing && dataServer) uiFishing->Init(*dataServer);
    BaseSceneStart();
}

void FishingMiniGame::LoadConfig() {
    configData = Row("LoadConfig");
    numberFish = 0;
    if (configData) {
        engine::Log::Info("LoadConfig:" + configData->fish_mass);
        engine::Log::Info("LoadConfig:" + configData->fish_gravity);
        ConfigFishing::Load(*configData, *random_);
        ActionStamina =
            ConfigCells::Int(configData->action_stamina, "action_stamina", kDefaultActionStamina);
    } else {
        // Without a row: the pull's defaults and no fish, so the skip is free at once.
        ConfigFishing::Reset();
        ActionStamina = kDefaultActionStamina;
    }
    // The flag goes up before the count is written: with no fish the write's own post must already
    // pass the check in OnUserInfoChanged.
    attemptsSet_ = true;
    // One attempt for each fish in the row: four difficulties give four casts. ConfigFishing must
    // be loaded or reset first, or the count would come from the last game's list.
    UserModel::Instance().UserFishingCount(int(ConfigFishing::ListFishDifficult.size()));
}

void FishingMiniGame::MakeWaterClickable() {
    if (!mapGenerator) return;
    static constexpr TileEnum kWater[] = {TileEnum::Water_1, TileEnum::Water_2};
    for (const auto& tile : mapGenerator->GetTiles(kWater))
        if (tile) WaterFishing::AddTo(*tile);
}

// Turns the player's tool level into the pull box's height. A level outside the table is logged
// and clamped, so the game still gets valid data; without a table the data is zeroed and the box
// keeps the height it has.
void FishingMiniGame::ApplyProgressionData() {
    if (!config || config->fishing.empty()) {
        levelData = FishingLevelData{};
        engine::Log::Error("Error loading config");
        return;
    }
    const auto& levels = config->fishing;
    int level = UserModel::Instance().FishingLevel();
    if (level >= int(levels.size())) {
        engine::Log::Error("Level out of range");
        // With five levels the indexes run from 0 to 4, so level 7 uses entry 4.
        level = int(levels.size()) - 1;
    } else if (level < 0) {
        engine::Log::Error("Level out of range negative");
        level = 0;
    }
    levelData = levels[size_t(level)].levelData;
    const float length = config->FishingPushLengthDefault;
    // The percentage is added to the default: a length of 200 with 15 percent gives 200 + 200 * 15
    // / 100 = 230.
    if (uiFishing && uiFishing->uiPopupPullFishingRod)
        uiFishing->uiPopupPullFishingRod->SetPushHeight(length +
                                                        length * levelData.pushLengthPercent / 100);
}

void FishingMiniGame::Toast(const char* title, const char* text, bool success) {
    if (uiFishing && uiFishing->uiToastFishing)
        uiFishing->uiToastFishing->Show(
            title, text, success ? UINotice::TypeNotice::Success : UINotice::TypeNotice::Error);
}

// All refusals come before the first charge, so a refused cast costs nothing. Keep new checks
// above the line that stores the cell.
void FishingMiniGame::DropFishingRod(engine::Vec3 position, engine::Transform& cell) {
    if (isDropFishingRod) {
        Toast(FishingTexts::kInfoTitle, FishingTexts::kDropping, false);
        return;
    }
    auto& user = UserModel::Instance();
    if (user.UserFishingCount() <= 0) {
        Toast(FishingTexts::kInfoTitle, FishingTexts::kOutOfNumber, false);
        return;
    }
    // Refused like the other games' actions: the stamina is not allowed below zero.
    if (user.UserStamina() < ActionStamina) {
        if (GatheringManager* trip = Trip("DropFishingRod")) trip->ShowNotEnoughStamina();
        return;
    }
    fishingRodTran = cell;
    if (dataServer) dataServer->LightEnergy -= dataServer->PriceFishing;
    isDropFishingRod = true;
    user.UserStamina(user.UserStamina() - ActionStamina);
    // The last attempt's post makes the next skip free.
    user.UserFishingCount(user.UserFishingCount() - 1);
    FishingRod* rod =
        fishingRobBuider ? fishingRobBuider->Spawn(position.x, position.y, position.z) : nullptr;
    // Replaces the shared generator a rod is made with, so its waits and bites follow the game's
    // draws.
    if (rod) rod->random = random_;
}

// Ends the cast either way. On true the pull flag stays up until CompleteFishing clears it; on
// false the attempt is spent and the player may cast again.
void FishingMiniGame::PullFishingRod(bool isSuccess) {
    isDropFishingRod = false;
    isPullFishingRod = isSuccess;
    if (isSuccess && uiFishing && uiFishing->uiPopupPullFishingRod)
        uiFishing->uiPopupPullFishingRod->Show();
}

engine::Transform& FishingMiniGame::SpawnPlace() {
    return fishingRodTran ? *fishingRodTran : transform();
}

void FishingMiniGame::CompleteFishing(bool isSuccess) {
    isDropFishingRod = false;
    isPullFishingRod = false;
    if (!isSuccess) return;
    // Counted before the comparisons below, so the first fish is number 1. With key_index 3 the
    // third fish brings the key, and the fallback 0 matches no fish.
    ++numberFish;
    engine::Transform& place = SpawnPlace();
    auto* spawner = ItemsDropSpawner::Instance.get();
    if (!spawner) engine::Log::Error("CompleteFishing: no pick-up spawner");
    if (spawner && configData &&
        numberFish == ConfigCells::Int(configData->key_index, "key_index", 0)) {
        spawner->SpawnKey(
            place, engine::WhileAlive(*this, [](FishingMiniGame& game, engine::GameObject& key) {
                game.ClaimKey(&key);
            }));
    }
    if (spawner && configData) {
        // The same number selects the chests: two entries for fish 2 spawn two chests with the
        // second catch, and a fish without an entry spawns none.
        for (const auto& rewards : FishRewardCell::ChestsFor(configData->fish_reward, numberFish,
                                                             listRewardRandom, *random_))
            SpawnChest(*spawner, place, rewards);
    }
    if (spawner) spawner->SpawnFish(place);
    Toast(FishingTexts::kSuccessTitle, FishingTexts::kSuccess, true);
}

void FishingMiniGame::SpawnChest(ItemsDropSpawner& spawner, engine::Transform& place,
                                 const nlohmann::ordered_json& rewards) {
    // The rewards are captured by copy: the chest is opened long after the list in
    // CompleteFishing's loop has been freed.
    spawner.SpawnChest(place, engine::WhileAlive(*this, [rewards](FishingMiniGame& game,
                                                                  engine::GameObject& chest) {
                           game.OpenChest(chest, rewards);
                       }));
}

void FishingMiniGame::OpenChest(engine::GameObject& chest, const nlohmann::ordered_json& rewards) {
    // A second press before the chest has gone opens nothing.
    if (chest.isDestroying()) return;
    engine::Destroy(&chest);
    GatheringManager* trip = Trip("OpenChest");
    UIRewardPopup* popup = trip ? trip->rewardPopup.get() : nullptr;
    if (!popup) {
        engine::Log::Info("OpenChest: no reward popup");
        return;
    }
    // Granted on the claim, even after the game has gone.
    popup->Show(rewards, [entry = TreasureChestReward::FromRewards(rewards)] { entry.Grant(); });
}

// The pick-up is held by a Ref while the server works, because it may be destroyed before the
// reply arrives.
void FishingMiniGame::ClaimFish(engine::GameObject& fish) {
    GatheringServer::Instance().ClaimFish(
        -1,
        engine::WhileAlive(*this,
                           [item = engine::Ref<engine::GameObject>(fish)](
                               FishingMiniGame& game, const std::string& reply) {
                               game.CollectItem_Success(reply, item);
                           }),
        engine::WhileAlive(static_cast<BaseMiniGame&>(*this), &BaseMiniGame::CollectItem_Error));
}

// A null key is allowed and goes straight to OnGetKey. A key that is already being destroyed is
// ignored, so a double tap claims it once.
void FishingMiniGame::ClaimKey(engine::GameObject* key) {
    if (key && key->isDestroying()) return;
    if (key) engine::Destroy(key);
    OnGetKey();
}

// The payload is ignored and the count read from the model. Each post that finds no attempts left
// calls OnGetKey again, so that call has to bear repeats.
void FishingMiniGame::OnUserInfoChanged(const std::any&) {
    // Before the scene start the count is still the last game's.
    if (attemptsSet_ && UserModel::Instance().UserFishingCount() <= 0) OnGetKey();
}

}  // namespace Dravik::Tessel
