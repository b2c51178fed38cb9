#pragma once
// One tab of a row of tabs: an "on" look and an "off" look, and the group whose highlight slides
// to it when it turns on.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class UIToggleGroup;

class UIToggle : public engine::Component {
public:
    bool isOn = false;
    engine::Ref<engine::ui::RectTransform> boxOn;
    engine::Ref<engine::ui::RectTransform> boxOff;
    // A fill object of the tab's layout; the tab does not switch it.
    engine::Ref<engine::ui::RectTransform> boxFill;
    // The tab's own rectangle, taken when it wakes.
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<UIToggleGroup> group;
    int index = 0;

    void Init(int index, UIToggleGroup* group);
    engine::ui::RectTransform* GetRect() const { return rect.get(); }

    // On, and tells the group (which moves its highlight here, even when already on).
    void Show();
    void Hide();
    void Toggle(bool isOn);

    std::string typeName() const override { return "UIToggle"; }

protected:
    void Awake() override;

private:
    void SetLook(bool on);
};
