#pragma once
// The chopping game's root: trees stand on an isometric map, each hit costs stamina and takes
// health off a tree, a felled tree leaves a stump that is chopped away in turn. Every felled
// tree and cleared stump is reported to the local gathering server, whose reward drops a wood
// pick-up (tapped into the travel bag) and, when it holds more, a chest that shows the whole
// reward and may hold the key that frees the next skip. Light-energy pick-ups that the trees'
// hit animation spawns give one stamina back each when tapped. The tool level is not applied:
// every game chops with the plain tool.
//
// The trees reach the game through the callbacks it sets when it places them (bound to its own
// lifetime); replies for a tree that has gone are dropped.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiEvent.h"
#include "minigames/chopping/ChoppingReward.h"
#include "minigames/chopping/ChoppingRowValues.h"
#include "minigames/chopping/ChoppingWeapon.h"
#include "minigames/chopping/GatheringDataServer.h"
#include "minigames/chopping/TreeTile.h"
#include "minigames/frame/BaseMiniGame.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Dravik::Tessel {

class GatheringMiniGame : public BaseMiniGame {
public:
    static constexpr const char* kHammerState = "ChopTheTree";
    // The trees' own hit animation, whose event spawns a light-energy pick-up.
    static constexpr const char* kTreeHitState = "Hit";
    static constexpr float kHammerShownSeconds = 0.3f;
    static constexpr float kStartFadeSeconds = 0.1f;
    static constexpr const char* kBigStumpRefused =
        "Upgrade Gathring tool to chopping the big tree";

    ChoppingWeapon weapon;
    inline static engine::Ref<GatheringMiniGame> Instance;
    // Declared for listeners; the game never raises it.
    engine::ui::UiEvent<TreeTile&> onChopTheTree;

    // Set by the scene.
    engine::Ref<GatheringDataServer> dataServer;
    engine::Ref<engine::Animator> hammerAnim;
    engine::Ref<engine::ui::Text> txtWood;
    engine::Ref<engine::Transform> targetWood;
    engine::Ref<engine::ui::Text> txtLE;
    engine::Ref<engine::Transform> targetLE;
    engine::Ref<engine::ui::Text> rewardWood, rewardLE;
    engine::Ref<engine::ui::CanvasGroup> EndPanel;
    engine::Ref<engine::ui::CanvasGroup> startPanel;

    int ClaimedStamina = 0;
    bool Playing = false;
    engine::RoutineHandle countDownRoutine;
    engine::RoutineHandle hideH;
    std::vector<engine::Ref<TreeTile>> Trees;
    // Draws the trees' cells.
    engine::Random random;

    int Wood() const;
    void Wood(int value);
    int Stamina();
    void Stamina(int value);

    // The plain tool, whatever the player's level.
    void ApplyProgressionData() override;
    // The base map, then the row's trees (from the map's lists, or on free cells of a map of the
    // first version), then the camera wait once more.
    void GenerateMap(const std::string& mapData) override;
    void ChopTheTree(TreeTile& tree);
    void ChopTheTreeStump(TreeTile& tree);
    // Drops the pick-ups of a reward reply at `tree`.
    void CheckReward(const std::string& reply, engine::Transform& tree);
    void ClaimKey(engine::GameObject* key);
    void ClaimLE(TreeTile& tree, engine::GameObject& pickup);
    void AddStamina(int count);
    void AddWood(int count);
    void StartGame();

    std::string typeName() const override { return "GatheringMiniGame"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void SceneStart() override;

private:
    ChoppingRowValues ReadRow();
    void Wire(const std::vector<TreeTile*>& placed);
    // The stamina check of a hit; false (with the notice) when short.
    bool HasStamina();
    // What every hit does: the hammer at `at`, the tree's effects, the stamina.
    void Hit(TreeTile& tree, const engine::Transform& at);
    void AskReward(TreeTile& tree, bool isRoot);
    void SpawnWood(engine::Transform& at);
    void SpawnChest(engine::Transform& at, ChoppingReward reward);
    void ClaimWood(engine::GameObject& wood);
    engine::Routine HideHammer();
};

}  // namespace Dravik::Tessel
