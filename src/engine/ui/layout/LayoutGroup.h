#pragma once
// Base of the layout groups: arranges the active child rects of its object (children with an
// enabled ignoreLayout LayoutElement are left alone) inside its rect less `padding`, placed by
// `childAlignment` where they leave space. Children are anchored at the group's top-left corner
// and moved by anchoredPosition (and sized by sizeDelta where the group controls sizes).
//
// As a layout element the group asks for what its children need, so groups nest and a
// ContentSizeFitter on the same object fits it to its children.
//
// The group rebuilds (next layout point) when it is enabled or disabled, its rect changes size,
// a child is added, removed, reordered or turned on or off, or a child's own size wishes change.
#include <cstdint>
#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/NotCopied.h"

namespace engine::ui {

// Insets in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void setPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment);

    // ILayoutElement: the children's needs, padding included.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totals_[0].min; }
    float preferredWidth() const override { return totals_[0].preferred; }
    float flexibleWidth() const override { return totals_[0].flexible; }
    float minHeight() const override { return totals_[1].min; }
    float preferredHeight() const override { return totals_[1].preferred; }
    float flexibleHeight() const override { return totals_[1].flexible; }
    int layoutPriority() const override { return 0; }

    // Asks for a rebuild at the next layout point.
    void SetDirty();

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

    RectTransform& rect() const;
    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
    // 0 (left or top) to 1 (right or bottom) along the axis, from childAlignment.
    float AlignmentOnAxis(Axis axis) const;
    // Where a block `required` long starts along the axis, measured from the left or top edge.
    float StartOffset(Axis axis, float required) const;
    float PaddingStart(Axis axis) const {
        return axis == Axis::Horizontal ? padding_.left : padding_.top;
    }
    float PaddingSum(Axis axis) const {
        return axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical();
    }
    void SetTotals(Axis axis, float min, float preferred, float flexible);
    float TotalMin(Axis axis) const { return totals_[Index(axis)].min; }
    float TotalPreferred(Axis axis) const { return totals_[Index(axis)].preferred; }
    float TotalFlexible(Axis axis) const { return totals_[Index(axis)].flexible; }

    // The children being laid out (collected by CalculateLayoutInputHorizontal; valid during a
    // rebuild only).
    std::vector<RectTransform*>& children() { return rectChildren_.value; }

    // Places a child `pos` from the group's left (x) or top (y) edge; `size` sets its length
    // along the axis (negative keeps it). `scale` is the child's scale when the group counts it.
    static void PlaceChild(RectTransform& child, Axis axis, float pos, float size, float scale);

private:
    friend class LayoutRebuilder;
    // A key of which children are active, for the rebuilder's watch.
    uint64_t ActiveChildrenKey() const;

    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Totals totals_[2];
    NotCopied<std::vector<RectTransform*>> rectChildren_;
    NotCopied<uint64_t> watchedKey_;
};

}  // namespace engine::ui
