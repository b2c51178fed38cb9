/*
 * Builds the trip toast and the stamina popup as object trees, then hands the parts that change
 * later to their components. Labels start empty, and the texts come from whoever shows the view.
 * The toast is a bare card with no button, while the popup takes its frame and close button from
 * the shared popup parts and adds its own content. The returned references point at components
 * living under the canvas.
 */
#include "gathering/trip/views/TripViews.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/CanvasGroup.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIToastFishing.h"

namespace TripViews {

using namespace engine::ui;
using namespace AppViews;

// A fixed card hanging from the top centre (its left edge 450 left of the centre, so the shown
// position centres it): the kind icon on the left, the title above the description.
UIToastFishing& BuildToast(GameObject& canvas) {
    // The root is switched off before any child or component is added, so the toast cannot show
    // while its fields are still unset.
    GameObject& root = Stretch(canvas, "UIToastFishing");
    root.SetActive(false);

    GameObject& box = CreateUiObject("Box", &root);
    RectTransform& rt = Rt(box);
    // Both anchors sit at the parent's top centre and the pivot is the card's top left corner, so
    // the position is that corner's offset from the top centre. At -450 a 900 wide card spans -450
    // to 450, and -150 leaves a gap of 150 above it.
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.setPivot({0, 1});
    rt.setSizeDelta({900, 230});
    rt.setAnchoredPosition({UIToastFishing::kShownX, -150});
    AddSprite(box, AppLook::kToastPanel);
    auto& group = box.AddComponent<CanvasGroup>();

    // The icon is centred in the card's height: 59 + 112 + 59 = 230. The texts start at 178 and
    // end at 858, which leaves the same 42 margin on the right as the icon has on the left.
    GameObject& icon = Place(box, "Icon", 42, 59, 112, 112);
    auto& iconImage = AddSprite(icon, AppLook::kToastError);
    iconImage.raycastTarget = false;
    GameObject& title = Place(box, "Title", 178, 30, 680, 64);
    auto& titleText = AddLabel(title, "", 44, AppLook::kInk, TextAnchor::MiddleLeft, true);
    GameObject& des = Place(box, "Des", 178, 100, 680, 104);
    auto& desText = AddLabel(des, "", 36, AppLook::kInkSoft, TextAnchor::UpperLeft);
    desText.setWrap(true);

    auto& toast = root.AddComponent<UIToastFishing>();
    toast.csGroup = &group;
    toast.txtTitle = &titleText;
    toast.txtDes = &desText;
    toast.imgIcon = &iconImage;
    // The toast holds a sprite for each kind; the error one set on the image above is just the
    // starting picture.
    toast.spriteError = SpriteAt(AppLook::kToastError);
    toast.spriteInfo = SpriteAt(AppLook::kToastInfo);
    toast.spriteSuccess = SpriteAt(AppLook::kToastSuccess);
    toast.box = &rt;
    return toast;
}

UIPopupLE& BuildPopupLE(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupLE>(canvas, "UIPopupLE", 860, 640, "Stamina", frame);
    GameObject& content = *frame.content;

    GameObject& notice = Place(content, "Notify", 0, 30, 748, 180);
    auto& noticeText =
        AddLabel(notice, "", AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleCenter);
    noticeText.setWrap(true);
    GameObject& amount = Place(content, "LE", 0, 220, 748, 90);
    auto& amountText = AddLabel(amount, "", AppLook::kTitleSize, AppLook::kLeafDark,
                                TextAnchor::MiddleCenter, true);

    // Centred in the 748 wide rows: 214 + 320 + 214 = 748.
    Button& ok = MakeButton(content, "BtnAccept", 214, 340, 320, 120, ButtonStyle::Green, "OK");

    popup.txtNotify = &noticeText;
    popup.txtLE = &amountText;
    // OK runs the popup's accept handler, while the close button below just hides it, so closing
    // does not count as accepting.
    ok.onClick.AddListener(engine::WhileAlive(popup, &UIPopupLE::OnBtnAccept));
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](UIPopupLE& self) { self.Hide(); }));
    return popup;
}

}  // namespace TripViews
