#pragma once
// The trip's stamina-fee and leave confirmation: a notice, an optional amount, and a confirm
// button that runs the caller's action and closes. Closing it any other way runs nothing.
#include <functional>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/ui/Text.h"

class UIPopupLE : public UIBasePopup {
public:
    // The amount that hides the amount line.
    static constexpr int kNoAmount = -1;

    engine::Ref<engine::ui::Text> txtNotify;
    engine::Ref<engine::ui::Text> txtLE;
    std::function<void()> callback;

    using UIBasePopup::Show;
    // `leUser` in plain decimal, hidden when it is kNoAmount; `callback` may be empty.
    void Show(int leUser, const std::string& notice, std::function<void()> callback);
    void OnBtnAccept();

    std::string typeName() const override { return "UIPopupLE"; }

protected:
    void Awake() override;
};
