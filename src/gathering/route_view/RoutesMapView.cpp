/*
 * Turns a route into scene objects and keeps their colours in step with the player's path. ShowMap
 * clears the old map, makes two nested parents, copies a node per route node, joins them with
 * lines, then turns and places the whole before colouring it and adding the background. The outer
 * parent carries the position and the inner one the rotation. MapNodes and lineConnections record
 * what was drawn, and the colouring methods work from them and from the manager's current map. The
 * drawn nodes point into the route, so it must outlive them or the map must be cleared first.
 */
#include "gathering/route_view/RoutesMapView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/BgLoopBuilder.h"
#include "gathering/route_view/DottedLineRenderer.h"
#include "gathering/route_view/RouteMapNode.h"
#include "values/NumberText.h"

namespace Dravik::Tessel {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The unit vector from a to b in the x-y plane; zero when they meet.
Vec3 Direction(Vec3 a, Vec3 b) {
    const Vec3 d{b.x - a.x, b.y - a.y, 0};
    const float length = d.Length();
    // Two nodes at the same spot would otherwise divide by zero; with a zero vector the line just
    // gets no offset.
    return length > 0 ? d / length : Vec3{};
}

std::string Number(float value) {
    return Dravikon::FormatNumber(value).Text();
}

}  // namespace

// Replaces whatever camera the scene set in cam with the main one.
void RoutesMapView::Awake() {
    Instance = this;
    cam = engine::Camera::main();
    engine::Wiring(*this)
        .Need("mapManager", mapManager)
        .Need("nodePrefab", nodePrefab)
        .Need("linePrefab", linePrefab)
        .Need("bgLoopBuilder", bgLoopBuilder);
}

void RoutesMapView::OnDestroy() {
    // Another view may have taken over Instance by now; it is left alone.
    if (Instance.get() == this) Instance = nullptr;
}

const RoutesMap* RoutesMapView::CurrentMap() const {
    return mapManager ? mapManager->CurrentMap() : nullptr;
}

// The order of the steps matters: lines need all nodes to exist, orientation needs nodes and lines
// in place, and the nodes are set upright only after the map has been turned.
void RoutesMapView::ShowMap(const RoutesMap* m) {
    const std::string json = m ? nlohmann::ordered_json(*m).dump() : "null";
    engine::Log::Info("show map" + json + "  " + (m ? m->ToJson() : std::string()));
    if (!m) {
        engine::Log::Warning("Map was null in MapView.ShowMap()");
        // The nodes drawn before point into a route that is gone.
        ClearMap();
        return;
    }
    ClearMap();
    MakeParents();

    for (const auto& node : m->nodes) {
        // Without a template no node is drawn, but the rest still runs on an empty MapNodes, so
        // the parents exist.
        if (!nodePrefab) break;
        GameObject& copy = engine::Instantiate(*nodePrefab, mapParent.get());
        copy.SetActive(true);
        auto* drawn = copy.GetComponent<RouteMapNode>();
        if (!drawn) {
            engine::Log::Error("RoutesMapView: the node template has no RouteMapNode");
            engine::Destroy(&copy);
            break;
        }
        // The drawn node keeps a pointer into the route rather than a copy of its data. The
        // blueprint is null when no entry has that name.
        drawn->SetUp(node.get(), GetBlueprint(node->blueprintName));
        copy.transform().setLocalPosition({node->position.x, node->position.y, 0});
        MapNodes.emplace_back(drawn);
    }
    ScheduleStrip();

    // A second pass, since GetNode searches MapNodes and a link may lead to a node that comes
    // later in the route. A link to a point that was not drawn gets no line.
    for (std::size_t i = 0; i < MapNodes.size(); ++i) {
        RouteMapNode* from = MapNodes[i].get();
        for (const RoutesPoint& p : from->Node()->outgoing) {
            if (RouteMapNode* to = GetNode(p)) DrawLine(*from, *to);
        }
    }

    ApplyOrientation(*m);
    // The nodes turned along with the inner parent; zero world angles stand their pictures upright
    // again while their positions stay turned.
    for (const auto& node : MapNodes)
        node->transform().setEulerAngles({0, 0, 0});

    // Both calls read the path of the manager's current map, not of m.
    SetAttainableNodes();
    SetLineColors();
    if (generateBackground) MakeBackground(*m);
}

