#pragma once
// Lets sliders blend a visual state: slider i's value is state i's amount. The visual state
// defaults to the one on its own object.
#include <string>
#include <vector>

#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

namespace vask::vs2 {

class BlendState : public engine::Component {
public:
    engine::Ref<VisualState> visualState;
    std::vector<engine::Ref<engine::ui::Slider>> sliders;  // one per state
    std::vector<AmountData> amounts;

    std::string typeName() const override { return "BlendState"; }

protected:
    void Start() override;

private:
    void OnSliderChanged(float value);
};

}  // namespace vask::vs2
