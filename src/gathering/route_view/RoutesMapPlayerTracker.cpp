/*
 * Decides whether a tapped node may be entered and records it once it is completed. SelectNode
 * checks the tap against the route's path and raises OnEnterMap; the path grows only in
 * OnCompleteNode, which then saves the map and recolours the view.
 */
#include "gathering/route_view/RoutesMapPlayerTracker.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RoutesMapView.h"

namespace Dravik::Tessel {

void RoutesMapPlayerTracker::Awake() {
    Instance = this;
    engine::Wiring(*this).Need("mapManager", mapManager).Need("view", view);
}

void RoutesMapPlayerTracker::OnDestroy() {
    // A tracker that has already been replaced as Instance must not clear its successor or the
    // shared listeners.
    if (Instance.get() != this) return;
    Instance = nullptr;
    OnEnterMap.RemoveAllListeners();
}

bool RoutesMapPlayerTracker::Admits(const RouteMapNode& m) const {
    const RoutesMap* map = mapManager ? mapManager->CurrentMap() : nullptr;
    const RoutesNode* node = m.Node();
    if (!map || !node) return false;
    // With nothing completed, the nodes of layer 0 are the starts.
    if (map->path.empty()) return node->point.y == 0;
    const RoutesNode* current = map->GetNode(map->path.back());
    return current && std::ranges::find(current->outgoing, node->point) != current->outgoing.end();
}

void RoutesMapPlayerTracker::SelectNode(RouteMapNode& m) {
    if (locked_) return;
    engine::Log::Info("Selected node: " + (m.Node() ? m.Node()->point.ToString() : "none"));
    if (!Admits(m)) {
        engine::Log::Info("Selected node cannot be accessed");
        return;
    }
    if (OnEnterMap.listenerCount() > 0) OnEnterMap.Invoke(m.Node()->nodeType, m);
}

void RoutesMapPlayerTracker::OnCompleteNode(RouteMapNode& m) {
    locked_ = lockAfterSelecting;
    RoutesMap* map = mapManager ? mapManager->CurrentMap() : nullptr;
    // The path grows first, because saving and both recolouring calls work from it.
    if (map && m.Node()) map->path.push_back(m.Node()->point);
    if (mapManager) mapManager->SaveMap();
    if (view) {
        view->SetAttainableNodes();
        view->SetLineColors();
    }
    m.ShowSwirlAnimation();
}

// Unlike SelectNode, this checks neither the lock nor the path.
void RoutesMapPlayerTracker::EnterNode(RouteMapNode& m) {
    const RoutesNode* node = m.Node();
    if (!node) return;
    engine::Log::Info("Entering node: " + node->blueprintName +
                      " of type: " + std::string(MiniGameTypeName(node->nodeType)));
    if (OnEnterMap.listenerCount() > 0) OnEnterMap.Invoke(node->nodeType, m);
}

}  // namespace Dravik::Tessel
