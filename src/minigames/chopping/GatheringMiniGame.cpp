/*
 * Runs the chopping game from map to reward. SceneStart builds the map, and GenerateMap places the
 * trees and wires their callbacks to this object. A tap then reaches ChopTheTree or
 * ChopTheTreeStump, which spends stamina, takes health and, once that is used up, asks the server
 * for a reward. The reply goes through CheckReward, which drops wood, a chest or both. Replies and
 * taps may come after the game or an object has gone, so the callbacks hold Refs or are bound with
 * WhileAlive.
 */
#include "minigames/chopping/GatheringMiniGame.h"

#include "core/foundation/TesselHelper.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/chopping/ChoppingTreePlacement.h"
#include "minigames/frame/ClaimReply.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

using Placement = ChoppingTreePlacement::Healths;

void GatheringMiniGame::Awake() {
    engine::Wiring(*this)
        .Need("dataServer", dataServer)
        .Need("hammerAnim", hammerAnim)
        .Need("targetLE", targetLE)
        .Need("mapGenerator", mapGenerator);
    Instance = this;
}

void GatheringMiniGame::OnDestroy() {
    // Clears the slot only if it still points here; a newer game that has already taken it in its
    // Awake keeps it.
    if (Instance.get() == this) Instance = nullptr;
}

// Wood and stamina are read from and written to UserModel each time; no copy is kept here that
// could go stale.
int GatheringMiniGame::Wood() const {
    return UserModel::Instance().UserWood();
}

void GatheringMiniGame::Wood(int value) {
    UserModel::Instance().UserWood(value);
}

int GatheringMiniGame::Stamina() {
    return UserModel::Instance().UserStamina();
}

void GatheringMiniGame::Stamina(int value) {
    UserModel::Instance().UserStamina(value);
}

void GatheringMiniGame::SceneStart() {
    BaseSceneStart();
    GenerateMap(dataServer ? dataServer->GetMap() : std::string());
    if (hammerAnim) hammerAnim->gameObject().SetActive(false);
    if (EndPanel) EndPanel->gameObject().SetActive(false);
    // Set last, so that a tree accepts no hit while the map is still being built.
    Playing = true;
}

// This also clears ChoppingBigRoot, which GenerateMap sets from the row. It must therefore run
// before GenerateMap, or the row's permission for big stumps is lost.
void GatheringMiniGame::ApplyProgressionData() {
    weapon = ChoppingWeapon{1, 1, false};
    engine::Log::Warning("Ignore level config in prototype");
}

// Without a row the struct's defaults apply: no trees asked for, healths of 5 and big stumps
// closed. The cost per hit stays what it was.
ChoppingRowValues GatheringMiniGame::ReadRow() {
    const auto row = Row("GenerateMap");
    if (row) return ChoppingRowValues::Read(*row, ActionStamina);
    ChoppingRowValues values;
    values.action_stamina = ActionStamina;
    return values;
}

