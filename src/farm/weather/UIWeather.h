#pragma once
// The weather of the day: its name and picture, the season with its picture, the effects split
// into gains (left column) and losses (right column), and the server's date and time, refreshed
// once a minute (game time) from when the popup opens while it is shown. The bottom bar opens it
// with a weather reply; the farm board closes it when the board hides.
//   Show  box from y -300 and opacity 0 to y 0 and 1, 0.25 s, quadratic ease-out
//   Hide  the reverse; the popup's object goes off when the fade ends; no closing sound
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ui/UIBasePopup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIWeather : public UIBasePopup {
public:
    static constexpr float kHiddenY = -300;
    static constexpr float kDuration = 0.25f;
    static constexpr float kClockSeconds = 60;
    static constexpr float kSeasonSeconds = 2;

    engine::Ref<engine::ui::Image> imgSeason;
    engine::Ref<engine::ui::Image> imgWeather;
    engine::Ref<engine::ui::Text> txtSeason;
    engine::Ref<engine::ui::Text> txtDate;
    engine::Ref<engine::ui::Text> txtTime;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::GameObject> boxInfoLeft;
    engine::Ref<engine::GameObject> boxInfoRight;
    std::vector<engine::Ref<engine::ui::Text>> txtInfoArr;
    engine::RoutineHandle updateTime;
    engine::RoutineHandle corouDelayHideSeason;

    // Fills and opens the popup with a weather reply (the whole envelope).
    void Show(const nlohmann::ordered_json& reply);
    void Hide() override;
    void ShowSeason();

    void LoadInfo(const nlohmann::ordered_json& data);
    static std::vector<std::string> ParseDescription(const std::string& text);
    static std::vector<std::string> GetDescriptionAdd(const std::vector<std::string>& parts);
    static std::vector<std::string> GetDescriptionSub(const std::vector<std::string>& parts);
    void ProcessUpdateTime();

    std::string typeName() const override { return "UIWeather"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
    engine::Routine UpdateTimeLoop();
    engine::Routine DelayHideSeason();
    void SetSprite(engine::ui::Image* image, const std::string& path, const std::string& what);
};
