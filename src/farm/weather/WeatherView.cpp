/*
 * Builds the weather popup's object tree, hands the created parts to the UIWeather component and
 * connects the season picture and the close button to it. Labels begin empty and effect slots
 * hidden, since UIWeather fills them when a reply is shown. The slots are created once and reused
 * for later replies, so their number limits how many effect lines can appear.
 */
#include "farm/weather/WeatherView.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "farm/weather/UIWeather.h"

namespace WeatherView {

using namespace AppViews;
using namespace engine::ui;

namespace {

constexpr engine::Color kGain = engine::Color::FromBytes(0x2e, 0x7d, 0x32);
constexpr engine::Color kLoss = engine::Color::FromBytes(0xc6, 0x28, 0x28);

// A title with a list under it. The layout stacks the children 10 apart and sets their width, but
// leaves their height alone, so each slot keeps the 100 it is given.
GameObject& Column(GameObject& parent, const std::string& name, float x, const std::string& title,
                   engine::Color color) {
    AddLabel(Place(parent, name + "Title", x, 520, 360, 60), title, AppLook::kSmallSize, color,
             TextAnchor::MiddleCenter, true);
    GameObject& column = Place(parent, name, x, 590, 360, 420);
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.setSpacing(10);
    layout.setChildControlWidth(true);
    layout.setChildControlHeight(false);
    layout.setChildForceExpandWidth(true);
    layout.setChildForceExpandHeight(false);
    return column;
}

}  // namespace

UIWeather& BuildWeather(GameObject& canvas) {
    PopupFrame frame;
    auto& weather = MakePopup<UIWeather>(canvas, "UIWeather", 860, 1100, "Weather", frame);
    GameObject& content = *frame.content;

    auto& title = AddLabel(Place(content, "Title", 0, 0, 748, 80), "", AppLook::kTitleSize,
                           AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    // Centred under the 748 wide title: (748 - 240) / 2 = 254. The sprite named here stands until
    // the first reply replaces it.
    auto& imgWeather = AddSprite(Place(content, "Weather", 254, 90, 240, 240), "weather/sunny");
    imgWeather.preserveAspect = true;

    GameObject& seasonButton = Place(content, "Season", 40, 120, 160, 160);
    auto& imgSeason = AddSprite(seasonButton, "season/winter");
    imgSeason.preserveAspect = true;
    auto& seasonTap = seasonButton.AddComponent<Button>();
    seasonTap.setTargetGraphic(&imgSeason);
    auto& txtSeason = AddLabel(Place(content, "SeasonName", 0, 290, 250, 60), "",
                               AppLook::kSmallSize, AppLook::kInk, TextAnchor::MiddleCenter, true);

    auto& txtDate = AddLabel(Place(content, "Date", 0, 360, 748, 60), "", AppLook::kBodySize,
                             AppLook::kInk, TextAnchor::MiddleCenter, true);
    auto& txtTime = AddLabel(Place(content, "Time", 0, 420, 748, 70), "", AppLook::kTitleSize,
                             AppLook::kSun, TextAnchor::MiddleCenter, true);

    // Two columns of 360 with a gap of 28 fill the same 748, so the right one starts at 388.
    GameObject& left = Column(content, "InfoLeft", 0, "Gains", kGain);
    GameObject& right = Column(content, "InfoRight", 388, "Losses", kLoss);
    for (int i = 0; i < kInfoSlots; ++i) {
        // All slots start under the left column; LoadInfo moves each one it uses to the column of
        // its line.
        GameObject& slot = CreateUiObject("Info" + std::to_string(i), &left);
        Rt(slot).setSizeDelta({360, 100});
        auto& text = AddLabel(slot, "", 32, AppLook::kInk, TextAnchor::MiddleLeft);
        text.setWrap(true);
        slot.SetActive(false);
        weather.txtInfoArr.emplace_back(&text);
    }

    weather.imgSeason = &imgSeason;
    weather.imgWeather = &imgWeather;
    weather.txtSeason = &txtSeason;
    weather.txtDate = &txtDate;
    weather.txtTime = &txtTime;
    weather.txtTitle = &title;
    weather.boxInfoLeft = &left;
    weather.boxInfoRight = &right;
    seasonTap.onClick.AddListener(weather, &UIWeather::ShowSeason);
    frame.close->onClick.AddListener(weather, &UIWeather::Hide);
    return weather;
}

}  // namespace WeatherView
