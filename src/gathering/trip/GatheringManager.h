#pragma once
// The route-map scene's controller and the hub of a trip. Configuration: publishes itself as
// Instance when it wakes, fetches the route configuration when it starts, keeps the checkpoint
// rows for the scene's lifetime, sets the trip's stamina and zeroes its balances from a
// configuration that passed as a whole, and builds the fixed-layout route for the route map
// manager. Trip (GatheringManagerTrip.cpp): answers the tracker's admitted node, charges its
// fee, loads its game scene on top, and finishes the node on a skip or a completed game (node
// visited, experience, the row's level-up; after the last node the trip ends by loading
// "Login"). It also holds the trip header and the trip UI the game scenes share.
//
// Trip states: on the map (curScene empty, skip button hidden) and in a game (curScene set, map
// and camera off, skip button shown in state kSkipPaid, kSkipFree or kSkipTimeOut). A node is
// finished only from a game: a second complete or confirm is a no-op with a log line.
//
// A fetch that fails (transport, HTTP status, time-out, or a configuration that does not pass)
// logs the reason, shows the trip toast "Error" / "data error: <reason>" and is tried again after
// 1, 2, 4, 8 and 16 s of real time; after the last, a notice says so and closing it loads
// "Login".
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gathering/config/SheetConfigData.h"
#include "gathering/route/RouteCheckPointLayer.h"
#include "gathering/route/RoutesMap.h"

class UINotify;
class UIPopupLE;
class UIToastFishing;

namespace engine {
class ParticleEmitter;
}
namespace engine::ui {
class Text;
}
namespace vask::vs2 {
class VisualState;
}

namespace Dravik::Tessel {

class GatheringUserInfoPopup;
class InventoryManager;
class LevelProgressionPopup;
class ProgressionLevelUpPopup;
class RouteMapNode;
class RoutesMapManager;
class RoutesMapView;
class TravelBagManager;
class UIRewardPopup;
class UserStaminaView;

class GatheringManager : public engine::Component {
public:
    using Rows = std::vector<std::shared_ptr<SheetConfigData>>;

    // The layered text of InitDataServer: {"config": [RouteCheckPointLayer, ...]}.
    struct RouterServerData {
        std::vector<RouteCheckPointLayer> config;
    };

    static constexpr double kRequestTimeout = 15;
    static constexpr int kRetries = 5;
    static constexpr const char* kLobbyScene = "Login";
    static constexpr const char* kLoadFailedTitle = "Route unavailable";
    static constexpr const char* kLoadFailedText =
        "The route could not be loaded. Close this to go back to the farm.";

    // Skip states of skipGameBtn.
    static constexpr int kSkipPaid = 0;
    static constexpr int kSkipFree = 1;
    static constexpr int kSkipTimeOut = 2;
    // The skip fee of a node record without one of its own.
    static constexpr int kForcedSkipFee = 200;
    static constexpr int kExpPerGame = 100;
    static constexpr int kAddEnergy = 50;
    static constexpr const char* kNotEnoughLE = "Not Enough LE";
    static constexpr const char* kNotEnoughStamina = "Not Enough Stamina";
    static constexpr const char* kNotEnoughMaterials = "Not Enough Materials";
    static constexpr const char* kNextGameFee = "Next mini game fee:";
    static constexpr const char* kSkipThisGame = "Skip This Mini Game";
    static constexpr const char* kEndGathering = "End Gathering! Comback Home!";

    inline static engine::Ref<GatheringManager> Instance;

