#pragma once
// A route node's fields and link operations, shared by the route's node record and its unused
// twin. Links join adjacent layers: `incoming` one layer lower, `outgoing` one layer higher.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "gathering/config/MiniGameType.h"
#include "gathering/route/RoutesPoint.h"

namespace Dravik::Tessel {

class RouteNodeFields {
public:
    RouteNodeFields(MiniGameType nodeType, std::string blueprintName, RoutesPoint point)
        : point(point), nodeType(nodeType), blueprintName(std::move(blueprintName)) {}

    RoutesPoint point;
    std::vector<RoutesPoint> incoming;
    std::vector<RoutesPoint> outgoing;
    MiniGameType nodeType = MiniGameType::Chopping;
    std::string blueprintName;
    engine::Vec2 position;

    // Appends unless an equal point is already there.
    void AddIncoming(const RoutesPoint& p) { AddOnce(incoming, p); }
    void AddOutgoing(const RoutesPoint& p) { AddOnce(outgoing, p); }
    // Removes every equal point.
    void RemoveIncoming(const RoutesPoint& p) { RemoveAll(incoming, p); }
    void RemoveOutgoing(const RoutesPoint& p) { RemoveAll(outgoing, p); }
    bool HasNoConnections() const { return incoming.empty() && outgoing.empty(); }

private:
    static void AddOnce(std::vector<RoutesPoint>& list, const RoutesPoint& p);
    static void RemoveAll(std::vector<RoutesPoint>& list, const RoutesPoint& p);
};

// The same record as RoutesNode, never written as JSON; nothing makes one.
class Node : public RouteNodeFields {
public:
    using RouteNodeFields::RouteNodeFields;
};

}  // namespace Dravik::Tessel
