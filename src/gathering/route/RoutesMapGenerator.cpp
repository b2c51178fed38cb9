/*
 * Builds a random layered route from a configuration. It draws the layer distances, lays a full
 * grid of nodes, walks random paths from the boss down to layer 0, shifts the positions, turns the
 * paths into links, untangles crossings and keeps just the linked nodes. The steps pass their
 * results through static members, so their order is fixed and two GetMap calls must not overlap.
 */
#include "gathering/route/RoutesMapGenerator.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/foundation/ShufflingExtension.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "values/NumberText.h"

namespace Dravik::Tessel {

// After a successful run config, layerDistances and paths keep their values until the next one;
// nodes is emptied.
GatheringRouteData RoutesMapGenerator::config;
std::vector<float> RoutesMapGenerator::layerDistances;
std::vector<std::vector<RoutesPoint>> RoutesMapGenerator::paths;
std::vector<std::vector<std::unique_ptr<RoutesNode>>> RoutesMapGenerator::nodes;

namespace {

std::string Num(float value) {
    return Dravikon::FormatNumber(value).Text();
}

int Width() {
    return RoutesMapGenerator::config.GridWidth();
}

int LayerCount() {
    return static_cast<int>(RoutesMapGenerator::config.layers.size());
}

}  // namespace

std::unique_ptr<RoutesMap> RoutesMapGenerator::GetMap(const GatheringRouteData* conf) {
    if (!conf) {
        engine::Log::Warning("Config was null in MapGenerator.Generate()");
        return nullptr;
    }
    // Checking comes before any shared state changes, so a rejected configuration leaves the last
    // run's values alone.
    if (!Validate(*conf)) return nullptr;
    config = *conf;
    nodes.clear();
    paths.clear();

    GenerateLayerDistances();
    for (int i = 0; i < LayerCount(); ++i)
        PlaceLayer(i);
    GeneratePaths();
    RandomizeNodePositions();
    SetUpConnections();
    RemoveCrossConnections();

    // Grid nodes that no path touched have no links and are dropped here. The moves leave null
    // pointers in the grid, hence the clear right after.
    RoutesMap::Nodes kept;
    for (auto& layer : nodes) {
        for (auto& node : layer) {
            if (!node->HasNoConnections()) kept.push_back(std::move(node));
        }
    }
    nodes.clear();
    return std::make_unique<RoutesMap>("", "boss", std::move(kept), std::vector<RoutesPoint>{});
}

// Later steps index miniGames by column unchecked, so each layer needs an entry per column: maxima
// of 3 and 4 make the grid 4 wide. Three layers are the least because walks start one below the
// boss and must still descend to layer 0.
bool RoutesMapGenerator::Validate(const GatheringRouteData& conf) {
    const int width = conf.GridWidth();
    std::string problem;
    if (conf.layers.size() < 3) {
        problem = "it has " + std::to_string(conf.layers.size()) + " layers, fewer than 3";
    } else if (width < 1) {
        problem = "its grid is " + std::to_string(width) + " columns wide";
    } else {
        for (std::size_t i = 0; i < conf.layers.size(); ++i) {
            if (conf.layers[i].miniGames.size() < static_cast<std::size_t>(width)) {
                problem = "layer " + std::to_string(i) + " has " +
                          std::to_string(conf.layers[i].miniGames.size()) + " entries for a grid " +
                          std::to_string(width) + " wide";
                break;
            }
        }
    }
    if (problem.empty()) return true;
    engine::Log::Warning("MapGenerator.Generate(): no route, the configuration is unusable: " +
                         problem);
    return false;
}

// Each distance is drawn once and stored, so placement and the later shifting work from the same
// numbers.
void RoutesMapGenerator::GenerateLayerDistances() {
    layerDistances.clear();
    for (const auto& layer : config.layers)
        layerDistances.push_back(layer.distanceFromPreviousLayer.GetValue());
}

// Sums the distances up to and including this layer: 1, 2 and 3 put layer 2 at height 6.
float RoutesMapGenerator::GetDistanceToLayer(int layerIndex) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layerDistances.size())) return 0;
    float height = 0;
    for (int i = 0; i <= layerIndex; ++i)
        height += layerDistances[static_cast<std::size_t>(i)];
    return height;
}

