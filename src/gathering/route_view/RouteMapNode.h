#pragma once
// One drawn node of the route map: its picture shows the node's state (locked grey, visited
// white with its ring, attainable pulsing between the two), grows while the pointer is over its
// collider, and a short press (under MaxClickDuration of game time) asks the tracker to select
// it, so that dragging the map selects nothing. The pointer does nothing over the UI.
//
// The route node is the current route's (RoutesMap owns it); the drawn node lives until the
// view clears the map, which it does before that route goes.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/route/RoutesNode.h"
#include "gathering/route_view/NodeBlueprint.h"
#include "gathering/route_view/NodeStates.h"

namespace Dravik::Tessel {

class RouteMapNode : public engine::Component,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
public:
    static constexpr float HoverScaleFactor = 1.2f;
    static constexpr float MaxClickDuration = 0.5f;  // seconds of game time
    static constexpr float kHoverSeconds = 0.3f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kSwirlSeconds = 0.3f;
    static constexpr float kBossScale = 1.5f;

    RouteMapNode() = default;
    RouteMapNode(const RouteMapNode&) = default;

    // Set on the template.
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::SpriteRenderer> visitedCircle;
    engine::Ref<engine::ui::Image> visitedCircleImage;  // optional: its fill plays the swirl
    // Optional: the world has no filled images, so on a world node the swirl is a picture that
    // turns once and fades (kept off between swirls).
    engine::Ref<engine::SpriteRenderer> swirl;

    float initialScale = 1;
    double mouseDownTime = 0;  // game time of the last press, seconds

    RoutesNode* Node() const { return node_; }
    const NodeBlueprint* Blueprint() const { return blueprint_ ? &*blueprint_ : nullptr; }
    NodeStates state() const { return state_; }

    // Takes the node and its blueprint (none: the template's picture stays); a Boss is drawn
    // 1.5 times larger. Ends Locked.
    void SetUp(RoutesNode* node, const NodeBlueprint* blueprint);
    void SetState(NodeStates state);
    // The ring's fill runs from 0 to 1 in 0.3 s; the swirl picture turns once in that time and
    // then fades.
    void ShowSwirlAnimation();

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "RouteMapNode"; }

protected:
    void Awake() override;

private:
    static bool PointerOverUi();
    void ScaleTo(float scale);

    RoutesNode* node_ = nullptr;
    std::optional<NodeBlueprint> blueprint_;
    NodeStates state_ = NodeStates::Locked;
};

}  // namespace Dravik::Tessel
