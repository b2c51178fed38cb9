/*
 * Drives a drawn node's look and its pointer input. SetUp binds the route node and picture and
 * must come before hovering, since it records the size that hovering scales from. SetState then
 * picks the colour, ring and pulse, using the colours of the published view. Pointer events change
 * the picture's size or, after a short press, pass the node to the tracker; they do not change the
 * state themselves.
 */
#include "gathering/route_view/RouteMapNode.h"

#include "core/foundation/TesselHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"

namespace Dravik::Tessel {

namespace {

// The published view's colours, else a new view's.
struct StateColors {
    engine::Color visited = engine::Color::White();
    engine::Color locked = RoutesMapView::kGrey;
};

// Read afresh on each call, so a colour changed on the view shows at a node's next SetState.
StateColors Colors() {
    StateColors colors;
    if (const RoutesMapView* view = RoutesMapView::Instance.get()) {
        colors.visited = view->visitedColor;
        colors.locked = view->lockedColor;
    }
    return colors;
}

}  // namespace

void RouteMapNode::Awake() {
    engine::Wiring(*this).Need("sr", sr).Need("visitedCircle", visitedCircle);
}

// The blueprint is copied, but the node is kept as a bare pointer and must outlive its use here.
void RouteMapNode::SetUp(RoutesNode* node, const NodeBlueprint* blueprint) {
    node_ = node;
    if (blueprint)
        blueprint_ = *blueprint;
    else
        blueprint_.reset();
    if (sr && blueprint) sr->sprite = blueprint->sprite;
    if (node && node->nodeType == MiniGameType::Boss) {
        engine::Transform& t = transform();
        // Multiplies the present scale, so call SetUp once per drawn node: a second call would
        // take a Boss from 1.5 to 2.25.
        t.setLocalScale(t.localScale() * kBossScale);
    }
    // Taken after the Boss scaling, so if the picture is on this same transform, hovering starts
    // from 1.5, grows to 1.8 and returns to 1.5.
    if (sr) initialScale = sr->transform().localScale().x;
    if (visitedCircle) {
        visitedCircle->color = Colors().visited;
        visitedCircle->gameObject().SetActive(false);
    }
    SetState(NodeStates::Locked);
}

void RouteMapNode::SetState(NodeStates state) {
    if (visitedCircle) visitedCircle->gameObject().SetActive(false);
    const StateColors colors = Colors();
    switch (state) {
        case NodeStates::Locked:
            if (sr) {
                // A pulse left running from Attainable would write over the fixed colour.
                engine::Tweens::KillTarget(*sr);
                sr->color = colors.locked;
            }
            break;
        case NodeStates::Visited:
            if (sr) {
                engine::Tweens::KillTarget(*sr);
                sr->color = colors.visited;
            }
            if (visitedCircle) visitedCircle->gameObject().SetActive(true);
            break;
        case NodeStates::Attainable:
            if (sr) {
                sr->color = colors.locked;
                // Ending the old pulse first means that setting Attainable again restarts it
                // instead of adding a second one.
                engine::Tweens::KillTarget(*sr);
                engine::SpriteRenderer* picture = sr.get();
                engine::Tweens::To<engine::Color>(
                    *picture, [picture] { return picture->color; },
                    [picture](engine::Color c) { picture->color = c; }, colors.visited,
                    kPulseSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
            break;
        default:
            // An unknown value keeps the old state_, although the ring has already been hidden.
            engine::Log::Error("RouteMapNode.SetState: argument out of range: state");
            return;
    }
    state_ = state;
}

void RouteMapNode::ShowSwirlAnimation() {
    if (visitedCircleImage) {
        engine::ui::Image* ring = visitedCircleImage.get();
        engine::Tweens::KillTarget(*ring);
        ring->setFillAmount(0);
        engine::Tweens::To<float>(
            *ring, [ring] { return ring->fillAmount(); },
            [ring](float f) { ring->setFillAmount(f); }, 1.f, kSwirlSeconds);
    }
    if (swirl) {
        engine::SpriteRenderer* picture = swirl.get();
        engine::GameObject& object = picture->gameObject();
        engine::Tweens::KillTarget(object);
        object.SetActive(true);
        // An earlier swirl ends with alpha 0, so without this the picture would stay invisible the
        // second time.
        picture->color = picture->color.WithAlpha(1);
        object.transform().setLocalEulerAngles({0, 0, 0});
        // A turn of -360 ends where it began; FastBeyond360 makes it run the full circle instead
        // of taking the shortest way.
        engine::Tweens::LocalRotateZ(object.transform(), -360, kSwirlSeconds,
                                     engine::RotateMode::FastBeyond360);
        engine::Tweens::To<float>(
            *picture, [picture] { return picture->color.a; },
            [picture](float a) { picture->color = picture->color.WithAlpha(a); }, 0.f,
            kSwirlSeconds)
            .SetDelay(kSwirlSeconds)
            .OnComplete([picture] { picture->gameObject().SetActive(false); });
    }
}

bool RouteMapNode::PointerOverUi() {
    if (Helper::IsPointerOverGameObject()) return true;
    return engine::ui::EventSystem::Current().alreadySelecting();
}

void RouteMapNode::ScaleTo(float scale) {
    if (!sr) return;
    engine::Transform& picture = sr->transform();
    // Entering and leaving quickly would otherwise leave two tweens pulling the scale to different
    // sizes.
    engine::Tweens::KillTarget(picture);
    engine::Tweens::Scale(picture, scale, kHoverSeconds);
}

void RouteMapNode::OnPointerEnter(engine::ui::PointerEventData&) {
    if (PointerOverUi()) return;
    ScaleTo(initialScale * HoverScaleFactor);
}

// There is no UI check here, so a grown picture also shrinks back when the pointer leaves it onto
// the UI.
void RouteMapNode::OnPointerExit(engine::ui::PointerEventData&) {
    ScaleTo(initialScale);
}

void RouteMapNode::OnPointerDown(engine::ui::PointerEventData&) {
    if (PointerOverUi()) return;
    mouseDownTime = engine::Time::time();
}

void RouteMapNode::OnPointerUp(engine::ui::PointerEventData&) {
    if (PointerOverUi()) return;
    // A press of 0.3 s selects; one of exactly 0.5 s does not.
    if (engine::Time::time() - mouseDownTime >= MaxClickDuration) return;
    engine::Log::Info("track map");
    if (RoutesMapPlayerTracker* tracker = RoutesMapPlayerTracker::Instance.get())
        tracker->SelectNode(*this);
}

}  // namespace Dravik::Tessel
