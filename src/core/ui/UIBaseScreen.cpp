#include "core/ui/UIBaseScreen.h"

#include "core/startup/UIMain.h"
#include "engine/scene/GameObject.h"

void UIBaseScreen::Show() {
    UIMain* root = UIMain::Instance.get();
    if (root && root->uiScreenCurrent) root->uiScreenCurrent->Hide();
    if (root) root->uiScreenCurrent = this;
    gameObject().SetActive(true);
}

void UIBaseScreen::Hide() {
    gameObject().SetActive(false);
    if (UIMain* root = UIMain::Instance.get()) root->uiScreenCurrent = nullptr;
}
