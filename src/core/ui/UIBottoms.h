#pragma once
// The menu bar at the bottom of the farm screens. Its menu button folds a panel of buttons up and
// down; the buttons open the weather of the day, the world tree, the assets screen and the shop.
// The panel's holder (the parent of the panel's parent) is on while the panel is unfolded.
// Motion follows the game's time scale.
//   Show  height 0 -> 515 over 0.3 s (cubic ease-out), opacity 0 -> 1 over 0.5 s (linear)
//   Hide  height and opacity -> 0 over 0.3 s (circular ease-out); the holder goes off after
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class UIBottoms : public engine::Component {
public:
    static constexpr float kUnfoldedHeight = 515;
    static constexpr float kUnfoldSeconds = 0.3f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr const char* kComingSoonTitle = "Infomation";
    static constexpr const char* kComingSoon = "Coming Soon !";

    engine::Ref<engine::ui::RectTransform> rectImgSetting;
    engine::Ref<engine::ui::RectTransform> rectBoxItem;
    std::vector<engine::Ref<engine::ui::RectTransform>> listBoxItem;
    // Taken from rectBoxItem when the bar wakes.
    engine::Ref<engine::ui::CanvasGroup> cvGroupBoxItem;
    bool isShowSetting = false;

    void OnBtnSetting();
    void Show();
    void Hide();

    void OnBtnShowWeather();
    void LoadWeatherToday(const std::string& data);
    void HideWeather();
    void ShowButtons();
    void OnBtnShowWorldTree();
    void LoadWorldTreeDataSucces(const std::string& data);
    void OnBtnShowAssets();
    void OnBtnShowShopTools();
    void OnBtnCommingSoon();
    void OnBtnClaimWater();

    std::string typeName() const override { return "UIBottoms"; }

protected:
    void Awake() override;

private:
    void StopMotion();
    engine::GameObject* Holder() const;
};
