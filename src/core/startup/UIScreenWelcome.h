#pragma once
// The start screen of the UI root until the login screen takes its place: the app's name, a
// greeting in the toast, and the settings button.
#include "core/ui/UIBaseScreen.h"
#include "engine/ui/Button.h"

class UIScreenWelcome : public UIBaseScreen {
public:
    static constexpr const char* kGreetingTitle = "Infomation";
    static constexpr const char* kGreeting =
        "Welcome to Tessel! Tap the gear to set music and sound.";

    engine::Ref<engine::ui::Button> btnSetting;

    void Show() override;
    void OnBtnSetting();

    std::string typeName() const override { return "UIScreenWelcome"; }
};
