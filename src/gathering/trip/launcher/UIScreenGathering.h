#pragma once
// The gathering entry screen of the UI root, opened by the farm's gathering button: a header
// with the LE balance over a "coming soon" panel, a trip control that loads the route map alone,
// a mini-games control that opens the launcher's popup, the settings button and the back
// control, which returns to the farm board.
#include <string>

#include "core/ui/UIBaseScreen.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gathering/trip/launcher/MiniGameData.h"

class UIPopupInfoMiniGame;

class UIScreenGathering : public UIBaseScreen {
public:
    static constexpr float kCountSeconds = 1;

    engine::Ref<engine::ui::Text> txtLe;
    engine::Ref<engine::ui::RectTransform> rectComingSoon;
    engine::Ref<engine::ui::CanvasGroup> cvComingSoon;
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> cvGroupHeader;
    // The launcher popup of the mini-games control, and the settings it is shown with.
    engine::Ref<UIPopupInfoMiniGame> uiPopupInfo;
    MiniGameData::Settings launcherSettings = DefaultLauncherSettings();

    static MiniGameData::Settings DefaultLauncherSettings();

    void Show() override;
    // Hides the screen, then shows the farm board.
    void Hide() override;
    void OnBtnSetting();
    // The trip control: the route map, loaded alone.
    void OnBtnTrip();
    // The mini-games control: the launcher's popup with all six settings.
    void OnBtnMiniGames();

    std::string typeName() const override { return "UIScreenGathering"; }

protected:
    void Awake() override;
    void OnEnable() override;
};
