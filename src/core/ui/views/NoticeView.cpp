/*
 * Assembles the toast object by object: an inactive root over the whole canvas, a panel that takes
 * its height from its two wrapped texts, and an icon beside them. UINotice is added to the root
 * last and is handed pointers to these parts plus three icon sprites, so the parts must live as
 * long as it does.
 */
#include "core/ui/UINotice.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace AppViews {

using namespace engine::ui;

// The panel hangs from the top centre: its left edge 450 left of the centre, so the shown
// position (-450) centres a 900 wide panel.
UINotice& BuildNotice(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UINotice");
    root.SetActive(false);

    GameObject& box = CreateUiObject("Box", &root);
    RectTransform& rt = Rt(box);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    // The pivot at the top-left corner keeps the top edge 150 below the canvas top while the panel
    // grows downwards with its text.
    rt.setPivot({0, 1});
    rt.setSizeDelta({900, 200});
    rt.setAnchoredPosition({UINotice::kShownX, -150});
    AddSprite(box, AppLook::kToastPanel);
    auto& group = box.AddComponent<CanvasGroup>();
    auto& layout = box.AddComponent<VerticalLayoutGroup>();
    LinearLayoutSettings texts;
    // The icon spans 42 to 154 from the left (centre 98, width 112), so text starting at 178
    // clears it by 24.
    texts.padding = {.left = 178, .right = 44, .top = 38, .bottom = 46};
    texts.spacing = 6;
    texts.childForceExpandHeight = false;
    layout.SetSettings(texts);
    box.AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);

    GameObject& icon = CreateUiObject("Icon", &box);
    RectTransform& iconRt = Rt(icon);
    iconRt.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRt.setSizeDelta({112, 112});
    iconRt.setAnchoredPosition({98, 0});
    // Without this the vertical layout would stack the icon as a row together with the texts.
    icon.AddComponent<LayoutElement>().setIgnoreLayout(true);
    auto& iconImage = AddSprite(icon, AppLook::kToastInfo);
    iconImage.raycastTarget = false;

    GameObject& title = CreateUiObject("Title", &box);
    auto& titleText = AddLabel(title, "", 44, AppLook::kInk, TextAnchor::MiddleLeft, true);
    titleText.setWrap(true);
    GameObject& des = CreateUiObject("Des", &box);
    auto& desText = AddLabel(des, "", 38, AppLook::kInkSoft, TextAnchor::UpperLeft);
    desText.setWrap(true);

    auto& notice = root.AddComponent<UINotice>();
    notice.csGroup = &group;
    notice.txtTitle = &titleText;
    notice.txtDes = &desText;
    notice.imgIcon = &iconImage;
    notice.spriteError = SpriteAt(AppLook::kToastError);
    notice.spriteInfo = SpriteAt(AppLook::kToastInfo);
    notice.spriteSuccess = SpriteAt(AppLook::kToastSuccess);
    notice.box = &rt;
    notice.layoutGroup = &layout;
    return notice;
}

}  // namespace AppViews
