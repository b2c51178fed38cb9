#pragma once
// The chest game's root: chests stand on free grass cells of the map, and opening one shows the
// rewards the checkpoint row lists for chests in the trip's reward popup. They are granted when
// the popup's claim closes it: a "key" of 1 makes the next skip free, an "le" above 0 adds to
// the player's LE. Nothing goes to the local gathering server.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/VectorInt.h"
#include "engine/scene/Ref.h"
#include "minigames/chest/TreasureChestDataServer.h"
#include "minigames/chest/TreasureChestReward.h"
#include "minigames/chest/TreasureChestTile.h"
#include "minigames/frame/BaseMiniGame.h"

namespace Dravik::Tessel {

class TreasureChestMiniGame : public BaseMiniGame {
public:
    inline static engine::Ref<TreasureChestMiniGame> Instance;

    // Set by the scene.
    engine::Ref<TreasureChestDataServer> dataServer;
    engine::Ref<TreasureChestTile> treasureChestPrefab;
    // Draws the chests' cells.
    engine::Random random;

    // The base map, then the row's chests on its free cells, then the camera wait once more.
    void GenerateMap(const std::string& mapData) override;
    // Places `amount` chests on cells drawn from `freeCells`, each opening through OpenChest.
    std::vector<TreasureChestTile*> SpawnTreasureChest(std::vector<engine::Vec2Int> freeCells,
                                                       int amount);
    void OpenChest(TreasureChestTile& chest);
    void ClaimKey(engine::GameObject* key);
    void ApplyProgressionData() override {}

    // What a chest's rewards do on the claim; the game may be gone by then.
    static void GrantRewards(engine::Ref<TreasureChestMiniGame> game,
                             const TreasureChestReward& entry);

    std::string typeName() const override { return "TreasureChestMiniGame"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void SceneStart() override;
};

}  // namespace Dravik::Tessel
