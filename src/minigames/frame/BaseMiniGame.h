#pragma once
// The root of every mini-game scene loaded on top of the route map. It fixes the order a game's
// scene starts in (a game's SceneStart calls BaseSceneStart where it needs the tool level
// applied), builds the tile map and sets the camera's bounds three frame ends later, keeps the
// level badge current while enabled, and is the games' only road back to the trip: the skip
// button's free-skip and time-out states, the skip and complete buttons, and the one handling
// of every claim reply of the local gathering server.
//
// The trip controller may be absent (the launcher's scene loads the games without a route
// map): then a trip operation does nothing with a log line and a row cell takes its default.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gathering/config/MiniGameType.h"
#include "gathering/config/SheetConfigData.h"

class MapGenerator;

namespace Dravik::Tessel {

class CameraMobileControl;
class GatheringManager;
class GatheringProgressionConfig;
class LevelMiniGameView;

class BaseMiniGame : public engine::Component {
public:
    static constexpr int kDefaultActionStamina = 1;
    static constexpr int kCameraWaitFrames = 3;

    // Set by the scene.
    MiniGameType type{};
    engine::Ref<LevelMiniGameView> levelView;
    int ActionStamina = kDefaultActionStamina;
    std::shared_ptr<const GatheringProgressionConfig> config;
    engine::Ref<MapGenerator> mapGenerator;
    // Added to the map's bounds: position to the minimum corner, size to the maximum corner.
    engine::Rect cameraPaddingBound{};
    engine::Ref<CameraMobileControl> cameraMobileControl;

    // The trip's skip button, or null without a trip.
    engine::GameObject* btnNextMap() const;

    virtual void InitComponent() {}
    virtual void ApplyProgressionData() = 0;
    // Builds the tile map from a map text and starts the camera-bounds wait.
    virtual void GenerateMap(const std::string& mapData);
    // Through the launcher only; without it, nothing.
    virtual void NextGame();
    virtual void ReturnToLobby();
    // The common handling of a claim reply; `item` is the pick-up, gone or not.
    virtual void CollectItem_Success(const std::string& reply,
                                     engine::Ref<engine::GameObject> item);

    void OnGetKey();
    void OnTimeout();
    void SkipGameClick();
    void CompleteGame();
    void LevelProgressionClick();
    void CollectItem_Error(const std::string& error);
    engine::Routine delayCamera();
    void refreshUI(const std::any& value);

    // The trip's free skip, also for rewards granted after their game has gone.
    static void SetSkipFree();
    // The trip controller, or null (with a log line naming `what`).
    static GatheringManager* Trip(std::string_view what);
    // The row of the node being played, or null (with a log line naming `what`).
    static std::shared_ptr<SheetConfigData> Row(std::string_view what);
    // An integer cell of the row: `def` with a log line without a row, with an error line when
    // the cell does not parse.
    static int RowInt(std::string SheetConfigData::*cell, std::string_view name, int def);

    std::string typeName() const override { return "BaseMiniGame"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Runs once when the scene's objects first run; a game overrides it and calls
    // BaseSceneStart at its own place.
    virtual void SceneStart() { BaseSceneStart(); }
    // InitComponent, ApplyProgressionData, then the level badge.
    void BaseSceneStart();
    void StartCameraWait();
};

}  // namespace Dravik::Tessel
