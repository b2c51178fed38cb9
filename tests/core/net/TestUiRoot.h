#pragma once
// A UI root with what the REST client uses of it: the loading overlay, the toast, and a login
// screen that counts how often it is shown.
#include "core/startup/UIMain.h"
#include "core/ui/UIBaseScreen.h"
#include "core/ui/UINotice.h"
#include "core/ui/views/AppViews.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nettest {

class CountingLoginScreen : public UIBaseScreen {
public:
    void Show() override {
        ++shows;
        UIBaseScreen::Show();
    }
    int shows = 0;
};

struct TestUiRoot {
    TestUiRoot() {
        auto& canvas = engine::ui::CreateUiObject("UIMain");
        canvas.SetActive(false);
        canvas.AddComponent<engine::ui::Canvas>();
        toast = &AppViews::BuildNotice(canvas);
        loading = &AppViews::BuildLoadingOverlay(canvas);
        auto& screen = engine::ui::CreateUiObject("UIScreenLogin", &canvas);
        login = &screen.AddComponent<CountingLoginScreen>();
        root = &canvas.AddComponent<UIMain>();
        root->uiToast = toast;
        root->loading = loading;
        root->uiScreenLogin = login;
        canvas.SetActive(true);
    }

    bool Loading() const { return root->IsLoading(); }
    // The toast's text while it is up, else "".
    std::string ToastText() const {
        return toast->gameObject().activeSelf() && toast->txtDes ? toast->txtDes->text() : "";
    }
    // Takes the toast down at once, so that the next one can be told apart.
    void DismissToast() { toast->gameObject().SetActive(false); }

    UIMain* root = nullptr;
    UINotice* toast = nullptr;
    engine::GameObject* loading = nullptr;
    CountingLoginScreen* login = nullptr;
};

}  // namespace nettest
