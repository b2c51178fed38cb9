#pragma once
// Lets a slider blend a visual state between two states: the slider's value is the amount of
// toState, the rest fromState's. Slider and visual state default to those on its own object.
#include <string>

#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

namespace vask::vs2 {

class SliderToState : public engine::Component {
public:
    int fromState = 0;
    int toState = 1;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<VisualState> visualState;

    std::string typeName() const override { return "SliderToState"; }

protected:
    void Start() override;

private:
    void OnSliderChanged(float value);
};

}  // namespace vask::vs2
