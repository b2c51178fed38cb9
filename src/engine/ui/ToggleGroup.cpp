/*
 * Holds references to the registered toggles and enforces the rule of one on at a time by calling
 * their setters. Those setters call back into the group, so the order in which states change
 * matters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::setAllowSwitchOff(bool allow) {
    allowSwitchOff_ = allow;
    if (!allow && isActiveAndEnabled()) EnsureValidState();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_) {
        // Skips destroyed toggles and those that have moved to another group.
        if (Toggle* toggle = t.get(); toggle && toggle->group() == this) out.push_back(toggle);
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registration order decides which toggle counts as first, so registering again keeps the old
    // place.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (auto& t : toggles_) {
        if (t.get() == &toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // `toggle` must already be on: in an active group without allowSwitchOff, the last of the
    // others would otherwise turn itself back on. The loop runs over a copy, so listeners may
    // register or unregister toggles without disturbing it.
    for (Toggle* t : Toggles()) {
        if (t == &toggle) continue;
        if (notify) {
            t->setIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Toggles()) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Lifted for the loop, since the last toggle would otherwise refuse to turn off.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) {
        if (notify) {
            t->setIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    auto toggles = Toggles();
    if (toggles.empty()) return;
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        toggles.front()->setIsOn(true);
        return;
    }
    auto on = ActiveToggles();
    // With several on, the first registered wins and the others are notified.
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

}  // namespace engine::ui
