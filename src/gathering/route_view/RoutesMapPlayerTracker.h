#pragma once
// The player's progress over the route of the route-map scene (the current route's path: the
// completed nodes in order, the last the one the player stands on). A tapped node is admitted
// when it is a start node and nothing is done yet, or one the last completed node leads to; an
// admitted node is announced through OnEnterMap and nothing changes until the trip reports it
// completed. Published as Instance while it lives; when it goes, OnEnterMap loses its listeners.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "gathering/config/MiniGameType.h"

namespace Dravik::Tessel {

class RouteMapNode;
class RoutesMapManager;
class RoutesMapView;

class RoutesMapPlayerTracker : public engine::Component {
public:
    // Raised synchronously with the admitted node's type and the drawn node.
    inline static engine::ui::UiEvent<MiniGameType, RouteMapNode&> OnEnterMap;
    inline static engine::Ref<RoutesMapPlayerTracker> Instance;

    // Scene settings.
    bool lockAfterSelecting = false;  // what Locked becomes after each completed node
    float enterNodeDelay = 1;         // not read
    engine::Ref<RoutesMapManager> mapManager;
    engine::Ref<RoutesMapView> view;

    // While true, taps select nothing.
    bool Locked() const { return locked_; }
    void Locked(bool locked) { locked_ = locked; }

    // A drawn node was tapped.
    void SelectNode(RouteMapNode& m);
    // The trip finished the node: it joins the path and the map is recoloured.
    void OnCompleteNode(RouteMapNode& m);
    // Announces the node as an admitted selection does.
    static void EnterNode(RouteMapNode& m);

    std::string typeName() const override { return "RoutesMapPlayerTracker"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Admits(const RouteMapNode& m) const;

    bool locked_ = false;
};

}  // namespace Dravik::Tessel
