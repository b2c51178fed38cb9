#pragma once
// The world half of the route-map scene: the main camera with its pan and zoom control and the
// gesture recogniser, the route view with its node and line templates, blueprints, background
// and strip, and the player tracker, linked to the scene's route map manager (which then draws
// through the view and hands the drawn bounds to the camera). Pictures come from the UI's
// sprite cache (assets/route/); without one the nodes still take pointer hits.
namespace engine {
class Camera;
}

namespace Dravik::Tessel {

class BgLoopBuilder;
class CameraMobileControl;
class MobileInputHandler;
class RoutesMapManager;
class RoutesMapPlayerTracker;
class RoutesMapView;

struct RouteMapWorld {
    engine::Camera* camera = nullptr;
    CameraMobileControl* cameraControl = nullptr;
    MobileInputHandler* input = nullptr;
    RoutesMapView* view = nullptr;
    RoutesMapPlayerTracker* tracker = nullptr;
    BgLoopBuilder* strip = nullptr;
};

// Scene values of the route map.
struct RouteMapLook {
    static constexpr float kCameraSize = 6;  // orthographic size at start, world units
    static constexpr float kZoomMin = 3;
    static constexpr float kZoomMax = 12;
    static constexpr float kNodeRadius = 0.55f;  // collider, world units
    static constexpr float kLineWidth = 0.22f;
    static constexpr int kStripOrder = -30;  // behind the sliced background: hills beside it
    static constexpr int kLineOrder = 5;
    static constexpr int kNodeOrder = 10;
};

// Builds it (everything wakes wired) and links `manager` to the view and the camera.
RouteMapWorld BuildRouteMapWorld(RoutesMapManager& manager);

}  // namespace Dravik::Tessel
