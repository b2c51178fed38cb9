/*
 * Flips and stores the on state, keeps the group in step and fades the checkmark to match. Clicks
 * and setters meet in Set, which may call the group, which in turn calls Set on the other toggles.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group == group_.get()) return;
    if (auto* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    // A disabled toggle joins later, in OnEnable.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get()) {
        g->RegisterToggle(*this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    bool before = isOn_;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ is already updated, so AnyTogglesOn does not count a toggle being turned off. If
        // no other is on, it goes back on, and the comparison with `before` below suppresses the
        // event. It must be on before the group is notified, or the last of the others could not
        // turn off.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.get();
    if (!g) return;
    float alpha = isOn_ ? 1.f : 0.f;
    g->CrossFadeAlpha(alpha, instant ? 0.f : colors.fadeDuration, true);
}

}  // namespace engine::ui
