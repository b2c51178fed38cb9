/*
 * Moves a content rect inside a view rect in response to drags, wheel steps, normalised positions
 * and its own motion over time. Both rects are measured in the view's local space by UpdateBounds,
 * and CalculateOffset works from those stored bounds, so they must be fresh before it is called.
 * Input handlers move the content but do not notify; LateUpdate applies the spring or inertia,
 * samples the drag speed, and compares the result with the state of the last frame to fire
 * onValueChanged.
 */
#include "engine/ui/scroll/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Lets the code below handle both axes in one loop: 0 is x, anything else y. This overload returns
// a reference so that the axis can be assigned.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The resistance of an elastic edge: the further past it, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but does not reach it, however far the pull: 100 past the edge of a 300
    // view gives about 46. The sign follows `overStretch`.
    float pulled = 1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1);
    return pulled * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring from `current` towards `target` that settles in about
// `smoothTime` seconds; `speed` carries the motion between frames.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    // Avoids a division by zero when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
    // make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float impulse = (speed + omega * change) * dt;
    speed = (speed - omega * impulse) * decay;
    float next = target + (change + impulse) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (next > target)) {
        // The condition holds when `next` has passed the target from either side: going from 0 to
        // 10, a step to 10.4 ends at 10 with no speed left to swing back.
        next = target;
        speed = 0;
    }
    return next;
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) {
    content_ = content;
    velocity_ = {};
    // An unfinished drag would go on from a start position measured on the old content.
    dragging_ = false;
}

void ScrollRect::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return *v;
    return Rt(gameObject());
}

// Needs content_ to be set. Taking the extremes of all four corners gives an upright box even if
// the content is rotated.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    const RectTransform& view = viewRect();
    const RectTransform& content = *content_;
    Affine2D toView = view.WorldToLocal();
    auto corners = content.GetWorldCorners();
    Vec2 min = toView.Apply(corners[0].xy()), max = min;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = toView.Apply(corners[static_cast<size_t>(i)].xy());
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view behaves as if it were as large, placed by its pivot.
    Bounds b{min, max};
    const Rect& viewRectLocal = view.rect();
    Vec2 viewSize = viewRectLocal.Size();
    Vec2 pivot = content.pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of -150..150 and content of 50..150 with pivot y 1, the excess is 200 and
        // the centre moves from 100 to 0. The box becomes -150..150, so content at the top counts
        // as in place.
        float excess = At(viewSize, axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        float centre = (At(b.min, axis) + At(b.max, axis)) / 2 - excess * (At(pivot, axis) - 0.5f);
        At(b.min, axis) = centre - At(viewSize, axis) / 2;
        At(b.max, axis) = centre + At(viewSize, axis) / 2;
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    const Rect& r = viewRect().rect();
    viewBounds_ = {r.Min(), r.Max()};
    contentBounds_ = content_ ? ContentBoundsInView() : Bounds{};
}

// With a view of 0..300 and content of -200..400, a delta of 250 would put the content's start at
// 50, so the offset is -50. An axis that does not scroll keeps offset 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content_) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = At(contentBounds_.min, axis) + At(delta, axis);
        float max = At(contentBounds_.max, axis) + At(delta, axis);
        float gapAtMin = At(viewBounds_.min, axis) - min;  // < 0: content starts inside
        float gapAtMax = At(viewBounds_.max, axis) - max;  // > 0: content ends inside
        // The content box is at least as large as the view, so at most one side has a real gap.
        // The tolerance keeps rounding errors from starting the spring.
        if (gapAtMin < -0.001f) {
            At(offset, axis) = gapAtMin;
        } else if (gapAtMax > 0.001f) {
            At(offset, axis) = gapAtMax;
        }
    }
    return offset;
}

