#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Unless
// allowSwitchOff, one stays on (the first registered is turned on if none is when the group
// starts), and clicking the one that is on does nothing.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off (notifying them when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff: turns the first toggle on when none is, and keeps only one on.
    void EnsureValidState();

    std::string typeName() const override { return "ToggleGroup"; }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
