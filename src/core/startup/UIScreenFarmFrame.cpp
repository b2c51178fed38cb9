/*
 * Fills the header from the user model and keeps the content transparent until ShowAnimation fades
 * it in, so Show has to come first.
 */
#include "core/startup/UIScreenFarmFrame.h"

#include "core/foundation/Helper.h"
#include "core/foundation/StringExtension.h"
#include "core/player/UserModel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Tweens = engine::Tweens;

void UIScreenFarmFrame::Show() {
    UIBaseScreen::Show();
    const auto& user = Dravik::Tessel::UserModel::Instance();
    if (txtLe) txtLe->setText(Helper::FormatNumber(user.UserLE()) + " LE");
    if (txtWallet) txtWallet->setText(Helper::ConvertOwnerId(user.AddressWallet));
    if (cvContent) {
        // A fade still running from an earlier showing would raise the alpha again after it is set
        // to 0.
        Tweens::KillTarget(*cvContent);
        cvContent->setAlpha(0);
    }
}

void UIScreenFarmFrame::ShowAnimation() {
    if (!cvContent) return;
    Tweens::KillTarget(*cvContent);
    Tweens::Fade(*cvContent, 1, kFadeIn);
}
