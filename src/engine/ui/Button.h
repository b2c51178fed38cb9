#pragma once
// A selectable that calls onClick when clicked (pressed and released on it, no drag between)
// while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    std::string typeName() const override { return "Button"; }
};

}  // namespace engine::ui
