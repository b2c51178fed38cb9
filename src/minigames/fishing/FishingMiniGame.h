#pragma once
// The fishing game's root. The player taps a water cell, confirms, and a rod lands there; a tap
// during the rod's real bite opens the pull game, and a won pull lands a fish: the fish pick-up,
// the key with the row's `key_index`-th fish, and a chest for each `fish_reward` entry of that
// fish's number. Each cast costs the budget's price, the row's `action_stamina` and one of the
// checkpoint's attempts (as many as it has fish); with none left the next skip is free.
//
// Scene start: the row's fish tuning (and the attempts), the map, the water made clickable, the
// fishing screen, then the tool level (the pull box's height).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gathering/config/SheetConfigData.h"
#include "gathering/progression/FishingProgression.h"
#include "minigames/fishing/FishingDataServer.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/FishingRodBuilder.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/frame/BaseMiniGame.h"

namespace Dravik::Tessel {

class ItemsDropSpawner;

class FishingMiniGame : public BaseMiniGame, public FishingGameLink {
public:
    // Set by the scene: JSON arrays of reward entries for chests without rewards of their own.
    std::vector<std::string> listRewardRandom;
    FishingLevelData levelData;
    inline static engine::Ref<FishingMiniGame> Instance;
    // Set by the scene.
    engine::Ref<FishingDataServer> dataServer;
    engine::Ref<FishingRodBuilder> fishingRobBuider;
    engine::Ref<UIFishing> uiFishing;
    int numberFish = 0;
    bool isDropFishingRod = false;
    bool isPullFishingRod = false;
    std::shared_ptr<SheetConfigData> configData;
    // The water cell of the last cast, where pick-ups spawn.
    engine::Ref<engine::Transform> fishingRodTran;

    // The game's draws (difficulties, random chests); the rods, the pull popup and the pick-ups'
    // flights take it too.
    void UseRandom(engine::Random& random);
    engine::Random& random() const { return *random_; }

    void ApplyProgressionData() override;
    // Every placed Water_1 and Water_2 tile takes taps.
    void MakeWaterClickable();
    // The confirmed cast at a cell: refused while a cast is in the water, with no attempts left
    // or with too little stamina (nothing charged then).
    void DropFishingRod(engine::Vec3 position, engine::Transform& cell) override;
    void PullFishingRod(bool isSuccess) override;
    void CompleteFishing(bool isSuccess) override;
    // A tapped fish pick-up: one fish into the travel bag.
    void ClaimFish(engine::GameObject& fish);
    void ClaimKey(engine::GameObject* key);

    bool CheckDroppingFishingRod() const override { return isDropFishingRod; }
    bool CheckPullingFishingRod() const override { return isPullFishingRod; }
    FishingDataServer* GetDataServer() const override { return dataServer.get(); }
    UIFishing* GetUIFishing() const override { return uiFishing.get(); }

    std::string typeName() const override { return "FishingMiniGame"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SceneStart() override;

private:
    void LoadConfig();
    void OnUserInfoChanged(const std::any& value);
    void Toast(const char* title, const char* text, bool success);
    // Where a landed fish's pick-ups spawn: the cast's cell, or the game's root without one.
    engine::Transform& SpawnPlace();
    void SpawnChest(ItemsDropSpawner& spawner, engine::Transform& place,
                    const nlohmann::ordered_json& rewards);
    void OpenChest(engine::GameObject& chest, const nlohmann::ordered_json& rewards);

    engine::Random* random_ = &engine::Random::Shared();
    bool attemptsSet_ = false;
};

}  // namespace Dravik::Tessel
