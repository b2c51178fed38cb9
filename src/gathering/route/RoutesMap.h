#pragma once
// A route: every node (owned here, at stable addresses: views and the trip hold plain pointers
// to them for as long as the map lives), the path of completed nodes (the last entry is where the
// player stands) and two labels nothing reads.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/route/RoutesNode.h"

namespace Dravik::Tessel {

class RoutesMap {
public:
    using Nodes = std::vector<std::unique_ptr<RoutesNode>>;

    RoutesMap(std::string configName, std::string bossNodeName, Nodes nodes,
              std::vector<RoutesPoint> path);

    Nodes nodes;
    std::vector<RoutesPoint> path;
    std::string bossNodeName;
    std::string configName;

    // The first Boss node, or null.
    RoutesNode* GetBossNode() const;
    // Boss y minus the y of the first node on layer 0; 0 when either is missing.
    float DistanceBetweenFirstAndLastLayers() const;
    // The first node at that point, or null.
    RoutesNode* GetNode(const RoutesPoint& point) const;
    // Always empty: the route is written as JSON only into log lines (see to_json).
    std::string ToJson() const { return {}; }
};

void to_json(nlohmann::ordered_json& json, const RoutesMap& map);

}  // namespace Dravik::Tessel
