/*
 * Runs the chest game from map to reward. SceneStart fetches the map text, and GenerateMap lays
 * out the base map and then the chests on it. A chest's onOpen leads to OpenChest, which reads the
 * checkpoint row's reward cell and shows each entry in the trip's popup; the claim there calls
 * GrantRewards.
 */
#include "minigames/chest/TreasureChestMiniGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIRewardPopup.h"
#include "minigames/chest/TreasureChestPlacement.h"
#include "minigames/chest/TreasureChestReward.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

void TreasureChestMiniGame::Awake() {
    engine::Wiring(*this)
        .Need("dataServer", dataServer)
        .Need("treasureChestPrefab", treasureChestPrefab)
        .Need("mapGenerator", mapGenerator);
    Instance = this;
}

void TreasureChestMiniGame::OnDestroy() {
    // Cleared only while it still points here, so an old game destroyed after a new one has awoken
    // does not wipe the new one's entry.
    if (Instance.get() == this) Instance = nullptr;
}

void TreasureChestMiniGame::SceneStart() {
    // The map and its chests are made before BaseSceneStart runs; without a data server the map
    // text is simply empty.
    GenerateMap(dataServer ? dataServer->GetMap() : std::string());
    BaseSceneStart();
}

void TreasureChestMiniGame::GenerateMap(const std::string& mapData) {
    BaseMiniGame::GenerateMap(mapData);
    // FreeCells reads the generator's world data, so the base call above has to come first.
    if (mapGenerator) {
        SpawnTreasureChest(
            TreasureChestPlacement::FreeCells(mapGenerator->getWorldData()),
            RowInt(&SheetConfigData::treasurechest_number, "treasurechest_number", 0));
    }
    StartCameraWait();
}

std::vector<TreasureChestTile*> TreasureChestMiniGame::SpawnTreasureChest(
    std::vector<engine::Vec2Int> freeCells, int amount) {
    if (!mapGenerator || !treasureChestPrefab) return {};
    auto chests = TreasureChestPlacement::Place(*mapGenerator, *treasureChestPrefab,
                                                std::move(freeCells), amount, random);
    // The chests are made at run time, so their open events are bound here and not by the scene.
    for (TreasureChestTile* chest : chests)
        chest->onOpen.AddListener(*this, &TreasureChestMiniGame::OpenChest);
    return chests;
}

void TreasureChestMiniGame::OpenChest(TreasureChestTile& chest) {
    // The chest goes at the frame's end: its own release handler is still running.
    engine::Destroy(&chest.gameObject());
    // The chest is used up whatever follows: a missing row, an empty reward list or an absent
    // popup ends the opening with nothing granted.
    const auto row = Row("OpenChest");
    if (!row) return;
    const auto entries = TreasureChestReward::Read(row->treasurechest_reward);
    if (entries.empty()) return;
    GatheringManager* trip = GatheringManager::Instance.get();
    UIRewardPopup* popup = trip ? trip->rewardPopup.get() : nullptr;
    if (!popup) {
        engine::Log::Info("OpenChest: no reward popup");
        return;
    }
    // The popup queues each entry's action, so every entry shown is granted on the claim.
    for (const TreasureChestReward& entry : entries) {
        // The entry is captured by copy because the local list is gone by the time of the claim.
        // Two entries in the cell make two Show calls, each with its own grant.
        popup->Show(entry.rewards, [game = engine::Ref<TreasureChestMiniGame>(this), entry] {
            GrantRewards(game, entry);
        });
    }
}

void TreasureChestMiniGame::GrantRewards(engine::Ref<TreasureChestMiniGame>,
                                         const TreasureChestReward& entry) {
    // The key's free skip is the trip's, whether the game is still there or not.
    entry.Grant();
}

void TreasureChestMiniGame::ClaimKey(engine::GameObject* key) {
    // The key object is optional: with null, OnGetKey still runs.
    if (key) engine::Destroy(key);
    OnGetKey();
}

}  // namespace Dravik::Tessel
