/*
 * Builds the object tree of the route map under one root and returns pointers to its main
 * components. The root is off while components are added and their references filled in, and it
 * goes on as the last step, so an Awake that checks its wiring finds it complete. The node, line
 * and strip templates hang under a child that stays off; RoutesMapView later copies the node and
 * line ones. The route map manager belongs to the caller and is given its view and camera control
 * here.
 */
#include "gathering/route_view/RouteMapWorld.h"

#include <string>

#include "core/ui/views/UiParts.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MobileInputHandler.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/BgLoopBuilder.h"
#include "gathering/route_view/DottedLineRenderer.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"

namespace Dravik::Tessel {

using engine::GameObject;

namespace {

struct BlueprintArt {
    MiniGameType type;
    const char* path;
};

// BuildRouteMapWorld names each blueprint with MiniGameTypeName(type), and RoutesMapView::ShowMap
// looks it up by the route node's blueprintName. The two texts must agree: a node whose name
// matches no entry is set up with a null blueprint.
constexpr BlueprintArt kBlueprints[] = {
    {MiniGameType::Chopping, "route/node_chopping"},
    {MiniGameType::Mining, "route/node_mining"},
    {MiniGameType::Fishing, "route/node_fishing"},
    {MiniGameType::Mystery, "route/node_mystery"},
    {MiniGameType::TreasureChest, "route/node_treasure"},
    {MiniGameType::Boss, "route/node_boss"},
};

engine::SpriteRenderer& Picture(GameObject& object, const char* path, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = AppViews::SpriteAt(path);
    sprite.sortingOrder = order;
    return sprite;
}

// The view copies this object once per route node and looks for the RouteMapNode on the top
// object; without it, it stops drawing nodes. The parts stack by sorting order: picture 10, ring
// 11, swirl 12. The swirl starts off.
GameObject& NodeTemplate(GameObject& templates) {
    GameObject& node = GameObject::Create("Node", &templates);
    auto& drawn = node.AddComponent<RouteMapNode>();
    drawn.sr = &Picture(node, "route/node_chopping", RouteMapLook::kNodeOrder);
    node.AddComponent<engine::CircleCollider>().radius = RouteMapLook::kNodeRadius;
    GameObject& ring = GameObject::Create("VisitedCircle", &node);
    drawn.visitedCircle = &Picture(ring, "route/ring", RouteMapLook::kNodeOrder + 1);
    GameObject& swirl = GameObject::Create("Swirl", &node);
    drawn.swirl = &Picture(swirl, "route/swirl", RouteMapLook::kNodeOrder + 2);
    swirl.SetActive(false);
    return node;
}

// Order 5 puts a line above the sliced background (-20) and below the node pictures (10).
// RoutesMapView::DrawLine gives each copy its points and throws away a copy that has no
// LineRenderer.
GameObject& LineTemplate(GameObject& templates) {
    GameObject& line = GameObject::Create("Line", &templates);
    auto& lr = line.AddComponent<engine::LineRenderer>();
    lr.widthMultiplier = RouteMapLook::kLineWidth;
    lr.sprite = AppViews::SpriteAt("route/line_dot");
    lr.sortingOrder = RouteMapLook::kLineOrder;
    line.AddComponent<DottedLineRenderer>();
    return line;
}

GameObject& StripPiece(GameObject& templates, const char* name, const char* path) {
    GameObject& piece = GameObject::Create(name, &templates);
    Picture(piece, path, RouteMapLook::kStripOrder);
    return piece;
}

}  // namespace

RouteMapWorld BuildRouteMapWorld(RoutesMapManager& manager) {
    RouteMapWorld world;
    GameObject& root = GameObject::Create("RouteMapWorld");
    root.SetActive(false);

    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition({0, 0, -10});
    world.camera = &cameraObject.AddComponent<engine::Camera>();
    world.camera->orthographicSize = RouteMapLook::kCameraSize;
    world.input = &GameObject::Create("TouchInput", &root).AddComponent<MobileInputHandler>();
    world.cameraControl = &cameraObject.AddComponent<CameraMobileControl>();
    world.cameraControl->Cam = world.camera;
    world.cameraControl->touchInputController = world.input;
    world.cameraControl->CamZoomMin = RouteMapLook::kZoomMin;
    world.cameraControl->CamZoomMax = RouteMapLook::kZoomMax;

    // Templates stay off; their copies are switched on.
    GameObject& templates = GameObject::Create("Templates", &root);
    GameObject& stripObject = GameObject::Create("BgStrip", &root);
    world.strip = &stripObject.AddComponent<BgLoopBuilder>();
    GameObject& container = GameObject::Create("Pieces", &stripObject);
    world.strip->container = &container.transform();
    world.strip->leftPrefab = &StripPiece(templates, "StripLeft", "route/strip_left");
    world.strip->loopPrefab = &StripPiece(templates, "StripLoop", "route/strip_loop");
    world.strip->rightPrefab = &StripPiece(templates, "StripRight", "route/strip_right");
    world.strip->padding = 6;
    world.strip->scale = 1;

    GameObject& viewObject = GameObject::Create("RoutesMapView", &root);
    RoutesMapView& view = viewObject.AddComponent<RoutesMapView>();
    // RoutesMapView::Awake sets cam again, from Camera::main(), once the root goes on.
    view.cam = world.camera;
    view.mapManager = &manager;
    view.bgLoopBuilder = world.strip;
    // The strip is the map's scenery: off with it while a game is played over the map.
    view.gameObjectOthers.push_back(&stripObject);
    view.nodePrefab = &NodeTemplate(templates);
    view.linePrefab = &LineTemplate(templates);
    // In the default bottom-to-top orientation the map's origin goes this far above the camera:
    // camera y 0 gives y 2.
    view.orientationOffset = 2;
    view.background = AppViews::SpriteAt("route/background");
    view.backgroundColor = engine::Color::FromBytes(255, 255, 255, 230);
    // The background is 11 wide and, with a margin of 2 at both ends, span + 4 tall: a route span
    // of 20 gives 24.
    view.xSize = 11;
    view.yOffset = 2;
    view.visitedColor = engine::Color::White();
    view.lockedColor = engine::Color::FromBytes(128, 128, 128);
    for (const BlueprintArt& art : kBlueprints)
        view.nodeBlueprints.push_back(
            {AppViews::SpriteAt(art.path), art.type, std::string(MiniGameTypeName(art.type))});
    world.view = &view;

    auto& tracker = viewObject.AddComponent<RoutesMapPlayerTracker>();
    tracker.mapManager = &manager;
    tracker.view = &view;
    world.tracker = &tracker;

    manager.view = &view;
    manager.cammeraControl = world.cameraControl;

    // This has to come before the root goes on, or the templates themselves would be active in the
    // scene beside their copies.
    templates.SetActive(false);
    root.SetActive(true);
    return world;
}

}  // namespace Dravik::Tessel
