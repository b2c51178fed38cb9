#pragma once
// The route-map scene's controller (configuration half): publishes itself as Instance when it
// wakes, fetches the route configuration when it starts, keeps the checkpoint rows for the
// scene's lifetime, sets the trip's stamina and zeroes its balances from a configuration that
// passed as a whole, and builds the fixed-layout route for the route map manager.
//
// A fetch that fails (transport, HTTP status, time-out, or a configuration that does not pass)
// logs the reason, shows the trip toast "Error" / "data error: <reason>" and is tried again after
// 1, 2, 4, 8 and 16 s of real time; after the last, a notice says so and closing it loads
// "Login".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gathering/config/SheetConfigData.h"
#include "gathering/route/RouteCheckPointLayer.h"
#include "gathering/route/RoutesMap.h"

class UINotify;
class UIPopupLE;
class UIToastFishing;

namespace Dravik::Tessel {

class RoutesMapManager;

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

    inline static engine::Ref<GatheringManager> Instance;

    // Set by the scene.
    engine::Ref<UIToastFishing> toast;
    engine::Ref<UIPopupLE> LeWarning;
    engine::Ref<UINotify> notify;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<RoutesMapManager> routesMapManager;

    // Seconds a configuration request may take, connecting included.
    double requestTimeout = kRequestTimeout;

    // The rows of the last configuration that passed, index = layer.
    Rows lstConfig;
    // The node being played (a node of the manager's current route), or null.
    RoutesNode* routeMapNode = nullptr;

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

    std::string typeName() const override { return "GatheringManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IELoad();
    engine::Routine BackToLobbyAfterNotice();
    const SheetConfigData* CurrentRow() const;
    void ShowLoadError(const std::string& reason);
};

void from_json(const nlohmann::ordered_json& json, GatheringManager::RouterServerData& data);

}  // namespace Dravik::Tessel