// An axis that is switched off keeps its current value. The bounds are refreshed after a move so
// that later steps in the same frame measure the new place.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vec2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->setAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // A press stops coasting content even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    viewRect().ScreenPointToLocal(eventData.position, pointerStartLocal_);
    // OnDrag works from these two start values rather than adding up small steps, so the edge
    // resistance does not build on its own earlier results.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_)
        return;
    Vec2 local;
    if (!viewRect().ScreenPointToLocal(eventData.position, local)) return;
    UpdateBounds();
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The stored bounds belong to the current position, so the correction is asked for the move
    // from there, not from the start of the drag.
    Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Puts the content exactly on the edge; for Elastic the lines below then give back the
    // resisted part, on the same side the pointer pulled to.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Let the content go past the edge by a resisted amount.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The speed stays, so LateUpdate can carry the motion on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // Wheel up (y > 0) shows what is above: the content moves down.
    Vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical && !horizontal) {
        // A view that scrolls on one axis takes the stronger of the two wheel directions, so an
        // ordinary wheel also works on a horizontal list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Clamped is corrected at once; Elastic may pass the edge here and is pulled back by
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // The first LateUpdate after enabling then records the state without firing onValueChanged.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    // Sizes set during this frame's updates are laid out before the limits are read.
    if (auto* ui = UiSystem::Find()) ui->RunLayout();
    UpdateBounds();
    float dt = Engine::Current().time().unscaledDeltaTime;
    // With no movement asked for, this is how far the content is out of its limits right now.
    Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            // An axis past its edge is driven by the spring instead of inertia; the speed it
            // arrived with is carried into the spring.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float current = At(position, axis);
                At(position, axis) =
                    SpringTowards(current, current + At(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took.
                speed *= std::pow(decelerationRate, dt);
                // The decay alone would not reach zero, so slow motion is cut off here.
                if (std::abs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            UpdateBounds();
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_ && dt > 0) {
        // Uses the position remembered last frame, so it must run before RememberState. Blending
        // evens out jerky pointer moves: a frame of 0.016 s counts for 0.16, one of 0.1 s or
        // longer replaces the old speed.
        Vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.f, dt * 10));
    }
    if (!hasPrevious_ || !(viewBounds_ == previousViewBounds_) ||
        !(contentBounds_ == previousContentBounds_) ||
        content->anchoredPosition() != previousPosition_) {
        bool first = !hasPrevious_;
        // Stored before the listeners run, so that content moved by a listener shows up as a
        // change in the next frame.
        RememberState();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::RememberState() {
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    previousPosition_ = content_ ? content_->anchoredPosition() : Vec2{};
    hasPrevious_ = true;
}

// Measures afresh instead of using the stored bounds, so it is right between frames too. The
// result is not clamped: content pulled past an edge gives values below 0 or above 1.
float ScrollRect::NormalizedOn(int axis) const {
    if (!content_) return 0;
    const Rect& r = viewRect().rect();
    Bounds view{r.Min(), r.Max()};
    Bounds content = ContentBoundsInView();
    float hidden = At(content.size(), axis) - At(view.size(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(content.min, axis) ? 1.f : 0.f;
    // With a view of 0..300 and content of -150..450, 300 units are hidden and 150 of them lie
    // before the view, which gives 0.5.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* content = content_.get();
    if (!content) return;
    // Pending size changes must be laid out first, or the hidden length would be that of the old
    // sizes.
    if (auto* ui = UiSystem::Find()) ui->RunLayout();
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // Value 0 lines up the lower edges; value 1 pushes the content back by the whole hidden length
    // so the upper edges meet.
    float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    float move = wantedMin - At(contentBounds_.min, axis);
    if (std::abs(move) > 0.01f) {
        Vec2 position = content->anchoredPosition();
        At(position, axis) += move;
        // Written directly rather than through SetContentAnchoredPosition, so it also moves an
        // axis that users cannot scroll.
        content->setAnchoredPosition(position);
        UpdateBounds();
    }
    At(velocity_, axis) = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOn(0);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
    SetNormalizedOn(0, value);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOn(1);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    SetNormalizedOn(1, value);
}

}  // namespace engine::ui