void GatheringMiniGame::GenerateMap(const std::string& mapData) {
    const ChoppingRowValues row = ReadRow();
    // The base call comes before the world data is read below, since the trees are placed on the
    // map it builds.
    BaseMiniGame::GenerateMap(mapData);
    const int treeCount = row.tree_count;
    const int bigTreeCount = row.big_tree_count;
    engine::Log::Info("Treecount: " + std::to_string(treeCount) + " " +
                      std::to_string(bigTreeCount));
    ActionStamina = row.action_stamina;
    weapon.ChoppingBigRoot = row.enable_chopping_big_tree;
    engine::Log::Info("tree count: " + std::to_string(treeCount) +
                      "  big tree: " + std::to_string(bigTreeCount));
    // Only the references are dropped here; no tree is destroyed by this line.
    Trees.clear();
    if (!mapGenerator) return;
    MapGenerator& builder = *mapGenerator;
    const WorldData& map = builder.getWorldData();
    // Big and normal trees take the same health to fell and differ only in their stumps.
    const Placement big{row.treeHealth, row.bigRootHealth};
    const Placement normal{row.treeHealth, row.rootHealth};

    // With a second-version map the lists alone decide how many trees stand; the row's counts are
    // only logged.
    if (map.dataV2) {
        Wire(ChoppingTreePlacement::PlaceCells(builder, map.bigTrees, big, random));
        engine::Log::Info("Tree");
        Wire(ChoppingTreePlacement::PlaceCells(builder, map.trees, normal, random));
    } else {
        auto free = ChoppingTreePlacement::FreeCells(map);
        // Counts below 0 ask for no tree.
        const auto wanted = std::int64_t(std::max(0, treeCount)) + std::max(0, bigTreeCount);
        // The sum is made in 64 bits, so two huge counts cannot overflow. Counts of 12 and -3 need
        // 12 free cells. If there are too few, no tree is placed at all, rather than only some of
        // them.
        if (std::int64_t(free.size()) < wanted) {
            engine::Log::Error("Not enough space to generate tree: " + std::to_string(free.size()));
            return;
        }
        // Both calls draw from the same free list, so a normal tree cannot land on a cell that a
        // big tree has taken.
        Wire(ChoppingTreePlacement::PlaceCopies(builder, TileEnum::BigTree_1, bigTreeCount, free,
                                                big, random));
        Wire(ChoppingTreePlacement::PlaceCopies(builder, TileEnum::Tree_1, treeCount, free, normal,
                                                random));
    }
    StartCameraWait();
}

// Trees holds Refs, which read as null once a tree is destroyed, so check each one before use.
void GatheringMiniGame::Wire(const std::vector<TreeTile*>& placed) {
    for (TreeTile* tree : placed) {
        tree->onChop = engine::WhileAlive(*this, &GatheringMiniGame::ChopTheTree);
        tree->onChopStump = engine::WhileAlive(*this, &GatheringMiniGame::ChopTheTreeStump);
        tree->onClaimLE = engine::WhileAlive(*this, &GatheringMiniGame::ClaimLE);
        Trees.emplace_back(tree);
    }
}

// Having exactly the cost is enough: at a cost of 2, a player with 2 may hit and one with 1 gets
// the notice. The answer is false even when there is no trip to show it.
bool GatheringMiniGame::HasStamina() {
    if (Stamina() >= ActionStamina) return true;
    if (GatheringManager* trip = Trip("ShowNotEnoughStamina")) trip->ShowNotEnoughStamina();
    return false;
}

// Every check comes before the first change, so a refused tap costs neither stamina nor health.
void GatheringMiniGame::ChopTheTree(TreeTile& tree) {
    // The health test also ignores taps on a tree already felled, which keeps its reward from
    // being asked for twice.
    if (!Playing || Helper::IsPointerOverGameObject() || tree.Health <= 0) return;
    if (!HasStamina()) return;
    const engine::Transform& at = tree.hitPosition ? *tree.hitPosition : tree.transform();
    tree.OnHit();
    AddStamina(-ActionStamina);
    tree.Health -= weapon.Power;
    Hit(tree, at);
    // Health may drop below 0 when Power is larger than what is left, hence the comparison with
    // <=. A tree of health 5 hit with Power 1 falls on the fifth hit.
    if (tree.Health <= 0) {
        tree.OnDead();
        AskReward(tree, false);
    }
}

void GatheringMiniGame::ChopTheTreeStump(TreeTile& tree) {
    if (!Playing || Helper::IsPointerOverGameObject() || tree.TreeStumpHealth <= 0) return;
    // This comes before the stamina check, so a closed big stump shows its own message and not the
    // one about stamina.
    if (tree.isBigTree && !weapon.ChoppingBigRoot) {
        GatheringManager* trip = Trip("ChopTheTreeStump");
        if (trip && trip->toast)
            trip->toast->Show("Error", kBigStumpRefused, UINotice::TypeNotice::Error);
        return;
    }
    if (!HasStamina()) return;
    // The hammer strikes at deadTree when the tile has one, otherwise at the tile itself.
    const engine::Transform& at = tree.deadTree ? tree.deadTree->transform() : tree.transform();
    tree.OnHit();
    AddStamina(-ActionStamina);
    tree.TreeStumpHealth -= weapon.RootPower;
    Hit(tree, at);
    if (tree.TreeStumpHealth <= 0) {
        tree.OnTreeStumpDead();
        AskReward(tree, true);
    }
}

