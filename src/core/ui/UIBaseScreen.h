#pragma once
// Base of the UI root's screens. One screen is current at a time (the root's uiScreenCurrent,
// reached through CurrentScreen): showing a screen hides the current one through its own Hide
// first. There is no history.
#include "engine/scene/Component.h"

class UIBaseScreen : public engine::Component {
public:
    // Hides the current screen (this one too, when it is current), then becomes current and
    // activates its object.
    virtual void Show();
    // Deactivates the object and leaves the UI root without a current screen.
    virtual void Hide();

    std::string typeName() const override { return "UIBaseScreen"; }
};
