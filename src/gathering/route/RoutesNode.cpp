/*
 * Turns a route node into JSON with its keys in insertion order, replacing whatever the target
 * held.
 */
#include "gathering/route/RoutesNode.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const RoutesNode& node) {
    json = nlohmann::ordered_json::object();
    json["point"] = node.point;
    json["incoming"] = node.incoming;
    json["outgoing"] = node.outgoing;
    // Written as the enum's number, so renumbering the types changes the output.
    json["nodeType"] = static_cast<int>(node.nodeType);
    json["blueprintName"] = node.blueprintName;
    json["position"] = {{"x", node.position.x}, {"y", node.position.y}};
}

}  // namespace Dravik::Tessel