void GatheringMiniGame::Hit(TreeTile& tree, const engine::Transform& at) {
    // The hide still pending from the last hit must be stopped. With hits at 0 s and 0.2 s, the
    // old routine would hide the hammer at 0.3 s, only 0.1 s into the second swing; the new one
    // hides it at 0.5 s.
    StopRoutine(hideH);
    hideH = StartRoutine(HideHammer());
    // The tree's hit animation carries the scene's light-energy event.
    if (auto* animation = tree.GetComponent<engine::Animator>()) animation->Play(kTreeHitState);
    if (!hammerAnim) return;
    engine::GameObject& hammer = hammerAnim->gameObject();
    hammer.transform().setPosition(at.position());
    // The hammer is inactive between hits, so it is switched on before its swing is played.
    hammer.SetActive(true);
    hammerAnim->Play(kHammerState);
}

engine::Routine GatheringMiniGame::HideHammer() {
    co_await engine::WaitSeconds(kHammerShownSeconds);
    // The hammer may have been destroyed during the wait, so the Ref is tested again.
    if (hammerAnim) hammerAnim->gameObject().SetActive(false);
}

void GatheringMiniGame::AskReward(TreeTile& tree, bool isRoot) {
    // The tree can be destroyed before the answer arrives, so it is held by Ref and its transform
    // is taken only after the check.
    auto answer = [game = engine::Ref<GatheringMiniGame>(*this),
                   felled = engine::Ref<TreeTile>(tree)](const std::string& reply) {
        engine::Log::Info("reward: " + reply);
        if (!game) return;
        if (!felled) {
            engine::Log::Info("reward: the tree is gone; nothing dropped");
            return;
        }
        game->CheckReward(reply, felled->transform());
    };
    StartRoutine(GatheringServer::Instance().PostChoppingTheTree(
        isRoot, tree.isBigTree, std::move(answer),
        engine::WhileAlive(static_cast<BaseMiniGame&>(*this), &BaseMiniGame::CollectItem_Error)));
}

// A single entry with wood drops just the pick-up. Wood plus a key entry drops both, and the chest
// still lists the wood along with the rest. A reward without wood drops only the chest.
void GatheringMiniGame::CheckReward(const std::string& reply, engine::Transform& tree) {
    ChoppingReward reward = ChoppingReward::Read(reply);
    if (reward.empty()) return;
    if (reward.wood) SpawnWood(tree);
    if (reward.wood && reward.entries.size() == 1) return;
    SpawnChest(tree, std::move(reward));
}

void GatheringMiniGame::SpawnWood(engine::Transform& at) {
    ItemsDropSpawner* spawner = ItemsDropSpawner::Instance.get();
    if (!spawner) {
        engine::Log::Error("CheckReward: no pick-up spawner");
        return;
    }
    spawner->SpawnWood(at, engine::WhileAlive(*this, &GatheringMiniGame::ClaimWood));
}

void GatheringMiniGame::ClaimWood(engine::GameObject& wood) {
    // One claim at a time: a second tap before the answer would store a second wood.
    auto* collider = wood.GetComponent<engine::Collider>();
    // A disabled collider means a claim for this wood is already under way. Wood without a
    // collider has no such lock.
    if (collider && !collider->enabled()) return;
    if (collider) collider->setEnabled(false);
    engine::Ref<engine::GameObject> item(&wood);
    engine::Ref<engine::Collider> tap(collider);
    GatheringServer::Instance().ClaimWood(
        -1,
        [game = engine::Ref<GatheringMiniGame>(*this), item, tap](const std::string& reply) {
            // Any outcome other than Taken makes the wood tappable again. This runs before the
            // game is checked, so it does not depend on the game still being there.
            if (ClaimReply::Read(reply).outcome != ClaimReply::Outcome::Taken && tap)
                tap->setEnabled(true);
            // Despite its name, CollectItem_Success is called for every reply that arrives here,
            // taken or not.
            if (game) game->CollectItem_Success(reply, item);
        },
        engine::WhileAlive(static_cast<BaseMiniGame&>(*this), &BaseMiniGame::CollectItem_Error),
        this);
}

