#pragma once
// A row of tabs with one highlight that slides and resizes to the chosen tab (0.25 s, quadratic
// ease-out, game time; the tweens carry the group as their id). The group numbers its tabs
// when it wakes.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class UIToggle;

class UIToggleGroup : public engine::Component {
public:
    static constexpr float kDuration = 0.25f;

    engine::Ref<engine::ui::RectTransform> boxMove;
    std::vector<engine::Ref<UIToggle>> toggles;

    // Moves the highlight to tab `index` and turns every other tab off, in list order.
    void OnChangeIndex(int index);

    std::string typeName() const override { return "UIToggleGroup"; }

protected:
    void Awake() override;
};
