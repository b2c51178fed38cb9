/*
 * Swaps screens through the shared slot, and works without a slot by only switching the object.
 */
#include "core/ui/UIBaseScreen.h"

#include "core/ui/CurrentScreen.h"
#include "engine/scene/GameObject.h"

void UIBaseScreen::Show() {
    auto* current = CurrentScreen::Slot();
    if (current && *current) (*current)->Hide();
    // Must follow the old screen's Hide, which empties the slot.
    if (current) *current = this;
    gameObject().SetActive(true);
}

void UIBaseScreen::Hide() {
    gameObject().SetActive(false);
    if (auto* current = CurrentScreen::Slot()) *current = nullptr;
}
