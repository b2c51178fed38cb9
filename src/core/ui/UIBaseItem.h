#pragma once
// Base of list items: a row that fades and grows in, staggered by its place in the list so that
// a list shows one row after another. The stagger and the motion run in real time.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class UIBaseItem : public engine::Component {
public:
    static constexpr float kStagger = 0.05f;  // seconds per place in the list
    static constexpr float kDuration = 0.3f;
    static constexpr float kStartScale = 0.8f;

    engine::Ref<engine::ui::RectTransform> rectBox;
    engine::Ref<engine::ui::CanvasGroup> cvGroupBox;

    // Scale 0.8 -> 1 (back ease-out, overshoot 1) and opacity 0 -> 1 (linear), 0.3 s each,
    // starting index x 0.05 s from now. The tweens carry this item as their id.
    virtual void Show(int index);

    std::string typeName() const override { return "UIBaseItem"; }
};
