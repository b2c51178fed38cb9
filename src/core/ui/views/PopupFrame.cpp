/*
 * Builds the object tree of a popup and returns pointers into it. The root is made inactive before
 * anything is added, so components put on it or below it do not wake until the popup is shown.
 */
#include "core/ui/views/PopupFrame.h"

#include "core/ui/views/AppLook.h"

namespace AppViews {

using namespace engine::ui;

PopupFrame MakePopupFrame(GameObject& parent, const std::string& name, float width, float height,
                          const std::string& title) {
    PopupFrame frame;
    frame.root = &Stretch(parent, name);
    frame.root->SetActive(false);

    GameObject& bg = Stretch(*frame.root, "Bg");
    AddColor(bg, AppLook::kDim);
    frame.bgGroup = &bg.AddComponent<CanvasGroup>();

    frame.box = &Centered(*frame.root, "Box", width, height, {0, 40});
    AddSprite(*frame.box, AppLook::kPopupPanel);
    frame.boxGroup = &frame.box->AddComponent<CanvasGroup>();

    // The ribbon rides on the panel's top edge.
    float ribbonWidth = width * 0.7f;
    // At width 860 the ribbon is 602 wide and starts at 129; raised by 44, it leaves 80 of its 124
    // height on the panel.
    GameObject& ribbon =
        Place(*frame.box, "Header", (width - ribbonWidth) / 2, -44, ribbonWidth, 124);
    AddSprite(ribbon, AppLook::kPopupHeader);
    GameObject& titleObj = Stretch(ribbon, "Title", 24, 26, 24, 14);
    frame.title = &AddLabel(titleObj, title, AppLook::kTitleSize, AppLook::kWhite,
                            TextAnchor::MiddleCenter, true);

    frame.close =
        &MakeIconButton(*frame.box, "BtnClose", width - 92, -28, 116, AppLook::kCloseButton);
    // The top inset of 120 starts the content 40 below the ribbon.
    frame.content = &Stretch(*frame.box, "Content", 56, 56, 56, 120);
    return frame;
}

}  // namespace AppViews
