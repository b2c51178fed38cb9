/*
 * Builds the question dialog on the shared popup frame: a wrapped message above a centred row of
 * buttons. It then assigns the component's fields and connects both buttons to its handlers, so
 * Show later only has to fill in texts and switch the cancel button.
 */
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/PopupFrame.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace AppViews {

using namespace engine::ui;

UINotifyConfirm& BuildNotifyConfirm(GameObject& canvas) {
    PopupFrame frame;
    auto& confirm = MakePopup<UINotifyConfirm>(canvas, "UINotifyConfirm", 860, 640, "", frame);
    // Its buttons are the ways out, so that a dialog that must stay open has none.
    frame.close->gameObject().SetActive(false);
    GameObject& content = *frame.content;

    // Ends at 20 + 280 = 300, which leaves 24 units above the button row at 324.
    GameObject& des = Place(content, "Des", 0, 20, 748, 280);
    auto& desText = AddLabel(des, "", AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleCenter);
    desText.setWrap(true);

    // Confirm alone sits in the middle; with cancel the two share the row.
    GameObject& row = Place(content, "Buttons", 0, 324, 748, 120);
    LinearLayoutSettings rowLayout;
    rowLayout.spacing = 40;
    rowLayout.childAlignment = TextAnchor::MiddleCenter;
    // The buttons keep their own 320 x 120. Two of them and the spacing take 320 + 40 + 320 = 680
    // of the 748 units, so 34 stay free on each side.
    rowLayout.childControlWidth = rowLayout.childControlHeight = false;
    rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
    row.AddComponent<HorizontalLayoutGroup>().SetSettings(rowLayout);
    Button& cancel = MakeButton(row, "BtnCancel", 0, 0, 320, 120, ButtonStyle::Grey, "Cancel");
    Button& ok = MakeButton(row, "BtnConfirm", 0, 0, 320, 120, ButtonStyle::Green, "Confirm");

    confirm.txtTitle = frame.title;
    confirm.txtDes = &desText;
    confirm.btnCancel = &cancel.gameObject();
    ok.onClick.AddListener(confirm, &UINotifyConfirm::OnBtnConfirm);
    cancel.onClick.AddListener(confirm, &UINotifyConfirm::OnbtnCancel);
    return confirm;
}

}  // namespace AppViews
