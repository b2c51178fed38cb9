/*
 * Builds the route-map scene in code and returns its trip controller. The interface parts come
 * first, then the route manager and its world, and last the controller, which is given references
 * to all of them. The controller wakes at the very end, when its references are set.
 */
#include "gathering/trip/RouteMapScene.h"

#include "core/ui/UINotify.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapWorld.h"
#include "gathering/route_view/RoutesMapView.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIToastFishing.h"
#include "gathering/trip/views/TripUi.h"
#include "gathering/trip/views/TripViews.h"

namespace Dravik::Tessel {

using engine::GameObject;
using namespace engine::ui;

GatheringManager& BuildRouteMapScene() {
    GameObject& canvas = AppViews::BuildAppCanvas("RouteMapUI");

    // Drawn first: the popups open over the header and the skip button.
    TripUi trip = BuildTripUi(canvas);
    // The order of these calls is the drawing order on the canvas, so a new overlay belongs after
    // what it must cover.
    UIPopupLE& feePopup = TripViews::BuildPopupLE(canvas);
    UINotify& notify = AppViews::BuildNotify(canvas);
    UIToastFishing& toast = TripViews::BuildToast(canvas);
    GameObject& loading = AppViews::BuildLoadingOverlay(canvas);

    GameObject& managerObject = GameObject::Create("RoutesMapManager");
    auto& routes = managerObject.AddComponent<RoutesMapManager>();
    routes.cameraPaddingBound = {-2, -2, 4, 4};
    RouteMapWorld world = BuildRouteMapWorld(routes);

    GameObject& controllerObject = GameObject::Create("GatheringManager");
    // The object stays inactive while the component is added and wired, so that enabling it finds
    // the fields filled.
    controllerObject.SetActive(false);
    auto& controller = controllerObject.AddComponent<GatheringManager>();
    controller.toast = &toast;
    controller.LeWarning = &feePopup;
    controller.notify = &notify;
    controller.loading = &loading;
    controller.routesMapManager = &routes;
    controller.mapView = world.view;
    // The trip interface was built before the controller existed, so the two are connected here.
    trip.Wire(controller);

    canvas.SetActive(true);
    controllerObject.SetActive(true);
    return controller;
}

}  // namespace Dravik::Tessel
