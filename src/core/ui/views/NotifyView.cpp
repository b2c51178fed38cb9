/*
 * Fills the shared popup frame with an icon, a wrapped message and an OK button. The frame is
 * built with an empty title, and its label goes to the component as txtTitle alongside the other
 * parts. The OK and close buttons both lead to Hide.
 */
#include "core/ui/UINotify.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/PopupFrame.h"

namespace AppViews {

using namespace engine::ui;

UINotify& BuildNotify(GameObject& canvas) {
    PopupFrame frame;
    auto& notify = MakePopup<UINotify>(canvas, "UINotify", 860, 820, "", frame);
    GameObject& content = *frame.content;

    // The icon keeps its own size (ReSetIconSize), centred in its slot.
    GameObject& slot = Place(content, "IconSlot", 0, 24, 748, 240);
    GameObject& icon = Centered(slot, "Icon", 220, 220);
    auto& iconImage = AddSprite(icon, AppLook::kNotifySuccess);
    iconImage.raycastTarget = false;

    GameObject& des = Place(content, "Des", 0, 290, 748, 200);
    auto& desText = AddLabel(des, "", AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleCenter);
    desText.setWrap(true);

    // The content is 748 wide (860 less 56 on both sides), so x 214 centres the 320 wide button:
    // (748 - 320) / 2.
    Button& ok = MakeButton(content, "BtnOk", 214, 520, 320, 120, ButtonStyle::Green, "OK");

    notify.imgIcon = &iconImage;
    notify.spriteError = SpriteAt(AppLook::kNotifyError);
    notify.spriteSuccess = SpriteAt(AppLook::kNotifySuccess);
    notify.txtTitle = frame.title;
    notify.txtDes = &desText;
    ok.onClick.AddListener(notify, &UINotify::Hide);
    frame.close->onClick.AddListener(notify, &UINotify::Hide);
    return notify;
}

}  // namespace AppViews