void RoutesMapView::MakeParents() {
    GameObject& outer = GameObject::Create("OuterMapParent");
    GameObject& inner = GameObject::Create("MapParentWithAScroll", &outer);
    inner.AddComponent<engine::BoxCollider>().size = {100, 100};
    firstParent = &outer;
    mapParent = &inner;
}

void RoutesMapView::ClearMap() {
    if (firstParent) {
        firstParent->SetActive(false);
        engine::Destroy(firstParent.get());
    }
    // Destruction waits for the end of the frame, so the references are dropped here; getBound and
    // HasDrawnObjects then see an empty map at once.
    firstParent = nullptr;
    mapParent = nullptr;
    MapNodes.clear();
    lineConnections.clear();
}

void RoutesMapView::ScheduleStrip() {
    // After the frame's placing (orientation included), whatever the time scale.
    engine::Tweens::DelayedCall(0, [this] {
        if (!bgLoopBuilder || MapNodes.empty()) return;
        constexpr float kMax = std::numeric_limits<float>::max();
        // The limits start inside out, so the first node sets all four. If no node is left alive,
        // left stays above right and the strip is not built.
        float left = kMax, right = -kMax, bottom = kMax, top = -kMax;
        for (const auto& node : MapNodes) {
            if (!node) continue;
            const Vec3 p = node->transform().position();
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        if (left <= right) bgLoopBuilder->Build(left, right, bottom, top);
    }).SetTarget(*this);
}

// Draws a straight line that stops offsetFromNodes short of both centres. With nodes at (0, 0) and
// (0, 3) and an offset of 0.5 it runs from (0, 0.5) to (0, 2.5), and 10 points lie 2/9 apart.
void RoutesMapView::DrawLine(RouteMapNode& from, RouteMapNode& to) {
    if (!linePrefab) return;
    GameObject& copy = engine::Instantiate(*linePrefab, mapParent.get());
    copy.SetActive(true);
    auto* lr = copy.GetComponent<engine::LineRenderer>();
    if (!lr) {
        engine::Log::Error("RoutesMapView: the line template has no LineRenderer");
        engine::Destroy(&copy);
        return;
    }
    const Vec3 a = from.transform().position();
    const Vec3 b = to.transform().position();
    const Vec3 start = a + Direction(a, b) * offsetFromNodes;
    const Vec3 end = b + Direction(b, a) * offsetFromNodes;
    copy.transform().setPosition(start);
    // The points are relative to the copy, which sits at the start of the line, so the line
    // follows when ApplyOrientation moves and turns its parents.
    lr->useWorldSpace = false;
    // At least two points, or count - 1 below would be zero and the division fail.
    const int count = std::max(linePointsCount, 2);
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.f, 1.f);
        points.push_back((end - start) * t);
    }
    lr->SetPositions(std::move(points));
    if (auto* dotted = copy.GetComponent<DottedLineRenderer>()) dotted->ScaleMaterial();
    // SetLineColors finds the line by the two nodes stored with it.
    lineConnections.emplace_back(lr, &from, &to);
}

// The first boss in drawing order, or else the node drawn last; null only when nothing is drawn.
RouteMapNode* RoutesMapView::BossOrLastNode() const {
    for (const auto& node : MapNodes) {
        if (node && node->Node()->nodeType == MiniGameType::Boss) return node.get();
    }
    return MapNodes.empty() ? nullptr : MapNodes.back().get();
}

