#pragma once
// Lets an animation clip call into the scene: the clip's event calls OnEvent by name, which
// raises the event list the scene set.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace Dravik::Tessel {

class AnimationEventInvoker : public engine::Component {
public:
    engine::ui::UiEvent<> events;

    void OnEvent();

    std::string typeName() const override { return "AnimationEventInvoker"; }
};

}  // namespace Dravik::Tessel
