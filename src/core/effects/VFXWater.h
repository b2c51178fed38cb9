#pragma once
// The watering effect: shows "+<amount>" over a splash.
#include "core/effects/VFXBase.h"
#include "engine/ui/Text.h"

class VFXWater : public VFXBase {
public:
    VFXWater() = default;
    VFXWater(const VFXWater&) = default;

    engine::Ref<engine::ui::Text> txtWater;  // rich text label

    using VFXBase::Show;
    void Show(int numWater);

    std::string typeName() const override { return "VFXWater"; }
};
