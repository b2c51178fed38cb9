/*
 * Fills a popup with a title, a message and a result icon, and reports its closing once. Show
 * opens the base popup, stores the callback and keeps the message label off until
 * ShowMessageNextFrame turns it on; Hide closes the base popup before it runs the callback.
 */
#include "core/ui/UINotify.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

void UINotify::Show(const std::string& title, const std::string& des, UINotifyType type,
                    std::function<void()> onClose) {
    UIBasePopup::Show();
    closeCallback_ = std::move(onClose);
    if (imgIcon) {
        // Every type other than Success gets the error picture.
        imgIcon->setSprite(type == UINotifyType::Success ? spriteSuccess : spriteError);
        if (ReSetIconSize) imgIcon->SetNativeSize();
    }
    if (txtTitle) txtTitle->setText(title);
    if (txtDes) {
        txtDes->gameObject().SetActive(false);
        txtDes->setText(des);
        StartRoutine(ShowMessageNextFrame());
    }
}

engine::Routine UINotify::ShowMessageNextFrame() {
    co_await engine::NextFrame();
    if (txtDes) txtDes->gameObject().SetActive(true);
}

void UINotify::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("imgIcon", imgIcon)
        .Need("txtTitle", txtTitle)
        .Need("txtDes", txtDes);
}

void UINotify::Hide() {
    // Closing comes first, so a popup that the callback opens again is not closed by this same
    // call.
    UIBasePopup::Hide();
    // Taken first: the callback may show this popup again with a new one.
    if (auto callback = std::exchange(closeCallback_, {})) callback();
}
