#pragma once
// Lays the children out in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup),
// `spacing` apart, in child order (or reversed).
//
// Along the row each child gets its minimum size when space is short, grows towards its
// preferred size as space allows, and shares what is left by its flexible size; when nothing is
// flexible the row is placed by childAlignment. Across the row each child is as long as the
// inner rect, within its minimum and (unless flexible) preferred size.
//   childControlWidth/Height      the group sets the children's sizes on that axis from their
//                                 layout elements; off, it only moves them and reads their
//                                 current size
//   childForceExpandWidth/Height  every child counts as flexible (at least 1) on that axis
//   childScaleWidth/Height        the children's local scale counts on that axis
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

struct LinearLayoutSettings {
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
};

class LinearLayoutGroup : public LayoutGroup {
public:
    LinearLayoutSettings settings() const;
    void SetSettings(const LinearLayoutSettings& settings);

    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool reverseArrangement() const { return flags_.reverseArrangement; }
    void setReverseArrangement(bool reverse);
    bool childControlWidth() const { return flags_.childControlWidth; }
    void setChildControlWidth(bool control);
    bool childControlHeight() const { return flags_.childControlHeight; }
    void setChildControlHeight(bool control);
    bool childForceExpandWidth() const { return flags_.childForceExpandWidth; }
    void setChildForceExpandWidth(bool expand);
    bool childForceExpandHeight() const { return flags_.childForceExpandHeight; }
    void setChildForceExpandHeight(bool expand);
    bool childScaleWidth() const { return flags_.childScaleWidth; }
    void setChildScaleWidth(bool scale);
    bool childScaleHeight() const { return flags_.childScaleHeight; }
    void setChildScaleHeight(bool scale);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Flags {
        bool reverseArrangement = false;
        bool childControlWidth = true;
        bool childControlHeight = true;
        bool childForceExpandWidth = true;
        bool childForceExpandHeight = true;
        bool childScaleWidth = false;
        bool childScaleHeight = false;
        bool operator==(const Flags&) const = default;
    };
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
    float ScaleOf(const RectTransform& child, Axis axis) const;
    bool IsMainAxis(Axis axis) const { return (axis == Axis::Vertical) == vertical_; }
    void Measure(Axis axis);
    void Arrange(Axis axis);
    void SetFlag(bool Flags::*flag, bool value);

    bool vertical_;
    float spacing_ = 0;
    Flags flags_;
};

}  // namespace engine::ui
