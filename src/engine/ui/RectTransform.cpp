/*
 * Derives each rect and local position from anchors, pivot, offset and size, and passes changes
 * down the tree. Setters store their values and go through Recalculate to Apply, which reads the
 * parent's stored rect, so a parent has to be up to date before its children. A direct write to
 * localPosition runs the other way: OnTransformChanged turns it back into anchoredPosition, and
 * syncing_ keeps the two directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiSystem.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

Vec2 One() {
    return {1, 1};
}

}  // namespace

RectTransform::RectTransform() = default;

RectTransform* RectTransform::Of(GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Recalculate();
}

void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Recalculate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate();
}

void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Recalculate();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Recalculate();
}

void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Recalculate();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, One() - pivot_);
}

// Moves the lower-left corner and holds the upper-right one still. With pivot 0.5, size 100 and
// position 0, changing the offset from -50 to -30 gives size 80 and position 10, so offsetMax
// stays at 10 + 40 = 50.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::Scale(offset, One() - pivot_);
    Recalculate();
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // The pivot moves by its own share of the growth, which holds the lower-left corner still;
    // with pivot 0 the position does not change.
    anchoredPosition_ += Vec2::Scale(offset, pivot_);
    Recalculate();
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // offsetMin = (left, bottom), offsetMax = (-right, -top)
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Solves offsetMin for the position. Left 10, right 30 and pivot 0.5 give sizeDelta -40 and
    // position 10 - 20 = -10.
    anchoredPosition_ = {left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y};
    Recalculate();
}

Rect RectTransform::parentRect() const {
    // A root's null parent also casts to null. The zero rect then makes sizeDelta the full size,
    // whatever the anchors.
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect_ : Rect{};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize = parentRect().Size();
    Vec2 delta = sizeDelta_;
    Vec2 span = anchorMax_ - anchorMin_;
    // Anchors spanning 0 to 1 in a parent 400 wide need a delta of -100 for a width of 300.
    At(delta, axis) = size - At(parentSize, axis) * At(span, axis);
    setSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.f : 0.f;
    // The fields are written directly rather than through the setters, so that the tree is
    // recomputed once, with all of them in place.
    At(anchorMin_, axis) = anchor;
    At(anchorMax_, axis) = anchor;
    At(sizeDelta_, axis) = size;
    float p = At(pivot_, axis);
    // The offset runs from the edge to the pivot. For size 40, pivot 0.5 and inset 10 it is 30
    // from the left edge, or -30 from the right.
    At(anchoredPosition_, axis) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
    Recalculate();
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 span = anchorMax_ - anchorMin_;
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 refer to the parent's middle. Parent.Min() is added because the parent's rect is
    // measured from its own pivot.
    Vec2 fraction = anchorMin_ + Vec2::Scale(span, pivot_);
    return parent.Min() + Vec2::Scale(parent.Size(), fraction);
}

void RectTransform::Recalculate() {
    // True forces the position write and its version bump even if the new values land on the same
    // rect and position.
    Apply(true);
}

void RectTransform::Apply(bool changed) {
    Rect parent = parentRect();
    Vec2 size = Vec2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vec2 local = AnchorReference(parent) + anchoredPosition_;
    // Both comparisons need the old rect_, so they must come before it is overwritten.
    bool resized = r.Size() != rect_.Size();
    // A new pivot moves the rect about the object's origin: the children's anchors move too.
    bool rectMoved = r.x != rect_.x || r.y != rect_.y;
    changed = changed || r != rect_ || local != localPosition().xy();
    rect_ = r;
    // Siblings of a new child, or children of a parent that only moved, stay as they are:
    // no version bump for them.
    if (!changed) return;
    // Without the flag, OnTransformChanged would take this write for an outside move and derive
    // anchoredPosition from it again.
    syncing_ = true;
    setLocalPosition({local.x, local.y, localPosition().z});  // bumps the version
    syncing_ = false;
    if (resized) {
        NotifyDimensionsChanged();
    } else if (rectMoved) {
        ApplyChildren();
    }
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject& self = gameObject();
    // Behaviours are told after rect_ has its new value but before the children are recomputed
    // from it.
    for (const auto& c : self.components()) {
        if (auto* ui = dynamic_cast<UiBehaviour*>(c.get())) ui->OnRectTransformDimensionsChange();
    }
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        if (auto* child = RectTransform::Of(self.child(i))) child->Apply(false);
    }
}

void RectTransform::OnTransformChanged() {
    if (syncing_) return;
    // Someone moved localPosition directly (a tween, setPosition): anchoredPosition follows.
    anchoredPosition_ = localPosition().xy() - AnchorReference(parentRect());
}

void RectTransform::OnHierarchyActiveChanged(bool /*active*/) {
    if (auto* ui = UiSystem::Find()) ui->MarkLayoutDirty(*this);
}

void RectTransform::OnParentChanged() {
    // The stored anchors and offsets are kept and applied to the new parent's rect, so the object
    // may land elsewhere on screen.
    Apply(false);
}

void RectTransform::OnChildrenChanged() {
    GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        if (auto* child = RectTransform::Of(self.child(i))) child->Apply(false);
    }
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = rect_;
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
            Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Affine2D m = LocalToWorld();
    for (auto& c : corners)
        c = Vec3::FromXY(m.Apply(c.xy()), WorldZ());
    return corners;
}

Quad RectTransform::ScreenQuad(float screenHeight) const {
    // The left factor flips y: on a screen 720 high, a point at y 100 comes out at 620. The
    // corners then start at the local top left, which an unrotated rect shows at the top left of
    // the screen.
    Affine2D toScreen = Affine2D{1, 0, 0, -1, 0, screenHeight} * LocalToWorld();
    const Rect& r = rect_;
    return {{toScreen.Apply({r.x, r.y + r.height}), toScreen.Apply({r.x + r.width, r.y + r.height}),
             toScreen.Apply({r.x + r.width, r.y}), toScreen.Apply({r.x, r.y})}};
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
    Affine2D m = LocalToWorld();
    // A zero determinant, for example from a scale of 0 on one axis, has no inverse; `local` is
    // then left untouched.
    if (m.a * m.d - m.b * m.c == 0) return false;
    local = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    const Rect& r = rect_;
    // All four edges count as inside, so two touching rects both contain a point on their shared
    // edge. A negative width or height contains nothing.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

GameObject& CreateUiObject(std::string name, GameObject* parent) {
    return GameObject::Create<RectTransform>(std::move(name), parent);
}

RectTransform& Rt(GameObject& object) {
    // For callers that require a RectTransform: a plain Transform throws here, where Of returns
    // null.
    if (auto* rt = RectTransform::Of(object)) return *rt;
    throw std::logic_error("'" + object.name() + "' has no RectTransform");
}

}  // namespace engine::ui