// Moves the outer parent to the camera, turns the inner one and shifts the outer by the offset.
// The sideways cases scale the offset by the camera's aspect: 2 at an aspect of 1.5 becomes 3.
// Without a camera the aspect is 1 and the centre is the origin.
void RoutesMapView::ApplyOrientation(const RoutesMap& m) {
    const float span = m.DistanceBetweenFirstAndLastLayers();
    const RouteMapNode* boss = BossOrLastNode();
    float o = orientationOffset;
    const float aspect = cam ? cam->aspect() : 1;
    engine::Log::Info("Map span in set orientation: " + Number(span) +
                      " camera aspect: " + Number(aspect));
    engine::Transform& outer = firstParent->transform();
    engine::Transform& inner = mapParent->transform();
    const Vec3 camera = cam ? cam->transform().position() : Vec3{};
    outer.setPosition({camera.x, camera.y, 0});
    // Read through a lambda because the boss's height must be taken after the inner parent has
    // turned. The sideways cases subtract it from the outer parent's y, which brings the boss to
    // world y 0: with the camera at y 0 and the boss at y 1, the outer parent goes to -1.
    const auto bossY = [&] { return boss ? boss->transform().position().y : 0.f; };
    Vec3 p = outer.localPosition();
    switch (orientation) {
        case MapOrientation::BottomToTop:
            outer.setLocalPosition({p.x, p.y + o, p.z});
            break;
        case MapOrientation::TopToBottom:
            inner.setEulerAngles({0, 0, 180});
            outer.setLocalPosition({p.x, p.y - o, p.z});
            break;
        case MapOrientation::RightToLeft:
            o *= aspect;
            inner.setEulerAngles({0, 0, 90});
            outer.setLocalPosition({p.x - o, p.y - bossY(), p.z});
            break;
        case MapOrientation::LeftToRight:
            o *= aspect;
            inner.setEulerAngles({0, 0, -90});
            outer.setLocalPosition({p.x + o, p.y - bossY(), p.z});
            break;
        default:
            engine::Log::Error("RoutesMapView: argument out of range: orientation");
            break;
    }
}

// Needs a boss node: unlike ApplyOrientation it does not fall back on the last one, so a route
// without a boss gets no background.
void RoutesMapView::MakeBackground(const RoutesMap& m) {
    const RouteMapNode* boss = nullptr;
    for (const auto& node : MapNodes) {
        if (node && node->Node()->nodeType == MiniGameType::Boss) {
            boss = node.get();
            break;
        }
    }
    if (!background || !boss) return;
    const float span = m.DistanceBetweenFirstAndLastLayers();
    GameObject& object = GameObject::Create("Background", mapParent.get());
    // Centred halfway along the route in the inner parent's coordinates, so it turns with the map.
    // A span of 20 and a yOffset of 2 give centre y 10 and height 24, which covers y -2 to 22.
    object.transform().setLocalPosition({boss->transform().localPosition().x, span * 0.5f, 0});
    object.transform().setLocalEulerAngles({0, 0, 0});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.color = backgroundColor;
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.sprite = background;
    sprite.size = {xSize, span + 2 * yOffset};
    sprite.sortingOrder = kBackgroundOrder;
}

void RoutesMapView::DisableMap() {
    if (firstParent) firstParent->SetActive(false);
    for (const auto& other : gameObjectOthers) {
        if (other) other->SetActive(false);
    }
}

void RoutesMapView::EnableMap() {
    if (firstParent) firstParent->SetActive(true);
    for (const auto& other : gameObjectOthers) {
        if (other) other->SetActive(true);
    }
}

RouteMapNode* RoutesMapView::GetNode(const RoutesPoint& point) const {
    for (const auto& node : MapNodes) {
        if (node && node->Node() && node->Node()->point == point) return node.get();
    }
    return nullptr;
}

const NodeBlueprint* RoutesMapView::GetBlueprint(const std::string& name) const {
    for (const auto& blueprint : nodeBlueprints) {
        if (blueprint.name == name) return &blueprint;
    }
    return nullptr;
}

