#pragma once
// The route-map scene's holder of the current route (`CurrentMap`) and its layered
// configuration (`config`), which for the trip's fixed-layout route is also the fee table: the
// node at (x, y) finds its entry as config.layers[y].miniGames[x]. Each build replaces both, has
// the route drawn and, two end-of-frames later, hands the drawn route's bounds (padded by
// cameraPaddingBound) to the camera.
//
// The scene links the route view (`view`) and the pan and zoom camera (`cammeraControl`); the
// callables `showMap`, `viewBound` and `setCameraBounds`, when set, stand in for them (tests).
// With neither, the build only holds the route.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gathering/config/SheetConfigData.h"
#include "gathering/route/GatheringRouteData.h"
#include "gathering/route/RoutesMap.h"

namespace Dravik::Tessel {

class CameraMobileControl;
class RoutesMapView;

class RoutesMapManager : public engine::Component {
public:
    using Rows = std::vector<std::shared_ptr<SheetConfigData>>;

    static constexpr int kRandomLayers = 15;

    GatheringRouteData config;
    engine::Ref<RoutesMapView> view;
    engine::Ref<CameraMobileControl> cammeraControl;
    // Margin of the camera bounds: x, y added to the minimum corner, width, height to the maximum.
    engine::Rect cameraPaddingBound;

    // The route view draws a route (a null map shows nothing).
    std::function<void(RoutesMap* map)> showMap;
    // The drawn route's bounds: minimum x, y in the position, maximum x, y in width, height.
    std::function<std::optional<engine::Rect>()> viewBound;
    // The camera's boundaryMin and boundaryMax; the camera recomputes its allowed positions.
    std::function<void(engine::Vec2 boundaryMin, engine::Vec2 boundaryMax)> setCameraBounds;

    RoutesMap* CurrentMap() const { return currentMap_.get(); }
    void CurrentMap(std::unique_ptr<RoutesMap> map) { currentMap_ = std::move(map); }

    // The trip's build: the fixed-layout route and its rows in layer order.
    void GenerateWithCustom(std::unique_ptr<RoutesMap> map, const Rows& rows);
    // The same with ready layers.
    void GenerateWithCustom2(std::unique_ptr<RoutesMap> map,
                             std::vector<RouteCheckPointLayer> layers);
    // The rows' configuration, routed by the random generator (one column: a chain).
    void GenerateView(const Rows& rows);
    // A random configuration of 15 layers, routed by the random generator.
    void GenerateNewMap();
    // Logs "TODO save map" when a route exists; nothing is stored.
    void SaveMap();

    // The entry of the node at `point` in the fee table, or null when there is none.
    const MiniGameData* GetMiniGameData(const RoutesPoint& point) const;

    std::string typeName() const override { return "RoutesMapManager"; }

protected:
    // The scene goes (a load or the app quitting): the route is saved as on quit.
    void OnDestroy() override { SaveMap(); }

private:
    void StartBuild(int oneColumn);
    void AddRowLayers(const Rows& rows);
    static void SetLayerSpacing(RouteCheckPointLayer& layer, int index);
    void ShowAndBound();
    std::optional<engine::Rect> DrawnBound() const;
    void SetCameraBounds(engine::Vec2 boundaryMin, engine::Vec2 boundaryMax);
    engine::Routine delayPosition();

    std::unique_ptr<RoutesMap> currentMap_;
};

}  // namespace Dravik::Tessel
