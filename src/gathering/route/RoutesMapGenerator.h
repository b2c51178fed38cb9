#pragma once
// Makes a random layered route from a layered configuration: a grid of W candidate nodes per
// layer (W = GridWidth), random paths walked from the boss down to the start layer, jittered
// positions, links along the paths, thinned crossings; the nodes on a path form the route.
// Random numbers come from the shared generator (seed it for a repeatable route). The state is
// static and shared: main thread only, not reentrant.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "gathering/route/GatheringRouteData.h"
#include "gathering/route/RoutesMap.h"

namespace Dravik::Tessel {

class RoutesMapGenerator : public engine::Component {
public:
    static constexpr int kMaxPathAttempts = 100;

    // The route, or null with a warning for a missing configuration, one of fewer than three
    // layers, no columns, or a layer with fewer entries than the grid is wide.
    static std::unique_ptr<RoutesMap> GetMap(const GatheringRouteData* conf);

    static GatheringRouteData config;
    static std::vector<float> layerDistances;
    static std::vector<std::vector<RoutesPoint>> paths;
    static std::vector<std::vector<std::unique_ptr<RoutesNode>>> nodes;

    // The height of layer i: the distances of layers 0 to i added up; 0 outside them.
    static float GetDistanceToLayer(int layerIndex);
    // A walk from `from` one layer at a time to `targetLayer`, the column staying or moving one
    // step, within [0, width); empty (with an error line) when `from` is on that layer.
    static std::vector<RoutesPoint> Path(RoutesPoint from, int targetLayer, int width);
    // The paths' last points lie in at least n distinct columns.
    static bool PathsLeadToAtLeastNDifferentPoints(
        const std::vector<std::vector<RoutesPoint>>& list, int n);
    // The grid node at the point, or null outside the grid.
    static RoutesNode* GetNode(const RoutesPoint& p);

    std::string typeName() const override { return "RoutesMapGenerator"; }

private:
    static bool Validate(const GatheringRouteData& conf);
    static void GenerateLayerDistances();
    static void PlaceLayer(int layerIndex);
    static void GeneratePaths();
    static RoutesPoint GetFinalNode();
    static void RandomizeNodePositions();
    static void SetUpConnections();
    static void RemoveCrossConnections();
    static void Link(RoutesNode& lower, RoutesNode& upper);
    static void Unlink(RoutesNode& lower, RoutesNode& upper);
};

}  // namespace Dravik::Tessel
