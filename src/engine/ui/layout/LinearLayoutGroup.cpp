/*
 * Measures and places children in a line, with the same code serving both axes and both directions
 * of the line. Measure adds up the children's sizes along the line, takes the largest across it,
 * and stores the totals that Arrange later reads to divide the real rect. Both get a child's sizes
 * from SizesOf and its scale from ScaleOf, so what is asked for and what is handed out rest on the
 * same numbers. The horizontal measuring has to run first, because it collects the child list that
 * the other three passes use.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {
namespace {

float At(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

}  // namespace

LinearLayoutSettings LinearLayoutGroup::settings() const {
    // Filled by position, so the order must match the fields of LinearLayoutSettings; two swapped
    // flags would still compile. The Flags initializer in SetSettings depends on its order in the
    // same way.
    return {padding(),
            spacing_,
            childAlignment(),
            flags_.reverseArrangement,
            flags_.childControlWidth,
            flags_.childControlHeight,
            flags_.childForceExpandWidth,
            flags_.childForceExpandHeight,
            flags_.childScaleWidth,
            flags_.childScaleHeight};
}

void LinearLayoutGroup::SetSettings(const LinearLayoutSettings& s) {
    Flags flags{s.reverseArrangement,    s.childControlWidth,      s.childControlHeight,
                s.childForceExpandWidth, s.childForceExpandHeight, s.childScaleWidth,
                s.childScaleHeight};
    // Compared before the fields are overwritten, and only for the values held here; padding and
    // alignment go through the base class setters.
    bool changed = !(flags == flags_) || s.spacing != spacing_;
    flags_ = flags;
    spacing_ = s.spacing;
    setPadding(s.padding);
    setChildAlignment(s.childAlignment);
    if (changed) SetDirty();
}

void LinearLayoutGroup::setSpacing(float spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

// Shared by the flag setters: setting a flag to the value it already has asks for no rebuild.
void LinearLayoutGroup::SetFlag(bool Flags::*flag, bool value) {
    if (flags_.*flag == value) return;
    flags_.*flag = value;
    SetDirty();
}

void LinearLayoutGroup::setReverseArrangement(bool v) {
    SetFlag(&Flags::reverseArrangement, v);
}
void LinearLayoutGroup::setChildControlWidth(bool v) {
    SetFlag(&Flags::childControlWidth, v);
}
void LinearLayoutGroup::setChildControlHeight(bool v) {
    SetFlag(&Flags::childControlHeight, v);
}
void LinearLayoutGroup::setChildForceExpandWidth(bool v) {
    SetFlag(&Flags::childForceExpandWidth, v);
}
void LinearLayoutGroup::setChildForceExpandHeight(bool v) {
    SetFlag(&Flags::childForceExpandHeight, v);
}
void LinearLayoutGroup::setChildScaleWidth(bool v) {
    SetFlag(&Flags::childScaleWidth, v);
}
void LinearLayoutGroup::setChildScaleHeight(bool v) {
    SetFlag(&Flags::childScaleHeight, v);
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child,
                                                         Axis axis) const {
    bool horizontal = axis == Axis::Horizontal;
    bool control = horizontal ? flags_.childControlWidth : flags_.childControlHeight;
    bool expand = horizontal ? flags_.childForceExpandWidth : flags_.childForceExpandHeight;
    ChildSizes s;
    if (control) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // Minimum and preferred are both the current length, so a child the group does not size is
        // never counted as shrinkable.
        float own = At(child.sizeDelta(), axis);
        s = {own, own, 0};
    }
    // Raises the flexible size to at least 1 but keeps a larger one. For a child whose size is not
    // controlled, this widens its slot, not the child.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

float LinearLayoutGroup::ScaleOf(const RectTransform& child, Axis axis) const {
    bool use = axis == Axis::Horizontal ? flags_.childScaleWidth : flags_.childScaleHeight;
    if (!use) return 1;
    Vec3 scale = child.localScale();
    return axis == Axis::Horizontal ? scale.x : scale.y;
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class collects the children to lay out, so it has to run before Measure reads them.
    LayoutGroup::CalculateLayoutInputHorizontal();
    Measure(Axis::Horizontal);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() {
    Measure(Axis::Vertical);
}

void LinearLayoutGroup::SetLayoutHorizontal() {
    Arrange(Axis::Horizontal);
}

void LinearLayoutGroup::SetLayoutVertical() {
    Arrange(Axis::Vertical);
}

// Three children preferring 50 each, with spacing 10 and padding 5 on both sides, ask for 150 + 20
// + 10 = 180 along the line; across it, they ask for 50 + 10 = 60.
void LinearLayoutGroup::Measure(Axis axis) {
    float padding = PaddingSum(axis);
    float min = 0, preferred = 0, flexible = 0;
    bool main = IsMainAxis(axis);
    for (RectTransform* child : children()) {
        ChildSizes s = SizesOf(*child, axis);
        float scale = ScaleOf(*child, axis);
        if (main) {
            min += s.min * scale;
            preferred += s.preferred * scale;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min * scale);
            preferred = std::max(preferred, s.preferred * scale);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // Without the empty test, the unsigned size() - 1 would wrap to a huge count of gaps.
    if (main && !children().empty()) {
        float gaps = spacing_ * static_cast<float>(children().size() - 1);
        min += gaps;
        preferred += gaps;
    }
    // Keeps the preferred total from falling below the minimum, which Arrange relies on when it
    // interpolates between them.
    preferred = std::max(min, preferred);
    // Padding is part of the minimum and preferred totals; flexible is a weight, not a length, and
    // goes in without it.
    SetTotals(axis, min + padding, preferred + padding, flexible);
}

void LinearLayoutGroup::Arrange(Axis axis) {
    bool horizontal = axis == Axis::Horizontal;
    bool control = horizontal ? flags_.childControlWidth : flags_.childControlHeight;
    float size = At(rect().size(), axis);
    float align = AlignmentOnAxis(axis);
    auto& list = children();
    int count = static_cast<int>(list.size());

    if (!IsMainAxis(axis)) {
        float inner = size - PaddingSum(axis);
        for (RectTransform* child : list) {
            ChildSizes s = SizesOf(*child, axis);
            float scale = ScaleOf(*child, axis);
            // Both branches keep the upper bound at or above s.min, as std::clamp requires. With
            // inner 200, minimum 50 and preferred 120, the length is 120, or 200 if flexible; with
            // inner 30 it is 50 and the child sticks out.
            float upper = s.flexible > 0 ? std::max(inner, s.min) : std::max(s.min, s.preferred);
            float length = std::clamp(inner, s.min, upper);
            float start = StartOffset(axis, length * scale);
            if (control) {
                PlaceChild(*child, axis, start, length, scale);
            } else {
                float own = At(child->sizeDelta(), axis);
                // The child keeps its size and is aligned within the slot it would have filled:
                // slot 200, own length 80 and align 0.5 at scale 1 move it by 60. The -1 tells
                // PlaceChild to leave the length alone.
                PlaceChild(*child, axis, start + (length - own) * scale * align, -1, scale);
            }
        }
        return;
    }

    float totalMin = TotalMin(axis), totalPreferred = TotalPreferred(axis);
    float totalFlexible = TotalFlexible(axis);
    float pos = PaddingStart(axis);
    // Both sides include the padding, so the full size is compared, not the inner one.
    float surplus = size - totalPreferred;
    float perFlexible = 0;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // StartOffset takes the length of the content alone, so the padding is taken out of
            // the total again.
            pos = StartOffset(axis, totalPreferred - PaddingSum(axis));
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so the children grow
            // by 30 and 60.
            perFlexible = surplus / totalFlexible;
        }
    }
    // Between the minimum and preferred totals, every child gets the same share of the way.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. With totals 100 and 300 and a size of 150 the share is
    // 0.25, so a child with minimum 20 and preferred 60 gets 30. Below the minimum total the share
    // stays 0 and the row overflows.
    if (totalMin != totalPreferred)
        towardsPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);

    for (int n = 0; n < count; ++n) {
        RectTransform* child =
            list[static_cast<size_t>(flags_.reverseArrangement ? count - 1 - n : n)];
        ChildSizes s = SizesOf(*child, axis);
        float scale = ScaleOf(*child, axis);
        float length = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (control) {
            PlaceChild(*child, axis, pos, length, scale);
        } else {
            float own = At(child->sizeDelta(), axis);
            PlaceChild(*child, axis, pos + (length - own) * scale * align, -1, scale);
        }
        // Steps by the slot, not by the child's own length, so a child that keeps its size does
        // not pull the next one closer.
        pos += length * scale + spacing_;
    }
}

}  // namespace engine::ui
