/*
 * Maps the two halves of a touch to the two ends of a pull: pointer down begins it, pointer up
 * ends it. The button holds no pulling state itself; that stays in the popup it refers to.
 */
#pragma once
// The pull popup's hold button: pulling while a finger is down on it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

class UIPopupPullFishingRod;

class UIPullButton : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
public:
    UIPullButton() = default;
    UIPullButton(const UIPullButton&) = default;

    engine::Ref<UIPopupPullFishingRod> popup;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "UIPullButton"; }

protected:
    void Awake() override;
};
