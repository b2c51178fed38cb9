/*
 * Holds what the layout groups share: collecting the children to arrange, storing size totals, and
 * turning offsets from the top-left corner into anchored positions. A derived group runs the base
 * horizontal input step first to refresh the child list, then records its totals and later places
 * each child. Changes only mark the rect for a later rebuild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

// One enabled ignorer that says yes is enough to leave the child out; a disabled one has no say.
bool Ignored(const GameObject& child) {
    for (const auto& c : child.components()) {
        if (!c->enabled() || c->isDestroying()) continue;
        if (auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
            ignorer && ignorer->ignoreLayout())
            return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::setPadding(RectOffset padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    auto& list = rectChildren_.value;
    // Rebuilt from scratch on each pass, so children that were removed or switched off drop out.
    list.clear();
    GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        GameObject& child = self.child(i);
        if (!child.activeInHierarchy() || child.isDestroying()) continue;
        auto* rt = RectTransform::Of(child);
        if (!rt || Ignored(child)) continue;
        list.push_back(rt);
    }
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

uint64_t LayoutGroup::ActiveChildrenKey() const {
    // Order changes reach OnChildrenChanged; this only has to tell on/off patterns apart.
    GameObject& self = gameObject();
    uint64_t key = 1469598103934665603ull;
    for (int i = 0; i < self.childCount(); ++i) {
        // Child i adds 2i + 1 when on and 2i + 2 when off, so no two children or states share a
        // value. activeSelf leaves the key unchanged when only a parent is switched.
        key ^= self.child(i).activeSelf() ? uint64_t(i) * 2 + 1 : uint64_t(i) * 2 + 2;
        key *= 1099511628211ull;
    }
    return key;
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Current().Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (auto* rebuilder = LayoutRebuilder::Find()) {
        rebuilder->Unregister(*this);
        // The layout above still counts this object's size.
        if (auto* rt = rectTransformOrNull()) rebuilder->MarkDirty(*rt);
    }
}

void LayoutGroup::OnDestroy() {
    if (auto* rebuilder = LayoutRebuilder::Find()) rebuilder->Unregister(*this);
}

RectTransform& LayoutGroup::rect() const {
    return Rt(gameObject());
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    int a = static_cast<int>(childAlignment_);
    // Relies on TextAnchor running left, center, right within each row, top row first: value 5
    // gives 1.0 across (right) and 0.5 down (middle).
    return (axis == Axis::Horizontal ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float required) const {
    Vec2 size = rect().size();
    float available = At(size, axis) - PaddingSum(axis);
    // With a size of 400, padding of 10 on both sides and 300 required, centering gives 10 + 80 *
    // 0.5 = 50. When the content is too large the difference is negative, so centered content
    // spills over both sides.
    return PaddingStart(axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    totals_[Index(axis)] = {min, preferred, flexible};
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float pos, float size, float scale) {
    child.SetAnchors({0, 1}, {0, 1});
    // A negative size keeps the child's own size and only moves it.
    if (size >= 0) {
        Vec2 sizeDelta = child.sizeDelta();
        At(sizeDelta, axis) = size;
        child.setSizeDelta(sizeDelta);
    }
    Vec2 sizeDelta = child.sizeDelta();
    Vec2 pivot = child.pivot();
    // Scale affects the space taken up, not the stored size.
    float extent = At(sizeDelta, axis) * scale;
    // Only this axis is replaced below. For pos 110, extent 100 and a pivot of 0.5, x becomes 160
    // and y becomes -160.
    Vec2 position = child.anchoredPosition();
    // Anchored at the top-left corner: x grows to the right, y down is negative.
    At(position, axis) =
        axis == Axis::Horizontal ? pos + extent * pivot.x : -(pos + extent * (1 - pivot.y));
    child.setAnchoredPosition(position);
}

}  // namespace engine::ui
