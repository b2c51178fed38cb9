/*
 * Turns each axis's fit mode into a size for the object's own rect: changes only mark the rect for
 * rebuild, and Fit measures and resizes when SetLayoutHorizontal and SetLayoutVertical are called.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::OnDisable() {
    // The rect keeps its last size; a layout above may read it.
    if (auto* rebuilder = LayoutRebuilder::Find()) {
        // Marks the rect directly because SetDirty does nothing for a fitter that is not active
        // and enabled.
        if (auto* rt = rectTransformOrNull()) rebuilder->MarkDirty(*rt);
    }
}

void ContentSizeFitter::Fit(Axis axis) {
    FitMode mode = axis == Axis::Horizontal ? horizontalFit_ : verticalFit_;
    // Returning before any measuring leaves this axis's size to whatever else sets it.
    if (mode == FitMode::Unconstrained) return;
    auto* rt = rectTransformOrNull();
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
