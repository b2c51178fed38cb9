/*
 * Holds a finished route and answers lookups by scanning the nodes in stored order, so the first
 * match wins. The lookups are const yet return pointers through which the nodes can be changed.
 */
#include "gathering/route/RoutesMap.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

// Both labels are plain strings, so swapping them in a call still compiles; configName comes
// first.
RoutesMap::RoutesMap(std::string configName, std::string bossNodeName, Nodes nodes,
                     std::vector<RoutesPoint> path)
    : nodes(std::move(nodes)),
      path(std::move(path)),
      bossNodeName(std::move(bossNodeName)),
      configName(std::move(configName)) {}

RoutesNode* RoutesMap::GetBossNode() const {
    for (const auto& node : nodes) {
        if (node->nodeType == MiniGameType::Boss) return node.get();
    }
    return nullptr;
}

// Uses the nodes' final positions: a boss at y 12.5 and a first node at 0.5 give 12.
float RoutesMap::DistanceBetweenFirstAndLastLayers() const {
    const RoutesNode* boss = GetBossNode();
    const RoutesNode* first = nullptr;
    for (const auto& node : nodes) {
        if (node->point.y == 0) {
            first = node.get();
            break;
        }
    }
    if (!boss || !first) return 0;
    return boss->position.y - first->position.y;
}

RoutesNode* RoutesMap::GetNode(const RoutesPoint& point) const {
    for (const auto& node : nodes) {
        if (node->point == point) return node.get();
    }
    return nullptr;
}

void to_json(nlohmann::ordered_json& json, const RoutesMap& map) {
    json = nlohmann::ordered_json::object();
    auto nodes = nlohmann::ordered_json::array();
    // Nodes are written by value, so every pointer in the list must be set.
    for (const auto& node : map.nodes)
        nodes.push_back(*node);
    json["nodes"] = std::move(nodes);
    json["path"] = map.path;
    json["bossNodeName"] = map.bossNodeName;
    json["configName"] = map.configName;
}

}  // namespace Dravik::Tessel
