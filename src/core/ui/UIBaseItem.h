#pragma once
// Base of list items: a row that fades and grows in, staggered by its place in the list so that
// a list shows one row after another. The stagger runs in real time; the motion follows the
// game's time scale.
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

    // Scale 0.8 -> 1 (back ease-out, overshoot 1) and opacity 0 -> 1 (linear), 0.3 s of game
    // time each, starting index x 0.05 s of real time from now. The wait and the tweens carry
    // this item as their id, so a new Show replaces them.
    virtual void Show(int index);

    std::string typeName() const override { return "UIBaseItem"; }

private:
    void Appear();
};
