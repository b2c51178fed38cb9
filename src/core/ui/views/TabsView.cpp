/*
 * Builds a tab bar whose tabs share its width equally, with one highlight object for the whole
 * bar. Every tab holds its caption twice, in an on look and an off look, and a button whose click
 * calls Show on the tab's UIToggle. The toggles are collected in the group in the order of the
 * captions.
 */
#include <algorithm>
#include <cmath>

#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"

namespace AppViews {

using namespace engine::ui;

UIToggleGroup& BuildTabs(GameObject& parent, float x, float y, float width,
                         const std::vector<std::string>& captions) {
    constexpr float kHeight = 124;
    constexpr float kInset = 10;
    // Woken at the end, once its tabs are listed.
    GameObject& bar = Place(parent, "Tabs", x, y, width, kHeight);
    bar.SetActive(false);
    AddSprite(bar, AppLook::kTabsBar);

    GameObject& highlight = CreateUiObject("Highlight", &bar);
    RectTransform& highlightRt = Rt(highlight);
    highlightRt.SetAnchors({0, 0.5f}, {0, 0.5f});
    AddSprite(highlight, AppLook::kTabHighlight).raycastTarget = false;

    auto& group = bar.AddComponent<UIToggleGroup>();
    group.boxMove = &highlightRt;

    // Whole, even widths put every tab on whole screen pixels at half scale, so the sliced
    // highlight shows no seams.
    float share = (width - 2 * kInset) / static_cast<float>(std::max<size_t>(captions.size(), 1));
    // With width 1000 and three tabs, a share of 326.67 is rounded down to 326, leaving 2 units
    // spare before the right inset.
    float tabWidth = std::floor(share / 2) * 2;
    for (size_t i = 0; i < captions.size(); ++i) {
        GameObject& tab = CreateUiObject("Tab" + std::to_string(i), &bar);
        RectTransform& rt = Rt(tab);
        rt.SetAnchors({0, 0.5f}, {0, 0.5f});
        rt.setSizeDelta({tabWidth, kHeight - 2 * kInset});
        // The position is the tab's centre: with 326 wide tabs, 173 for the first and 499 for the
        // second.
        rt.setAnchoredPosition({kInset + tabWidth * (static_cast<float>(i) + 0.5f), 0});
        // A clear face catches the taps.
        auto& face = AddColor(tab, engine::Color::Clear());

        GameObject& on = Stretch(tab, "On");
        AddLabel(on, captions[i], 42, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
        GameObject& off = Stretch(tab, "Off");
        AddLabel(off, captions[i], 42, AppLook::kMuted, TextAnchor::MiddleCenter);

        auto& toggle = tab.AddComponent<UIToggle>();
        toggle.boxOn = &Rt(on);
        toggle.boxOff = &Rt(off);
        // Puts the tab in its off state before the group wakes.
        toggle.Hide();
        auto& button = tab.AddComponent<Button>();
        button.setTargetGraphic(&face);
        button.transition = Transition::None;
        button.onClick.AddListener(toggle, &UIToggle::Show);
        group.toggles.push_back(&toggle);
    }
    // Starts the highlight on the first tab; with no captions there is no tab to match, and it is
    // left as created.
    if (!captions.empty()) {
        highlightRt.setSizeDelta({tabWidth, kHeight - 2 * kInset});
        highlightRt.setAnchoredPosition({kInset + tabWidth * 0.5f, 0});
    }
    bar.SetActive(true);
    return group;
}

}  // namespace AppViews