const NodeBlueprint* RoutesMapView::GetBlueprint(MiniGameType type) const {
    for (const auto& blueprint : nodeBlueprints) {
        if (blueprint.nodeType == type) return &blueprint;
    }
    return nullptr;
}

// The result holds corners, not a size: children at (-2, 0) and (3, 9) give {-2, 0, 3, 9}. Lines
// and the background are children too and count by their position, not by their extent.
engine::Rect RoutesMapView::getBound() const {
    constexpr float kMax = std::numeric_limits<float>::max();
    engine::Rect bound{kMax, kMax, -kMax, -kMax};
    if (!mapParent) return bound;
    for (const GameObject* child : mapParent->children()) {
        // A child being destroyed stays in the list until the end of the frame.
        if (child->isDestroying()) continue;
        const Vec3 p = child->transform().position();
        if (p.x < bound.x) bound.x = p.x;
        if (p.y < bound.y) bound.y = p.y;
        if (p.x > bound.width) bound.width = p.x;
        if (p.y > bound.height) bound.height = p.y;
    }
    return bound;
}

bool RoutesMapView::HasDrawnObjects() const {
    return mapParent && mapParent->childCount() > 0;
}

// Later states overwrite earlier ones: everything is locked, then the path is marked visited, then
// the nodes the last one leads to become attainable. With path A, B and links from B to C and D, A
// and B end up visited, C and D attainable and the rest locked.
void RoutesMapView::SetAttainableNodes() {
    for (const auto& node : MapNodes) {
        if (node) node->SetState(NodeStates::Locked);
    }
    const RoutesMap* map = CurrentMap();
    if (!map) return;
    if (map->path.empty()) {
        for (const auto& node : MapNodes) {
            if (node && node->Node()->point.y == 0) node->SetState(NodeStates::Attainable);
        }
        return;
    }
    for (const RoutesPoint& p : map->path) {
        if (RouteMapNode* node = GetNode(p)) node->SetState(NodeStates::Visited);
    }
    const RoutesNode* current = map->GetNode(map->path.back());
    if (!current) return;
    for (const RoutesPoint& p : current->outgoing) {
        if (RouteMapNode* node = GetNode(p)) node->SetState(NodeStates::Attainable);
    }
}

// Colours two groups after resetting all lines: those leaving the node the player stands on, and
// those walked so far. With an empty path all stay locked.
void RoutesMapView::SetLineColors() {
    for (auto& line : lineConnections)
        line.SetColor(lineLockedColor);
    const RoutesMap* map = CurrentMap();
    if (!map || map->path.empty()) return;
    const RoutesNode* current = map->GetNode(map->path.back());
    const auto endsAt = [](const engine::Ref<RouteMapNode>& end, const RoutesPoint& p) {
        return end && end->Node() && end->Node()->point == p;
    };
    if (current) {
        for (const RoutesPoint& p : current->outgoing) {
            for (auto& line : lineConnections) {
                // Compares node pointers, so the drawn nodes must come from the same route object
                // that CurrentMap returns; the walked lines below are matched by point instead.
                if (line.from && line.from->Node() == current && endsAt(line.to, p)) {
                    line.SetColor(lineVisitedColor);
                    break;
                }
            }
        }
    }
    // Takes neighbouring pairs of the path: three completed nodes colour two lines, a single one
    // colours none.
    for (std::size_t i = 0; i + 1 < map->path.size(); ++i) {
        for (auto& line : lineConnections) {
            if (endsAt(line.from, map->path[i]) && endsAt(line.to, map->path[i + 1])) {
                line.SetColor(lineVisitedColor);
                break;
            }
        }
    }
}

void RoutesMapView::ManualGenMap(const GatheringRouteData&) {
    ClearMap();
    MakeParents();
}

}  // namespace Dravik::Tessel
