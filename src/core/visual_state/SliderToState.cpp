/*
 * Subscribes to a slider at start and passes each value it reports to the visual state as the
 * blend amount between two states.
 */
#include "core/visual_state/SliderToState.h"

namespace vask::vs2 {

void SliderToState::Start() {
    if (!slider) slider = GetComponent<engine::ui::Slider>();
    if (!visualState) visualState = GetComponent<VisualState>();
    if (!slider || !visualState) return;
    slider->onValueChanged.AddListener(*this, &SliderToState::OnSliderChanged);
}

void SliderToState::OnSliderChanged(float value) {
    if (visualState) visualState->SetStateAmount(fromState, toState, value);
}

}  // namespace vask::vs2
