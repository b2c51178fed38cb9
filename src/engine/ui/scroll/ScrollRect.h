#pragma once
// A scroll view: moves its `content` rect inside the `viewport` rect (its own rect when none is
// set; give the viewport a RectMask to clip) by dragging and the mouse wheel.
//
// The content is moved through its anchoredPosition and should be a direct, unscaled child of
// the viewport. Content smaller than the viewport sits by its pivot (pivot y 1: at the top).
//   movementType  Unrestricted  the content goes anywhere
//                 Elastic       it can be pulled past an edge, against a growing resistance,
//                               and springs back over about `elasticity` seconds
//                 Clamped       it stops at the edges
//   inertia       after a drag the content keeps its speed, keeping `decelerationRate` of it
//                 per second, until it is below one unit per second
// A drag starts once the pointer has moved the event system's drag threshold, and moves the
// content with the pointer from there; a drag that starts over a button scrolls and the button
// does not click. One wheel step moves the content `scrollSensitivity` canvas units.
//
// Inertia and the elastic return advance in LateUpdate on unscaled time, so a scroll view keeps
// moving while the game is paused. onValueChanged(normalizedPosition) fires from LateUpdate in
// a frame when the content moved or the content or viewport changed size.
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return content_.get(); }
    // May change at any time (a screen moving its items to another content rect); the motion
    // stops.
    void setContent(RectTransform* content);
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* viewport);
    // The viewport, or this object's rect.
    RectTransform& viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept per second
    float scrollSensitivity = 40;     // canvas units per wheel step

    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // Where the viewport is over the content, 0..1 on each axis from the bottom-left: x 0 shows
    // the content's left edge, y 1 its top. Setting it moves the content at once and stops its
    // motion on that axis.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);

    UiEvent<Vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    std::string typeName() const override { return "ScrollRect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    // How far the content must move to be back inside its limits after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void RememberState();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Bounds viewBounds_{}, contentBounds_{};
    Bounds previousViewBounds_{}, previousContentBounds_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
