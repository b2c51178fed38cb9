#pragma once
// A placeholder the authors put on popups while laying out scenes; it does nothing.
#include "engine/scene/Component.h"

class PopupController : public engine::Component {
public:
    std::string typeName() const override { return "PopupController"; }
};
