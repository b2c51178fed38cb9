/*
 * Greets the player with a toast each time the screen is shown and opens the settings popup,
 * skipping either when UIMain lacks it.
 */
#include "core/startup/UIScreenWelcome.h"

#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIPopupSetting.h"

void UIScreenWelcome::Show() {
    UIBaseScreen::Show();
    UIMain* root = UIMain::Instance.get();
    if (root && root->uiToast)
        root->uiToast->Show(kGreetingTitle, kGreeting, UINotice::TypeNotice::Info);
}

void UIScreenWelcome::OnBtnSetting() {
    UIMain* root = UIMain::Instance.get();
    if (root && root->uiPopupSetting) root->uiPopupSetting->Show();
}
