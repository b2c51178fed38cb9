#pragma once
// One node of a route: its point, its links, the type it opens and where it is drawn.
// JSON (log lines only): {"point", "incoming", "outgoing", "nodeType", "blueprintName",
// "position": {"x", "y"}}.
#include <nlohmann/json_fwd.hpp>

#include "gathering/route/Node.h"

namespace Dravik::Tessel {

class RoutesNode : public RouteNodeFields {
public:
    using RouteNodeFields::RouteNodeFields;
};

void to_json(nlohmann::ordered_json& json, const RoutesNode& node);

}  // namespace Dravik::Tessel