void RoutesMapGenerator::PlaceLayer(int layerIndex) {
    const auto& layer = config.layers[static_cast<std::size_t>(layerIndex)];
    const int width = Width();
    const float a = layer.nodesApartDistance;
    std::vector<std::unique_ptr<RoutesNode>> row;
    for (int c = 0; c < width; ++c) {
        const MiniGameType type = layer.miniGames[static_cast<std::size_t>(c)].nodeType;
        auto node = std::make_unique<RoutesNode>(type, std::string(MiniGameTypeName(type)),
                                                 RoutesPoint(c, layerIndex));
        // Width 4 and spacing 2 give x of -4, -2, 0 and 2.
        node->position = {a * static_cast<float>(c) - a * static_cast<float>(width) * 0.5f,
                          GetDistanceToLayer(layerIndex)};
        row.push_back(std::move(node));
    }
    nodes.push_back(std::move(row));
}

RoutesPoint RoutesMapGenerator::GetFinalNode() {
    const int width = Width();
    // Width 5 gives column 2; width 4 has no middle, so a draw picks 2 or 1.
    int column = width / 2;
    if (width % 2 == 0 && engine::Random::Shared().Range(0, 2) == 1) column = width / 2 - 1;
    return {column, LayerCount() - 1};
}

void RoutesMapGenerator::GeneratePaths() {
    const RoutesPoint boss = GetFinalNode();
    const int s = config.numOfStartingNodes.GetValue();
    const int p = config.numOfPreBossNodes.GetValue();
    const int width = Width();

    std::vector<int> columns;
    for (int c = 0; c < width; ++c)
        columns.push_back(c);
    // Taking the first p shuffled columns makes the pre-boss points distinct.
    ShufflingExtension::Shuffle(columns);
    std::vector<RoutesPoint> preBoss;
    for (int i = 0; i < std::min(p, width); ++i)
        preBoss.emplace_back(columns[static_cast<std::size_t>(i)], LayerCount() - 2);

    // Each stored path runs downwards, boss first and layer 0 last; the steps below rely on that
    // order.
    auto walk = [&](const RoutesPoint& from) {
        auto path = Path(from, 0, width);
        path.insert(path.begin(), boss);
        paths.push_back(std::move(path));
    };
    int attempts = 0;
    for (const auto& point : preBoss) {
        walk(point);
        ++attempts;
    }
    // Every pre-boss point has had one walk by now. More are added until s different start columns
    // are reached or the attempt limit ends the search, so a route can have fewer starts than s.
    // An empty preBoss leaves no paths at all.
    while (!preBoss.empty() && !PathsLeadToAtLeastNDifferentPoints(paths, s) &&
           attempts < kMaxPathAttempts) {
        walk(ShufflingExtension::Random(preBoss));
        ++attempts;
    }
    engine::Log::Info("Attempts to generate paths: " + std::to_string(attempts));
}

// Each step moves one layer and at most one column sideways, staying inside the grid: from column
// 0 of 3 the choices are 0 and 1. Both end points are part of the result.
std::vector<RoutesPoint> RoutesMapGenerator::Path(RoutesPoint from, int targetLayer, int width) {
    if (from.y == targetLayer) {
        engine::Log::Error("Points are on same layers, return");
        return {};
    }
    const int step = targetLayer > from.y ? 1 : -1;
    std::vector<RoutesPoint> path{from};
    while (path.back().y != targetLayer) {
        const RoutesPoint last = path.back();
        std::vector<int> candidates{last.x};
        if (last.x - 1 >= 0) candidates.push_back(last.x - 1);
        if (last.x + 1 < width) candidates.push_back(last.x + 1);
        path.emplace_back(ShufflingExtension::Random(candidates), last.y + step);
    }
    return path;
}

bool RoutesMapGenerator::PathsLeadToAtLeastNDifferentPoints(
    const std::vector<std::vector<RoutesPoint>>& list, int n) {
    // Counts distinct columns at the paths' ends: 0, 2 and 2 count as two.
    std::set<int> ends;
    for (const auto& path : list) {
        if (!path.empty()) ends.insert(path.back().x);
    }
    return static_cast<int>(ends.size()) >= n;
}

