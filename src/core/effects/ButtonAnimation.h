#pragma once
// The press feedback of the button on the same object (see PressAnimation.h).
#include "core/effects/PressAnimation.h"
#include "engine/ui/Button.h"

class ButtonAnimation : public PressAnimation<engine::ui::Button> {
public:
    std::string typeName() const override { return "ButtonAnimation"; }
};
