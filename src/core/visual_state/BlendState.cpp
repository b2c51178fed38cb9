/*
 * Feeds the values of all sliders to the visual state whenever one of them changes.
 */
#include "core/visual_state/BlendState.h"

namespace vask::vs2 {

void BlendState::Start() {
    if (!visualState) visualState = GetComponent<VisualState>();
    amounts.assign(sliders.size(), AmountData{});
    for (auto& slider : sliders)
        if (slider) slider->onValueChanged.AddListener(*this, &BlendState::OnSliderChanged);
}

void BlendState::OnSliderChanged(float /*value*/) {
    if (!visualState) return;
    // A missing slider counts as 0; a list changed after Start is cut to the shorter length.
    for (size_t i = 0; i < sliders.size() && i < amounts.size(); ++i)
        amounts[i].amount = sliders[i] ? sliders[i]->value() : 0;
    visualState->ApplyBlend(amounts);
}

}  // namespace vask::vs2
