#pragma once
// An on/off selectable. A click flips isOn (in a group that does not allow switching off, the
// one on stays on) and calls onValueChanged with the new value. `graphic` (a checkmark) is
// shown while on: faded (Fade, over colors.fadeDuration) or switched at once (None).
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    UiEvent<bool> onValueChanged;
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    std::string typeName() const override { return "Toggle"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
