// The trip half of GatheringManager: entering a node, its fee and game scene, skips, finishing
// a node and the end of the trip.
#include <nlohmann/json.hpp>

#include "core/foundation/EventDispatcher.h"
#include "core/foundation/Helper.h"
#include "core/player/UserModel.h"
#include "core/ui/UINotify.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/MysteryReward.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIToastFishing.h"
#include "values/MemoryOperators.h"

namespace Dravik::Tessel {

// The old token is removed before a new one is stored, so enabling twice doesn't leave an earlier
// map listener that no token can remove.
void GatheringManager::OnEnable() {
    RoutesMapPlayerTracker::OnEnterMap.RemoveListener(enterMapToken_);
    enterMapToken_ =
        RoutesMapPlayerTracker::OnEnterMap.AddListener(*this, &GatheringManager::OnNodeSelect);
    EventDispatcher::Instance().RegisterListener(EventID::UserInfoChanged, *this,
                                                 &GatheringManager::OnLEChanged);
}

void GatheringManager::OnDisable() {
    RoutesMapPlayerTracker::OnEnterMap.RemoveListener(enterMapToken_);
    enterMapToken_ = {};
    EventDispatcher::Instance().RemoveListener(EventID::UserInfoChanged, *this,
                                               &GatheringManager::OnLEChanged);
}

// ActiveNextMap compares these names to choose the experience to add, so a name changed here must
// change there too. Boss shares the chopping scene and with it the chopping experience. The empty
// string covers a value outside the cases.
const char* GatheringManager::SceneName(MiniGameType type) {
    switch (type) {
        case MiniGameType::Chopping:
        case MiniGameType::Boss:
            return "Gathering";
        case MiniGameType::Mining:
            return "Mining";
        case MiniGameType::Fishing:
            return "Fishing";
        case MiniGameType::Mystery:
        case MiniGameType::TreasureChest:
            return "TreasureChest";
    }
    return "";
}

// The event's argument is ignored: the labels are read afresh from the user model, so one handler
// serves whichever value changed.
void GatheringManager::OnLEChanged(const std::any&) {
    auto& user = UserModel::Instance();
    const int stamina = user.UserStamina();
    engine::Log::Info("++++++++++++++++ OnLEChanged:" + std::to_string(stamina));
    if (txtLE) txtLE->setText(std::to_string(user.UserLE()));
    if (txtWood) txtWood->setText(std::to_string(user.UserWood()));
    if (txtGold) txtGold->setText(std::to_string(user.UserGold()));
    if (txtStamina)
        txtStamina->setText(std::to_string(stamina) + "/" + std::to_string(user.UserStaminaMax()));
    if (txtFish) txtFish->setText(std::to_string(user.UserFish()));
}

void GatheringManager::ShowError(const char* text) {
    if (toast) toast->Show("Error", text, UINotice::TypeNotice::Error);
}

void GatheringManager::ShowNotEnoughStamina() {
    ShowError(kNotEnoughStamina);
}

void GatheringManager::ShowNotEnoughMaterial() {
    ShowError(kNotEnoughMaterials);
}

void GatheringManager::AddEnergy() {
    auto& user = UserModel::Instance();
    user.UserStamina(user.UserStamina() + kAddEnergy);
}

void GatheringManager::SetSkipButton(bool shown) {
    if (skipGameBtn) skipGameBtn->gameObject().SetActive(shown);
}

// Null when no node has been entered yet or there is no route manager, so callers must test the
// result.
const MiniGameData* GatheringManager::getCurrentMiniGameData() const {
    if (!routeMapNode || !routesMapManager) return nullptr;
    return routesMapManager->GetMiniGameData(routeMapNode->point);
}

// A missing record and a fee of 0 or less both fall back to kForcedSkipFee, so a configured 0
// doesn't mean a fee of 0.
int GatheringManager::getSkipMapStamina() const {
    const MiniGameData* record = getCurrentMiniGameData();
    if (record && record->SkipLE > 0) return record->SkipLE;
    engine::Log::Warning("Force set Skip Stamina");
    return kForcedSkipFee;
}

// Stores the tapped node first, because the row lookup, the fee and the completion all work from
// it. Any type but Mystery goes on to a game scene through LoadMiniGame; a mystery row is
// completed at once without one, then shows its notice and gives its reward.
void GatheringManager::OnNodeSelect(MiniGameType, RouteMapNode& mapNode) {
    if (InGame()) {
        engine::Log::Info("A game is under way; the node waits");
        return;
    }
    routeMapNodeView = &mapNode;
    routeMapNode = mapNode.Node();
    const auto row = getCurrentMapConfigData();
    if (!row) {
        engine::Log::Error("OnNodeSelect: the node has no checkpoint row");
        return;
    }
    if (row->gameType != MiniGameType::Mystery) {
        LoadMiniGame();
        return;
    }
    // A one-type mystery row is completed on the map.
    CompleteOnMap();
    // A node with no outgoing link is the last of the route, and the lobby comes after it.
    const bool last = routeMapNode && routeMapNode->outgoing.empty();
    if (row->mystery_title.empty()) {
        // Nothing left to tap after a last mystery node: the trip ends.
        if (last) BackLobby();
        return;
    }
    engine::Log::Info("show notify");
    // On the last node the return to the lobby waits until the notice is closed, so the player can
    // read it. The manager may be gone by then, so the action holds a Ref and tests it.
    std::function<void()> onClose;
    if (last)
        onClose = [self = engine::Ref<GatheringManager>(this)] {
            if (self) self->BackLobby();
        };
    if (notify)
        notify->Show(row->mystery_title, row->mystery_description, UINotify::UINotifyType::Success,
                     std::move(onClose));
    else if (last)
        BackLobby();
    ApplyMysteryReward(row->mystery_reward);
}

// Stamina and its maximum are handed over as new values, while LE is added to what the user has:
// with 40 LE, a reward of 5 gives 45. Effects run in the order of the cell, so a later stamina
// value replaces an earlier one.
void GatheringManager::ApplyMysteryReward(const std::string& cell) {
    auto& user = UserModel::Instance();
    for (const auto& reward : MysteryReward::Read(cell)) {
        switch (reward.kind) {
            case MysteryReward::Kind::Stamina:
                user.UserStamina(reward.value);
                break;
            case MysteryReward::Kind::MaxStamina:
                user.UserStaminaMax(reward.value);
                break;
            case MysteryReward::Kind::LE:
                user.UserLE(user.UserLE() + reward.value);
                break;
        }
    }
}

void GatheringManager::CompleteOnMap() {
    auto* tracker = RoutesMapPlayerTracker::Instance.get();
    if (tracker && routeMapNodeView) tracker->OnCompleteNode(*routeMapNodeView);
}

// The fee is settled before anything else changes, so a refused entry leaves the map as it was.
// With a fee of 5, a stamina of 4 shows the error, and a stamina of 5 enters and leaves 0.
void GatheringManager::LoadMiniGame() {
    if (!routeMapNode) return;
    auto& user = UserModel::Instance();
    const MiniGameData* record = getCurrentMiniGameData();
    // A node without a record costs nothing to enter.
    const int fee = record ? record->startGameStaminaFee : 0;
    if (fee > 0) {
        const int stamina = user.UserStamina();
        if (stamina < fee) {
            ShowError(kNotEnoughLE);
            return;
        }
        user.UserStamina(stamina - fee);
    }
    // The name is kept for the whole game: ActiveNextMap unloads the scene by it and picks the
    // experience from it.
    curScene = SceneName(routeMapNode->nodeType);
    // A game scene not built yet logs its error when the load comes due; the skip still works.
    engine::Engine::Current().scenes().LoadScene(curScene, engine::LoadSceneMode::Additive);

    // The game scene is loaded on top of the map scene, so the map's camera control and view are
    // switched off meanwhile. ActiveNextMap turns both on again and hides the skip button; a
    // change to one method needs its counterpart in the other.
    if (routesMapManager && routesMapManager->cammeraControl)
        routesMapManager->cammeraControl->EnableControl = false;
    if (mapView) mapView->DisableMap();
    SetSkipButton(true);
    if (skipGameBtn) skipGameBtn->setState(kSkipPaid);
    const int skipFee = getSkipMapStamina();
    engine::Log::Info("stamina skip: " + std::to_string(skipFee));
    if (txtSkipAmount) txtSkipAmount->setText(::Helper::FormatNumber(skipFee));
}

// The last node is tested first and wins over the button's state. Otherwise kSkipPaid asks with
// the fee shown, kSkipTimeOut moves on at once, and any other state asks without an amount and
// moves on with no charge. Without a button the state counts as kSkipPaid.
void GatheringManager::SkipThisMap() {
    if (!InGame()) {
        engine::Log::Info("SkipThisMap: no game to skip");
        return;
    }
    const bool last = routeMapNode && routeMapNode->outgoing.empty();
    const int state = skipGameBtn ? skipGameBtn->state() : kSkipPaid;
    // The popup keeps this action until it is confirmed, so it holds a Ref and tests it instead of
    // a bare this.
    auto confirm = [self = engine::Ref<GatheringManager>(this)] {
        if (self) self->SkipGameConfirm();
    };
    if (last) {
        if (LeWarning) LeWarning->Show(UIPopupLE::kNoAmount, kEndGathering, confirm);
    } else if (state == kSkipPaid) {
        if (LeWarning) LeWarning->Show(getSkipMapStamina(), kNextGameFee, confirm);
    } else if (state == kSkipTimeOut) {
        ActiveNextMap();
    } else if (LeWarning) {
        LeWarning->Show(UIPopupLE::kNoAmount, kSkipThisGame,
                        [self = engine::Ref<GatheringManager>(this)] {
                            if (self) self->ActiveNextMap();
                        });
    }
}

// Game state, fee and stamina are read again here, because the game may have ended or the stamina
// changed while the popup was open. With a fee of 10 and a stamina of 9 the toast appears and the
// game goes on.
void GatheringManager::SkipGameConfirm() {
    if (!InGame()) {
        engine::Log::Info("SkipGameConfirm: the node is already finished");
        return;
    }
    auto& user = UserModel::Instance();
    const int fee = getSkipMapStamina();
    const int stamina = user.UserStamina();
    if (stamina < fee) {
        ShowNotEnoughStamina();
        return;
    }
    user.UserStamina(stamina - fee);
    ActiveNextMap();
}

// A finished game and a skipped one end in the same place, so both give the same experience and
// level-up.
void GatheringManager::CompleteGame() {
    ActiveNextMap();
}

// The cell holds the level itself, not a step: "4" sets level 4 whatever the level was. Text that
// isn't an integer is logged and changes nothing, and so do types without a level of their own.
void GatheringManager::UpdateLevelUp(const SheetConfigData& config) {
    const auto level = ConfigCells::TryInt(config.level_up);
    if (!level) {
        engine::Log::Error("level_up is not an integer: " + ConfigCells::Excerpt(config.level_up));
        return;
    }
    auto& user = UserModel::Instance();
    switch (config.gameType) {
        case MiniGameType::Chopping:
            user.ChoppingLevel(*level);
            break;
        case MiniGameType::Mining:
            user.MiningLevel(*level);
            break;
        case MiniGameType::Fishing:
            user.FishingLevel(*level);
            break;
        default:
            break;
    }
}

// Ends the node in a fixed order: level-up, map restored, scene unloaded, node completed,
// experience added, and the lobby if the route is over. The guard keeps a second call, such as a
// skip confirmed after the game has ended, from completing the node and adding experience again.
void GatheringManager::ActiveNextMap() {
    if (!InGame()) {
        engine::Log::Info("ActiveNextMap: the node is already finished");
        return;
    }
    if (const auto row = getCurrentMapConfigData()) {
        engine::Log::Info("config.level_up_title: " + row->level_up_title + " --- " +
                          row->level_up_description);
        // The title decides about the level too: a row without one shows no notice and leaves the
        // level alone.
        if (!row->level_up_title.empty()) {
            engine::Log::Info("show notify");
            if (notify)
                notify->Show(row->level_up_title, row->level_up_description,
                             UINotify::UINotifyType::Success);
            UpdateLevelUp(*row);
        }
    }
    SetSkipButton(false);
    if (routesMapManager && routesMapManager->cammeraControl)
        routesMapManager->cammeraControl->EnableControl = true;
    if (mapView) mapView->EnableMap();
    // The scene name is needed here and for the experience below, so it is cleared after both.
    engine::Engine::Current().scenes().UnloadScene(curScene);
    CompleteOnMap();

    auto& user = UserModel::Instance();
    // A treasure chest scene matches none of these names and adds no experience.
    if (curScene == "Gathering")
        user.ChoppingExp = user.ChoppingExp + kExpPerGame;
    else if (curScene == "Mining")
        user.MiningExp = user.MiningExp + kExpPerGame;
    else if (curScene == "Fishing")
        user.FishingExp = user.FishingExp + kExpPerGame;
    curScene.clear();

    // This comes last, so the completion and the experience are recorded before the lobby loads.
    if (routeMapNode && routeMapNode->outgoing.empty()) BackLobby();
}

void GatheringManager::BackLobby() {
    engine::Engine::Current().scenes().LoadScene(kLobbyScene);
}

}  // namespace Dravik::Tessel