void RoutesMapGenerator::RandomizeNodePositions() {
    auto& random = engine::Random::Shared();
    for (int i = 0; i < LayerCount(); ++i) {
        const float a = config.layers[static_cast<std::size_t>(i)].nodesApartDistance;
        const float dPrev = layerDistances[static_cast<std::size_t>(i)];
        const float dNext =
            i + 1 < LayerCount() ? layerDistances[static_cast<std::size_t>(i + 1)] : 0.f;
        for (auto& node : nodes[static_cast<std::size_t>(i)]) {
            const float rx = random.Range(-1.f, 1.f);
            const float ry = random.Range(-1.f, 1.f);
            // A negative ry moves the node towards the layer below, a positive one towards the
            // layer above. With dPrev 4, dNext 8 and ry 0.5 this is 2, halved again below to a
            // shift of 1. The top layer has dNext 0, so it can only move down.
            const float yOff = dPrev <= 0 ? dPrev : ry * (ry < 0 ? dPrev : dNext) * 0.5f;
            engine::Log::Info("index: " + std::to_string(i) + " y: " + Num(yOff) + "  " + Num(ry) +
                              "  distToPreviousLayer: " + Num(dPrev) + " distToNextLayer " +
                              Num(dNext));
            // The shift is at most a quarter of the spacing, so neighbouring columns cannot swap
            // places.
            node->position.x += rx * a * 0.5f * 0.5f;
            node->position.y += yOff * 0.5f;
        }
    }
}

// Relies on rows being stored in layer order and nodes in column order, and returns null outside
// the grid.
RoutesNode* RoutesMapGenerator::GetNode(const RoutesPoint& p) {
    if (p.y < 0 || p.y >= static_cast<int>(nodes.size())) return nullptr;
    const auto& layer = nodes[static_cast<std::size_t>(p.y)];
    if (p.x < 0 || p.x >= static_cast<int>(layer.size())) return nullptr;
    return layer[static_cast<std::size_t>(p.x)].get();
}

// Both ends are updated together, since HasNoConnections and the crossing test read the lists
// separately.
void RoutesMapGenerator::Link(RoutesNode& lower, RoutesNode& upper) {
    lower.AddOutgoing(upper.point);
    upper.AddIncoming(lower.point);
}

void RoutesMapGenerator::Unlink(RoutesNode& lower, RoutesNode& upper) {
    lower.RemoveOutgoing(upper.point);
    upper.RemoveIncoming(lower.point);
}

// Going down a path, the previous point is the node above and the next one the node below. Inner
// links are thus made from both ends; AddOnce keeps a single copy.
void RoutesMapGenerator::SetUpConnections() {
    for (const auto& path : paths) {
        for (std::size_t k = 0; k < path.size(); ++k) {
            RoutesNode* node = GetNode(path[k]);
            if (!node) continue;
            if (k > 0) {
                if (RoutesNode* above = GetNode(path[k - 1])) Link(*node, *above);
            }
            if (k + 1 < path.size()) {
                if (RoutesNode* below = GetNode(path[k + 1])) Link(*below, *node);
            }
        }
    }
}

void RoutesMapGenerator::RemoveCrossConnections() {
    auto contains = [](const std::vector<RoutesPoint>& list, const RoutesPoint& p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    for (int x = 0; x < Width() - 1; ++x) {
        for (int y = 0; y < LayerCount() - 1; ++y) {
            RoutesNode* node = GetNode({x, y});
            RoutesNode* right = GetNode({x + 1, y});
            RoutesNode* top = GetNode({x, y + 1});
            RoutesNode* topRight = GetNode({x + 1, y + 1});
            if (!node || !right || !top || !topRight) continue;
            if (node->HasNoConnections() || right->HasNoConnections() || top->HasNoConnections() ||
                topRight->HasNoConnections())
                continue;
            // A crossing is a pair of diagonals in one grid cell, such as (1,2) to (2,3) with
            // (2,2) to (1,3).
            if (!contains(node->outgoing, topRight->point) ||
                !contains(right->outgoing, top->point))
                continue;
            // The vertical links come first so that all four nodes stay connected even when both
            // diagonals go.
            Link(*node, *top);
            Link(*right, *topRight);
            const float r = engine::Random::Shared().Range(0.f, 1.f);
            // About a fifth of crossings lose both diagonals; the rest lose one or the other with
            // equal chance.
            if (r < 0.2f) {
                Unlink(*node, *topRight);
                Unlink(*right, *top);
            } else if (r < 0.6f) {
                Unlink(*node, *topRight);
            } else {
                Unlink(*right, *top);
            }
        }
    }
}

}  // namespace Dravik::Tessel
