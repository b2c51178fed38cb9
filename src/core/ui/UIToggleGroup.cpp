/*
 * Keeps one tab chosen in a row. Awake gives each tab its list position, and a tab that turns on
 * passes it back to OnChangeIndex, which moves the highlight and hides the rest.
 */
#include "core/ui/UIToggleGroup.h"

#include "core/ui/UIToggle.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UIToggleGroup::Awake() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]) toggles[i]->Init(static_cast<int>(i), this);
    }
}

void UIToggleGroup::OnChangeIndex(int index) {
    Tweens::Kill(engine::TweenId(this));
    UIToggle* chosen = nullptr;
    // An index outside the list, such as 3 with three tabs, leaves the highlight in place and
    // turns every tab off.
    if (index >= 0 && static_cast<size_t>(index) < toggles.size())
        chosen = toggles[static_cast<size_t>(index)].get();
    engine::ui::RectTransform* target = chosen ? chosen->GetRect() : nullptr;
    if (boxMove && target) {
        Tweens::AnchorPosX(*boxMove, target->anchoredPosition().x, kDuration)
            .SetEase(Ease::OutQuad)
            .SetId(engine::TweenId(this));
        Tweens::SizeDelta(*boxMove, target->sizeDelta(), kDuration)
            .SetEase(Ease::OutQuad)
            .SetId(engine::TweenId(this));
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (static_cast<int>(i) != index && toggles[i]) toggles[i]->Hide();
    }
}
