/*
 * Lays out the bottom bar and hands UIBottoms the parts it works with. The item panel is built
 * with no height, its buttons already in their final places behind a mask, so unfolding needs only
 * a change of the panel's height. Presses go to methods of UIBottoms, which is therefore added
 * before the buttons are made.
 */
#include "core/ui/BottomsView.h"

#include <string>

#include "core/ui/UIBottoms.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace BottomsView {

using namespace AppViews;
using namespace engine::ui;

namespace {

constexpr float kButton = 96;
// 100 from one button to the next leaves a gap of 4 between buttons of 96.
constexpr float kStep = 100;

}  // namespace

UIBottoms& BuildBottoms(GameObject& canvas) {
    GameObject& bar = Place(canvas, "UIBottoms", 0, 1770, 1080, 150);
    auto& bottoms = bar.AddComponent<UIBottoms>();

    // Holder > mask > panel: the panel grows up from the holder's bottom edge.
    GameObject& holder = Place(bar, "Holder", 920, -530, 140, 530);
    GameObject& mask = Stretch(holder, "Mask");
    GameObject& panel = CreateUiObject("BoxItem", &mask);
    RectTransform& panelRt = Rt(panel);
    panelRt.SetAnchors({0, 0}, {1, 0});
    panelRt.setPivot({0.5f, 0});
    // Anchors from 0 to 1 with no extra width give the holder's full 140; the height of 0 is the
    // folded state.
    panelRt.setSizeDelta({0, 0});
    panelRt.setAnchoredPosition({0, 0});
    AddSprite(panel, kPanel);
    // Clips the buttons to the panel; without it they would show in full while the panel is
    // folded.
    panel.AddComponent<RectMask>();
    panel.AddComponent<CanvasGroup>();

    struct Entry {
        const char* name;
        const char* icon;
        void (UIBottoms::*press)();
    };
    const Entry entries[] = {
        {"BtnShopTools", kShop, &UIBottoms::OnBtnShowShopTools},
        {"BtnAssets", kAssets, &UIBottoms::OnBtnShowAssets},
        {"BtnWorldTree", kWorldTree, &UIBottoms::OnBtnShowWorldTree},
        {"BtnWeather", kWeather, &UIBottoms::OnBtnShowWeather},
        {"BtnQuests", kQuests, &UIBottoms::OnBtnCommingSoon},
    };
    // The buttons sit at 14, 114, 214, 314 and 414, counted from the panel's bottom; the last ends
    // at 510, below the holder's 530.
    float y = 14;
    for (const auto& entry : entries) {
        GameObject& item = CreateUiObject(entry.name, &panel);
        RectTransform& rt = Rt(item);
        rt.SetAnchors({0.5f, 0}, {0.5f, 0});
        rt.setPivot({0.5f, 0});
        rt.setSizeDelta({kButton, kButton});
        rt.setAnchoredPosition({0, y});
        y += kStep;
        auto& face = AddSprite(item, entry.icon);
        auto& button = item.AddComponent<Button>();
        button.setTargetGraphic(&face);
        AddPressFeedback(button);
        button.onClick.AddListener(bottoms, entry.press);
        // The list runs from the lowest button to the highest, in the order of entries.
        bottoms.listBoxItem.emplace_back(&rt);
    }
    holder.SetActive(false);

    auto& menu = MakeIconButton(bar, "BtnSetting", 930, 10, 120, kMenu);
    menu.onClick.AddListener(bottoms, &UIBottoms::OnBtnSetting);
    bottoms.rectImgSetting = &Rt(menu.gameObject());
    bottoms.rectBoxItem = &panelRt;
    bottoms.cvGroupBoxItem = panel.GetComponent<CanvasGroup>();
    // The login and loading screens show without it; the farm board brings it.
    bar.SetActive(false);
    return bottoms;
}

}  // namespace BottomsView
