#pragma once
// Draws the current route of the route-map scene: a copy of the node template per route node
// (with its blueprint's picture), a straight line per link, an optional sliced background and
// the background strip, all under "OuterMapParent" / "MapParentWithAScroll", turned to one of
// four orientations with the node pictures kept upright. It colours nodes and lines by the
// player's progress (the current route's path), switches the map off while a mini-game runs,
// and measures what it drew for the camera. Published as Instance while it lives.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/world/Camera.h"
#include "gathering/route/GatheringRouteData.h"
#include "gathering/route/RoutesMap.h"
#include "gathering/route_view/LineConnection.h"
#include "gathering/route_view/NodeBlueprint.h"

namespace Dravik::Tessel {

class BgLoopBuilder;
class RouteMapNode;
class RoutesMapManager;

class RoutesMapView : public engine::Component {
public:
    enum class MapOrientation : std::int32_t {
        BottomToTop = 0,
        TopToBottom = 1,
        RightToLeft = 2,
        LeftToRight = 3,
    };

    static constexpr engine::Color kGrey = engine::Color::FromBytes(128, 128, 128);
    // Drawing order of the sliced background: behind the lines and nodes.
    static constexpr int kBackgroundOrder = -20;

    inline static engine::Ref<RoutesMapView> Instance;

    // Scene settings.
    bool generateBackground = true;
    std::vector<engine::Ref<engine::GameObject>> gameObjectOthers;
    engine::Ref<BgLoopBuilder> bgLoopBuilder;
    std::vector<NodeBlueprint> nodeBlueprints;
    engine::Ref<RoutesMapManager> mapManager;
    MapOrientation orientation = MapOrientation::BottomToTop;
    std::vector<GatheringRouteData> allMapConfigs;  // not read
    engine::Ref<engine::GameObject> nodePrefab;
    float orientationOffset = 0;  // world units at both ends along the route
    std::shared_ptr<const engine::Sprite> background;
    engine::Color backgroundColor = engine::Color::White();
    float xSize = 0;    // background width, world units
    float yOffset = 0;  // background margin beyond each end, world units
    engine::Ref<engine::GameObject> linePrefab;
    std::int32_t linePointsCount = 10;
    float offsetFromNodes = 0.5f;  // world units between a line's end and the node centre
    engine::Color visitedColor = engine::Color::White();
    engine::Color lockedColor = kGrey;
    engine::Color lineVisitedColor = engine::Color::White();
    engine::Color lineLockedColor = kGrey;

    // Made by ShowMap.
    engine::Ref<engine::GameObject> firstParent;
    engine::Ref<engine::GameObject> mapParent;
    std::vector<std::vector<RoutesPoint>> paths;  // not read
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<RouteMapNode>> MapNodes;
    std::vector<LineConnection> lineConnections;

    // Draws the route; a null route logs a warning and leaves nothing drawn.
    void ShowMap(const RoutesMap* m);
    // Destroys what was drawn (at the end of the frame; it is off at once).
    void ClearMap();
    void DisableMap();
    void EnableMap();
    RouteMapNode* GetNode(const RoutesPoint& point) const;
    const NodeBlueprint* GetBlueprint(const std::string& name) const;
    const NodeBlueprint* GetBlueprint(MiniGameType type) const;
    // Minimum x, y of mapParent's children's world positions in (x, y), maximum in
    // (width, height); the largest float and its negative when nothing is drawn.
    engine::Rect getBound() const;
    // Whether anything is drawn for getBound to measure.
    bool HasDrawnObjects() const;
    // The node and line colours by the current route's path.
    void SetAttainableNodes();
    void SetLineColors();
    // Clears the map and makes new empty parents; the configuration is not read.
    void ManualGenMap(const GatheringRouteData& config);

    std::string typeName() const override { return "RoutesMapView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const RoutesMap* CurrentMap() const;
    void MakeParents();
    void DrawLine(RouteMapNode& from, RouteMapNode& to);
    void ScheduleStrip();
    void ApplyOrientation(const RoutesMap& m);
    void MakeBackground(const RoutesMap& m);
    RouteMapNode* BossOrLastNode() const;
};

}  // namespace Dravik::Tessel
