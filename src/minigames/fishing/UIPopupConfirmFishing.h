#pragma once
// Asks before a cast: the budget left and the cast's price. Accept runs the cast once, then the
// popup closes; closing it any other way casts nothing.
#include <functional>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UIPopupConfirmFishing : public UIBasePopup {
public:
    engine::Ref<engine::ui::Text> txtNotify;
    std::function<void()> callback;

    using UIBasePopup::Show;
    void Show(int leUser, int priceFishing, std::function<void()> onAccept);
    // The accept button.
    void OnBtnAccept();

    std::string typeName() const override { return "UIPopupConfirmFishing"; }

protected:
    void Awake() override;
};
