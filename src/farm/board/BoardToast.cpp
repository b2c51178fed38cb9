/*
 * Passes a message to the UI root's toast, or drops it when either is missing.
 */
#include "farm/board/BoardToast.h"

#include "core/startup/UIMain.h"

namespace BoardToast {

void Show(const std::string& title, const std::string& text, UINotice::TypeNotice kind) {
    if (UIMain::Instance && UIMain::Instance->uiToast) {
        UIMain::Instance->uiToast->Show(title, text, kind);
    }
}

}  // namespace BoardToast
