/*
 * Turns pointer input into a value and the value into anchors. A press or drag becomes a fraction
 * of the drag area, which setNormalizedValue scales to the range and Set clamps, stores, shows and
 * announces, unless the stored value stays the same. Setters that change how a value is shown also
 * redraw by themselves.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void Slider::setMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    // Set returns early when the value still fits, so the redraw below is needed: 5 in 0..10 sits
    // at 0.5, but at 0.25 once the maximum is 20.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The ends may be given in reverse, while std::clamp needs the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. Reversed ends work: 7.5 between 10 and 0 gives -2.5 / -10 =
    // 0.25.
    if (minValue_ == maxValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.f, 1.f));
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the initial value into the range without telling listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vec2 min{0, 0}, max{1, 1};
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            // A Filled image is cut by its amount, so its anchors keep spanning the whole parent.
            image->setFillAmount(n);
        } else if (reversed()) {
            // Grows from the far end: n = 0.25 spans 0.75 to 1.
            At(min, a) = 1 - n;
        } else {
            At(max, a) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vec2 min{0, 0}, max{1, 1};
        float at = reversed() ? 1 - n : n;
        // Equal anchors along the axis place the handle without stretching it; across the axis it
        // spans the parent.
        At(min, a) = at;
        At(max, a) = at;
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::DragArea() const {
    RectTransform* inner = handleRect_ ? handleRect_.get() : fillRect_.get();
    if (!inner) return nullptr;
    // Null when the parent is not a RectTransform; UpdateDrag then leaves the value alone.
    return dynamic_cast<RectTransform*>(inner->parent());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = DragArea();
    if (!area) return;
    const Rect& r = area->rect();
    Vec2 local;
    if (!area->ScreenPointToLocal(eventData.position, local)) return;
    local -= grabOffset_;
    int a = axis();
    Vec2 min = r.Min(), size = r.Size();
    float length = At(size, a);
    if (length <= 0) return;
    // In an area starting at -100 and 200 long, local 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = std::clamp((At(local, a) - At(min, a)) / length, 0.f, 1.f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // Drops the offset of an earlier grab, which would shift a press beside the handle.
    grabOffset_ = {};
    RectTransform* handle = handleRect_.get();
    if (handle && handle->ContainsScreenPoint(eventData.position)) {
        // Grabbing the handle off-centre must not make it jump.
        Vec2 local;
        if (handle->ScreenPointToLocal(eventData.position, local))
            grabOffset_ = local - handle->rect().Center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine::ui
