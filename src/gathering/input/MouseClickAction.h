#pragma once
// Raises onMouseDown when the pointer (the mouse, or a finger) presses the object's collider.
// The press arrives through the event system, so a UI element in front takes it instead.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Dravik::Tessel {

class MouseClickAction : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    MouseClickAction() = default;
    MouseClickAction(const MouseClickAction&) = default;

    engine::ui::UiEvent<> onMouseDown;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "MouseClickAction"; }
};

}  // namespace Dravik::Tessel
