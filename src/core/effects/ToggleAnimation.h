#pragma once
// The press feedback of the toggle on the same object (see PressAnimation.h).
#include "core/effects/PressAnimation.h"
#include "engine/ui/Toggle.h"

class ToggleAnimation : public PressAnimation<engine::ui::Toggle> {
public:
    std::string typeName() const override { return "ToggleAnimation"; }
};
