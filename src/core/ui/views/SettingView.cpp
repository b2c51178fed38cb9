/*
 * Builds the settings popup from two rows of the same layout and a save button inside the shared
 * frame. Each row hands back its switch, which is stored in the popup component before its change
 * listener is added; the save and close buttons call separate handlers.
 */
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/PopupFrame.h"

namespace AppViews {

using namespace engine::ui;

namespace {

Toggle& SettingRow(GameObject& content, const std::string& name, float y, const char* icon,
                   const std::string& caption) {
    GameObject& row = Place(content, name, 0, y, 748, 150);
    AddSprite(row, AppLook::kRowCard);
    GameObject& iconObj = Place(row, "Icon", 28, 23, 104, 104);
    AddSprite(iconObj, icon).raycastTarget = false;
    GameObject& label = Place(row, "Label", 160, 0, 360, 150);
    AddLabel(label, caption, 44, AppLook::kInk, TextAnchor::MiddleLeft, true);
    // The 150 by 84 switch ends 30 short of the card's right edge and has 33 above and below it.
    return MakeSwitch(row, "Toggle", 568, 33);
}

}  // namespace

UIPopupSetting& BuildPopupSetting(GameObject& canvas) {
    PopupFrame frame;
    auto& setting =
        MakePopup<UIPopupSetting>(canvas, "UIPopupSetting", 860, 760, "Settings", frame);
    GameObject& content = *frame.content;

    Toggle& music = SettingRow(content, "Music", 40, AppLook::kIconMusic, "Music");
    // The row above ends at 190, so starting at 220 leaves a gap of 30.
    Toggle& sound = SettingRow(content, "Sound", 220, AppLook::kIconSound, "Sound");
    Button& save = MakeButton(content, "BtnSave", 214, 444, 320, 120, ButtonStyle::Green, "Save");

    setting.toggleMusic = &music;
    setting.toggleSound = &sound;
    // The handlers take no argument, so the lambdas drop the new value.
    music.onValueChanged.AddListener(setting,
                                     [](UIPopupSetting& popup, bool) { popup.OnBtnToggleMusic(); });
    sound.onValueChanged.AddListener(setting,
                                     [](UIPopupSetting& popup, bool) { popup.OnBtnToggleSound(); });
    save.onClick.AddListener(setting, &UIPopupSetting::OnBtnSave);
    frame.close->onClick.AddListener(setting, &UIPopupSetting::OnBtnExit);
    return setting;
}

}  // namespace AppViews
