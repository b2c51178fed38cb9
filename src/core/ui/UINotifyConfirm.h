#pragma once
// A question popup: a confirm action, an optional cancel button, and whether its buttons may
// close it at all (a dialog that must stay, like a forced update, may not).
#include <functional>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class UINotifyConfirm : public UIBasePopup {
public:
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtDes;
    engine::Ref<engine::GameObject> btnCancel;
    std::function<void()> callbackConfirm;
    bool isHideWhenClick = true;

    using UIBasePopup::Show;
    void Show(const std::string& title, const std::string& des,
              std::function<void()> callbackConfirm, bool isShowCancel, bool isHideWhenClick);
    // Closes only while isHideWhenClick is set; otherwise the popup stays open.
    void Hide() override;

    // Runs the confirm action (when there is one), then Hide.
    void OnBtnConfirm();
    void OnbtnCancel();

    std::string typeName() const override { return "UINotifyConfirm"; }

protected:
    void Awake() override;
};
