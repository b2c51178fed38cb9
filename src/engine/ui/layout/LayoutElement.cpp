/*
 * Stores each layout override only when it differs, then marks the object's rect with the
 * rebuilder so the new value gets read.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {

void LayoutElement::setIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    SetDirty();
}

void LayoutElement::setLayoutPriority(int priority) {
    if (priority == layoutPriority_) return;
    layoutPriority_ = priority;
    SetDirty();
}

// `field` is one of this element's own members, passed by reference so the size setters share one
// compare-and-mark step.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    auto* rt = rectTransformOrNull();
    if (!rt) return;
    // Also when disabled: the layout above must drop what this element said.
    if (auto* rebuilder = LayoutRebuilder::Find()) rebuilder->MarkDirty(*rt);
}

}  // namespace engine::ui
