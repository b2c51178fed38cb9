#include "core/ui/UINotify.h"

#include "engine/scene/GameObject.h"

void UINotify::Show(const std::string& title, const std::string& des, UINotifyType type) {
    UIBasePopup::Show();
    if (imgIcon) {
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