// The reward moves into the chest's callback and waits there until the chest is opened, so nothing
// has to be kept in the game.
void GatheringMiniGame::SpawnChest(engine::Transform& at, ChoppingReward reward) {
    ItemsDropSpawner* spawner = ItemsDropSpawner::Instance.get();
    if (!spawner) {
        engine::Log::Error("CheckReward: no pick-up spawner");
        return;
    }
    spawner->SpawnChest(at, [game = engine::Ref<GatheringMiniGame>(*this),
                             reward = std::move(reward)](engine::GameObject& chest) {
        // A second tap on a chest already being destroyed would otherwise show the same reward
        // again.
        if (chest.isDestroying()) return;
        engine::Destroy(&chest);
        GatheringManager* trip = Trip("CheckReward");
        UIRewardPopup* popup = trip ? trip->rewardPopup.get() : nullptr;
        if (!popup) return;
        // The key flag is copied into the inner callback, which may run after the chest and its
        // own callback have gone.
        popup->Show(reward.entries, [game, key = reward.key] {
            if (!key) return;
            // The key frees the skip even when the game has gone by the claim.
            if (game)
                game->ClaimKey(nullptr);
            else
                SetSkipFree();
        });
    });
}

// Null is allowed: the chest's reward has no key object on the map to remove.
void GatheringMiniGame::ClaimKey(engine::GameObject* key) {
    if (key) engine::Destroy(key);
    OnGetKey();
}

// Stamina is not added here but in the callback handed to ClaimLESuccess, so the tree decides when
// the point counts.
void GatheringMiniGame::ClaimLE(TreeTile& tree, engine::GameObject& pickup) {
    if (!targetLE) {
        engine::Log::Error("ClaimLE: no target");
        return;
    }
    tree.ClaimLESuccess(pickup, *targetLE, [game = engine::Ref<GatheringMiniGame>(*this)] {
        if (!game) return;
        if (engine::ui::Text* counter = game->txtLE.get()) {
            engine::Transform& t = counter->transform();
            // A quick second claim would otherwise punch from a scale still in motion and could
            // leave the counter the wrong size. The old tween is stopped and the scale put back to
            // 1 first.
            engine::Tweens::KillTarget(t);
            t.setLocalScale({1, 1, 1});
            engine::Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f, {10, 1});
        }
        // Outside the counter check, so the point is given even when the scene has no counter
        // text.
        game->AddStamina(1);
    });
}

// Hits pass a negative count, which lowers the stamina but leaves ClaimedStamina alone. Two hits
// at a cost of 1 and one pick-up change the stamina by -1 and ClaimedStamina by 1.
void GatheringMiniGame::AddStamina(int count) {
    if (count > 0) ClaimedStamina += count;
    Stamina(Stamina() + count);
}

void GatheringMiniGame::AddWood(int count) {
    Wood(Wood() + count);
}

void GatheringMiniGame::StartGame() {
    // A game already playing keeps its ClaimedStamina; the count restarts only when play begins
    // from a stopped state.
    if (Playing) return;
    ClaimedStamina = 0;
    if (startPanel) {
        engine::Tweens::Fade(*startPanel, 0, kStartFadeSeconds)
            .OnComplete([panel = engine::Ref<engine::GameObject>(&startPanel->gameObject())] {
                if (panel) panel->SetActive(false);
            });
    }
    Playing = true;
}

}  // namespace Dravik::Tessel