    // Set by the scene.
    engine::Ref<UIToastFishing> toast;
    engine::Ref<UIPopupLE> LeWarning;
    engine::Ref<UINotify> notify;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<RoutesMapManager> routesMapManager;
    engine::Ref<RoutesMapView> mapView;
    // The skip button; its state is the skip state.
    engine::Ref<vask::vs2::VisualState> skipGameBtn;
    engine::Ref<engine::ui::Text> txtSkipAmount;
    engine::Ref<engine::ui::Text> txtFish, txtStamina, txtLE, txtWood, txtGold;
    // Where pick-ups fly to, and the effect played when one arrives.
    engine::Ref<engine::Transform> travelBagPos;
    engine::Ref<engine::ParticleEmitter> travelBagEff;
    engine::Ref<UIRewardPopup> rewardPopup;
    engine::Ref<Dravik::Tessel::LevelProgressionPopup> LevelProgressionPopup;
    engine::Ref<ProgressionLevelUpPopup> progressionLevelUpPopup;
    // The header's controls open these.
    engine::Ref<TravelBagManager> travelBag;
    engine::Ref<InventoryManager> inventory;
    engine::Ref<GatheringUserInfoPopup> userInfoPopup;
    engine::Ref<UserStaminaView> staminaView;
    // The mini-game scene loaded on top; empty on the map.
    std::string curScene;

    // Seconds a configuration request may take, connecting included.
    double requestTimeout = kRequestTimeout;

    // The rows of the last configuration that passed, index = layer.
    Rows lstConfig;
    // The node being played (a node of the manager's current route), or null.
    RoutesNode* routeMapNode = nullptr;
    // Its drawn node on the route map, or null.
    engine::Ref<RouteMapNode> routeMapNodeView;

    // Logs "LoadSheetData" and starts the fetch.
    void LoadSheetData();
    // Reads and applies a configuration reply; false (with the reason) when it does not pass,
    // and then nothing was applied.
    bool InitSheetData(const std::string& txt, std::string* error = nullptr);
    // The row of the node being played, cut to its column in a several-type row; null with no
    // node or no row for its layer.
    std::shared_ptr<SheetConfigData> getCurrentMapConfigData() const;
    // The layer of the node being played; 0 with no node or no row for its layer.
    int getCurrentCheckpointIndex() const;
    void SetLoading(bool show);

    // Builds a route from a layered text and hands it to the manager (no trip road uses it).
    void InitDataServer(const std::string& json);
    static std::vector<RoutesPoint> outGoingToPoints(const std::vector<std::int32_t>& outgoing,
                                                     int curIndex);
    static std::vector<RoutesPoint> preToPoints(const std::vector<MiniGameData>& previous,
                                                int curLayerIndex, int nodeIndex);
    // The fixed-layout route of the rows: a node per type, x by column 0, -2, 2, -4, 4, y = 2i.
    static std::unique_ptr<RoutesMap> BuildRouteFromRows(const Rows& rows);

    // ---- The trip (GatheringManagerTrip.cpp) ---------------------------------------------
    // The scene of a node type ("Gathering", "Mining", "Fishing", "TreasureChest").
    static const char* SceneName(MiniGameType type);
    // The tracker admitted a node (`game` is not read).
    void OnNodeSelect(MiniGameType game, RouteMapNode& mapNode);
    // Charges the node's start fee and loads its game on top.
    void LoadMiniGame();
    // The skip button of the game scenes.
    void SkipThisMap();
    // The fee popup's confirm: pays the skip fee and finishes the node.
    void SkipGameConfirm();
    // A game's complete button.
    void CompleteGame();
    // Finishes the node being played; only from a game.
    void ActiveNextMap();
    // The node record's skip fee, kForcedSkipFee (with a warning) when it has none.
    int getSkipMapStamina() const;
    // The node record of the node being played, or null.
    const MiniGameData* getCurrentMiniGameData() const;
    void UpdateLevelUp(const SheetConfigData& config);
    void OnLEChanged(const std::any& value);
    void ShowNotEnoughStamina();
    void ShowNotEnoughMaterial();
    void AddEnergy();
    // Ends the trip: "Login" alone.
    void BackLobby();
    bool InGame() const { return !curScene.empty(); }
    // -----------------------------------------------------------------------------------------

    std::string typeName() const override { return "GatheringManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IELoad();
    engine::Routine BackToLobbyAfterNotice();
    const SheetConfigData* CurrentRow() const;
    void ShowLoadError(const std::string& reason);
    void ShowError(const char* text);
    void SetSkipButton(bool shown);
    void ApplyMysteryReward(const std::string& cell);
    void CompleteOnMap();

    int enterMapToken_ = -1;
};

void from_json(const nlohmann::ordered_json& json, GatheringManager::RouterServerData& data);

}  // namespace Dravik::Tessel
