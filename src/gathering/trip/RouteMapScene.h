#pragma once
// The route-map scene ("RouteMap"), loaded alone: its own canvas with the trip toast, the
// stamina-fee popup, a notice and a loading overlay; the route map manager with the route's
// world (camera, view, tracker); and the trip controller, which fetches the route configuration
// as it starts.
namespace Dravik::Tessel {

class GatheringManager;

inline constexpr const char* kRouteMapScene = "RouteMap";

GatheringManager& BuildRouteMapScene();

}  // namespace Dravik::Tessel
