#pragma once
// Sizes its own rect on each axis to what the object's layout elements ask for: its minimum or
// preferred size (a text's measured size, a layout group's children), or leaves the axis alone
// (Unconstrained). The size is set with the current anchors, around the pivot. It refits at the
// next layout point after the elements change (a text's text, a group's children).
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit() const { return horizontalFit_; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
    void SetLayoutVertical() override { Fit(Axis::Vertical); }

    // Asks for a refit at the next layout point.
    void SetDirty();

    std::string typeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(Axis axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
