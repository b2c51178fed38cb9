/*
 * Reduces pointer, selection and interactable flags to one visual state and shows it on the target
 * graphic as a colour fade or a sprite swap. Handlers update their flag and call
 * EvaluateAndTransition, which works the state out afresh and hands it to DoStateTransition. While
 * the component is inactive or disabled that call shows nothing, and OnEnable catches up at once.
 * The answer of the canvas groups is cached in groupsAllow_, so it has to be renewed before the
 * state is evaluated.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::setInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    if (!value) {
        // The press is forgotten, so turning the control on again does not bring it back as
        // Pressed.
        pointerDown_ = false;
        // The selection is cleared only if this object holds it; disabling one control must not
        // deselect another.
        if (auto* ui = UiSystem::Find();
            ui && ui->events().currentSelectedGameObject() == &gameObject()) {
            ui->events().SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllow_;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // The remembered sprite belonged to the previous graphic; the next sprite swap captures the
    // new one's.
    normalSpriteKnown_ = false;
    EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a control both selected and hovered reads Selected, turns Pressed
    // while held, and reads Disabled over everything else.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && pointerDown_;
}

bool Selectable::IsHighlighted() const {
    // Selection is not considered, so this can be true while currentSelectionState returns
    // Selected.
    return isActiveAndEnabled() && IsInteractable() && pointerInside_ && !pointerDown_;
}

void Selectable::Select() {
    auto& events = EventSystem::Current();
    // Keeps a handler that runs during a selection change from starting another one inside it.
    if (events.alreadySelecting()) return;
    events.SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; the state still reads Disabled, which is checked first.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Cleared without asking IsInteractable: a canvas group that turns off during a press leaves
    // the flag set, and it must not outlive the release.
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    // A graphic assigned earlier wins over the object's own.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateGroupsAllow();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    // Goes round EvaluateAndTransition because Normal is wanted here even for a control that is
    // not interactable, which would evaluate to Disabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    UpdateGroupsAllow();
    EvaluateAndTransition(false);
}

void Selectable::OnParentChanged() {
    UpdateGroupsAllow();
    // The new parent may bring other canvas groups; the result is shown without a fade.
    EvaluateAndTransition(true);
}

void Selectable::UpdateGroupsAllow() {
    groupsAllow_ = CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) return;
    if (transition == Transition::ColorTint) {
        Color tint;
        switch (state) {
            case SelectionState::Normal:
                tint = colors.normalColor;
                break;
            case SelectionState::Highlighted:
                tint = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors.pressedColor;
                break;
            case SelectionState::Selected:
                tint = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors.disabledColor;
                break;
        }
        // The multiplier scales alpha too: 0.5 with multiplier 2 gives 1, and multiplier 0 makes
        // the tint fully transparent.
        float m = colors.colorMultiplier;
        tint = {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
        graphic->CrossFadeColor(tint, instant ? 0.f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        Image* img = image();
        if (!img) return;
        // Captured once, before the first swap. Reading it again later could take a swapped-in
        // sprite for the normal one.
        if (!normalSpriteKnown_) {
            normalSprite_ = img->sprite();
            normalSpriteKnown_ = true;
        }
        std::shared_ptr<const Sprite> sprite;
        switch (state) {
            case SelectionState::Normal:
                break;
            case SelectionState::Highlighted:
                sprite = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState.disabledSprite;
                break;
        }
        // Normal leaves `sprite` null, as does a state with no sprite of its own, and both show
        // the remembered one.
        img->setSprite(sprite ? sprite : normalSprite_);
    }
}

}  // namespace engine::ui
