/*
 * Passes press and release on the hold button to the pull popup; without a popup set, both do
 * nothing.
 */
#include "minigames/fishing/UIPullButton.h"

#include "engine/scene/Wiring.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"

void UIPullButton::Awake() {
    engine::Wiring(*this).Need("popup", popup);
}

void UIPullButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (popup) popup->BeginPull();
}

void UIPullButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (popup) popup->EndPull();
}
