#pragma once
// The frame of the farm board: its header with the player's wallet and LE balance, and the board
// area the farm cards will fill. It shows itself at once behind the loading screen; its content
// fades in over 1 s when the loading screen is done.
#include <string>

#include "core/ui/UIBaseScreen.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UIScreenFarmFrame : public UIBaseScreen {
public:
    static constexpr float kFadeIn = 1.f;

    engine::Ref<engine::ui::CanvasGroup> cvContent;
    engine::Ref<engine::ui::Text> txtLe;
    engine::Ref<engine::ui::Text> txtWallet;

    void Show() override;
    // The board's content fades in.
    void ShowAnimation();

    std::string typeName() const override { return "UIScreenFarmFrame"; }
};
