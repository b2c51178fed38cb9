/*
 * Runs what mini-games have in common: starting the scene, fitting the camera to the map,
 * refreshing the level badge and passing the player's actions to the trip or the launcher. Start
 * leads through SceneStart to BaseSceneStart, while GenerateMap starts a routine that sets the
 * camera bounds some frames later. Trip operations go through Trip, which returns null and logs
 * when there is no trip, so callers test its result before use.
 */
#include "minigames/frame/BaseMiniGame.h"

#include "core/foundation/EventDispatcher.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/LevelProgressionPopup.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIToastFishing.h"
#include "gathering/trip/launcher/MiniGameController.h"
#include "minigames/frame/ClaimReply.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

GatheringManager* BaseMiniGame::Trip(std::string_view what) {
    GatheringManager* trip = GatheringManager::Instance.get();
    if (!trip) engine::Log::Info(std::string(what) + ": no trip");
    return trip;
}

// Null has two causes, no trip or no row for the current map, and each logs its own line.
std::shared_ptr<SheetConfigData> BaseMiniGame::Row(std::string_view what) {
    GatheringManager* trip = Trip(what);
    if (!trip) return nullptr;
    auto row = trip->getCurrentMapConfigData();
    if (!row) engine::Log::Info(std::string(what) + ": no checkpoint row");
    return row;
}

int BaseMiniGame::RowInt(std::string SheetConfigData::*cell, std::string_view name, int def) {
    const auto row = Row(name);
    if (!row) return def;
    // The member pointer picks the cell, and name labels it in the log; def covers both a missing
    // row and a cell that does not parse.
    return ConfigCells::Int((*row).*cell, name, def);
}

engine::GameObject* BaseMiniGame::btnNextMap() const {
    auto* trip = GatheringManager::Instance.get();
    return trip && trip->skipGameBtn ? &trip->skipGameBtn->gameObject() : nullptr;
}

void BaseMiniGame::OnEnable() {
    // Paired with the removal in OnDisable, which must name the same event and method, so that a
    // disabled game gets no level events.
    EventDispatcher::Instance().RegisterListener(EventID::UserGatheringLevelChanged, *this,
                                                 &BaseMiniGame::refreshUI);
}

void BaseMiniGame::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventID::UserGatheringLevelChanged, *this,
                                               &BaseMiniGame::refreshUI);
}

void BaseMiniGame::Start() {
    SceneStart();
}

// The order matters: components are ready before the progression data is applied, and the badge is
// drawn after both.
void BaseMiniGame::BaseSceneStart() {
    InitComponent();
    ApplyProgressionData();
    if (levelView) levelView->RefreshView(type);
}

// The event's value is ignored; the view is refreshed by game type.
void BaseMiniGame::refreshUI(const std::any&) {
    if (levelView) levelView->RefreshView(type);
}

// The camera wait starts even without a generator; the routine then ends after its frames without
// touching the camera.
void BaseMiniGame::GenerateMap(const std::string& mapData) {
    if (mapGenerator) mapGenerator->Generate(mapData);
    StartCameraWait();
}

void BaseMiniGame::StartCameraWait() {
    StartRoutine(delayCamera());
}

engine::Routine BaseMiniGame::delayCamera() {
    // The isometric placement settles by the third frame end.
    for (int i = 0; i < kCameraWaitFrames; ++i)
        co_await engine::EndOfFrame();
    // Tested after the wait, as the generator may have gone in the meantime.
    if (!mapGenerator) co_return;
    mapGenerator->CalculateMinMax();
    // This Rect holds two corners, not a size: x and y are the minimum, width and height the
    // maximum. A map of a single point has equal corners and passes the strict test below.
    const engine::Rect bounds = mapGenerator->getBoundMinMax();
    if (bounds.x > bounds.width || bounds.y > bounds.height) {
        // The sentinel extremes of a map with nothing placed.
        engine::Log::Error("The map has no tiles: the camera keeps its bounds");
        co_return;
    }
    if (!cameraMobileControl) co_return;
    // Padding is added to both corners, so a positive width or height widens the bounds but a
    // positive x or y narrows them. Bounds (-4, -2, 6, 5) with padding (1, 1, -1, -1) give (-3,
    // -1) to (5, 4).
    cameraMobileControl->boundaryMin = {bounds.x + cameraPaddingBound.x,
                                        bounds.y + cameraPaddingBound.y};
    cameraMobileControl->boundaryMax = {bounds.width + cameraPaddingBound.width,
                                        bounds.height + cameraPaddingBound.height};
    // Must follow both assignments, since it works from the new bounds.
    cameraMobileControl->ComputeCamBoundaries();
}

// Static, so it works without a live game. Button and amount text are tested separately, as either
// may be unset.
void BaseMiniGame::SetSkipFree() {
    GatheringManager* trip = Trip("OnGetKey");
    if (!trip) return;
    if (trip->skipGameBtn) trip->skipGameBtn->setState(GatheringManager::kSkipFree);
    if (trip->txtSkipAmount) trip->txtSkipAmount->setText("1");
}

void BaseMiniGame::OnGetKey() {
    SetSkipFree();
}

void BaseMiniGame::OnTimeout() {
    GatheringManager* trip = Trip("OnTimeout");
    if (trip && trip->skipGameBtn) trip->skipGameBtn->setState(GatheringManager::kSkipTimeOut);
}

void BaseMiniGame::SkipGameClick() {
    if (GatheringManager* trip = Trip("SkipGameClick")) trip->SkipThisMap();
}

void BaseMiniGame::CompleteGame() {
    if (GatheringManager* trip = Trip("CompleteGame")) trip->CompleteGame();
}

void BaseMiniGame::LevelProgressionClick() {
    GatheringManager* trip = Trip("LevelProgressionClick");
    if (trip && trip->LevelProgressionPopup) trip->LevelProgressionPopup->Show();
}

// Opens the launcher's popup, whereas ReturnToLobby calls the launcher's NextGame directly.
void BaseMiniGame::NextGame() {
    if (auto* launcher = MiniGameController::Instance.get())
        launcher->ShowPopupNextGame();
    else
        engine::Log::Info("NextGame: no launcher");
}

void BaseMiniGame::ReturnToLobby() {
    if (auto* launcher = MiniGameController::Instance.get())
        launcher->NextGame();
    else
        engine::Log::Info("ReturnToLobby: no launcher");
}

void BaseMiniGame::CollectItem_Error(const std::string&) {}

// Sorts the reply into three outcomes. Just a taken claim destroys the item; after an unreadable
// or failed reply it stays in the scene, and a failure also shows the server's message if the trip
// has a toast.
void BaseMiniGame::CollectItem_Success(const std::string& reply,
                                       engine::Ref<engine::GameObject> item) {
    engine::Log::Info("collect item success: " + reply);
    const ClaimReply read = ClaimReply::Read(reply);
    switch (read.outcome) {
        case ClaimReply::Outcome::Unreadable:
            engine::Log::Error("cannot get data");
            return;
        case ClaimReply::Outcome::Failed: {
            GatheringManager* trip = Trip("CollectItem_Success");
            if (trip && trip->toast)
                trip->toast->Show("Error", read.message, UINotice::TypeNotice::Error);
            return;
        }
        case ClaimReply::Outcome::Taken:
            // A reply for a pick-up already gone still counts in the bag.
            if (item) engine::Destroy(item.get());
            engine::Log::Info("collect item success");
            return;
    }
}

}  // namespace Dravik::Tessel
