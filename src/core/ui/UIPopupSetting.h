#pragma once
// The settings popup: music and sound toggles that take effect (and are stored) at once. Leaving
// with Exit puts back the values the popup opened with; leaving with Save keeps the changes.
#include "core/ui/UIBasePopup.h"
#include "engine/ui/Toggle.h"

class UIPopupSetting : public UIBasePopup {
public:
    engine::Ref<engine::ui::Toggle> toggleMusic;
    engine::Ref<engine::ui::Toggle> toggleSound;
    int isMusicStart = 0;
    int isSoundStart = 0;

    void Show() override;

    void OnBtnToggleMusic();
    void OnBtnToggleSound();
    void OnBtnExit();
    void OnBtnSave();

    std::string typeName() const override { return "UIPopupSetting"; }

protected:
    void Awake() override;
};
