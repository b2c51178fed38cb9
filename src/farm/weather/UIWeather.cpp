/*
 * Drives the weather popup: Show parses the reply, fills title, pictures and effect lines, then
 * starts the clock routine and the opening tweens; Hide stops the clock and switches the object
 * off once the fade is over. Both act on the same tweens and clock handle, so each stops what the
 * other left running before starting its own. The season's name stays hidden until ShowSeason puts
 * it up for two seconds.
 */
#include "farm/weather/UIWeather.h"

#include <chrono>

#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "core/player/ServerTime.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/weather/WeatherToday.h"

namespace Tweens = engine::Tweens;
using engine::Ease;

namespace {

std::string Upper(std::string text) {
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters lie outside a to z and
    // pass through intact.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void UIWeather::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("imgSeason", imgSeason)
        .Need("imgWeather", imgWeather)
        .Need("txtSeason", txtSeason)
        .Need("txtDate", txtDate)
        .Need("txtTime", txtTime)
        .Need("txtTitle", txtTitle)
        .Need("boxInfoLeft", boxInfoLeft)
        .Need("boxInfoRight", boxInfoRight);
}

void UIWeather::SetSprite(engine::ui::Image* image, const std::string& path,
                          const std::string& what) {
    if (!image) return;
    // An empty path means the name was refused as a sprite name. The picture is cleared so that
    // the one from an earlier reply doesn't stay up.
    if (path.empty()) {
        engine::Log::Warning("UIWeather: no picture for the " + what + " name of the reply");
        image->setSprite(nullptr);
        return;
    }
    image->setSprite(AppViews::SpriteAt(path.c_str()));
}

void UIWeather::Show(const nlohmann::ordered_json& reply) {
    isShow = true;
    if (box) box->setAnchoredPosition({box->anchoredPosition().x, kHiddenY});
    if (csGroupBox) csGroupBox->setAlpha(0);
    if (csGroupBg) {
        csGroupBg->setAlpha(1);
        csGroupBg->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
    // Ends the tweens of a Hide that is still running; its fade would otherwise finish later and
    // switch the reopened popup off.
    if (box) Tweens::KillTarget(*box);
    if (csGroupBox) Tweens::KillTarget(*csGroupBox);

    const auto& data = ReplyEnvelope::Data(reply);
    WeatherToday weather = data.get<WeatherToday>();
    if (txtTitle) txtTitle->setText(Upper(weather.name));
    SetSprite(imgSeason.get(), weather.SeasonSprite(), "season");
    SetSprite(imgWeather.get(), weather.WeatherSprite(), "weather");
    if (txtSeason) {
        txtSeason->setText(Upper(weather.season));
        txtSeason->gameObject().SetActive(false);
    }
    LoadInfo(data);

    // Show can be called again without a Hide between, and the old clock loop would then run
    // beside the new one.
    if (updateTime) StopRoutine(updateTime);
    updateTime = StartRoutine(UpdateTimeLoop());
    if (box) Tweens::AnchorPosY(*box, 0, kDuration).SetEase(Ease::OutQuad);
    if (csGroupBox) Tweens::Fade(*csGroupBox, 1, kDuration).SetEase(Ease::OutQuad);
}

void UIWeather::Hide() {
    isShow = false;
    if (txtSeason) txtSeason->gameObject().SetActive(false);
    if (corouDelayHideSeason) StopRoutine(corouDelayHideSeason);
    if (updateTime) StopRoutine(updateTime);
    corouDelayHideSeason = {};
    updateTime = {};
    if (box) Tweens::KillTarget(*box);
    if (csGroupBox) Tweens::KillTarget(*csGroupBox);
    if (csGroupBg) csGroupBg->gameObject().SetActive(false);
    if (box) Tweens::AnchorPosY(*box, kHiddenY, kDuration).SetEase(Ease::OutQuad);
    if (!csGroupBox) {
        gameObject().SetActive(false);
        return;
    }
    Tweens::Fade(*csGroupBox, 0, kDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete(engine::WhileAlive(gameObject(),
                                       [](engine::GameObject& popup) { popup.SetActive(false); }));
}

void UIWeather::ShowSeason() {
    if (!txtSeason) return;
    txtSeason->gameObject().SetActive(true);
    // A second tap restarts the wait: taps at 0 s and 1.5 s hide the name at 3.5 s, not at 2 s.
    if (corouDelayHideSeason) StopRoutine(corouDelayHideSeason);
    corouDelayHideSeason = StartRoutine(DelayHideSeason());
}

engine::Routine UIWeather::DelayHideSeason() {
    co_await engine::WaitSeconds(kSeasonSeconds);
    if (txtSeason) txtSeason->gameObject().SetActive(false);
    // Clears the handle of the routine that is ending, so a later tap or Hide doesn't try to stop
    // it.
    corouDelayHideSeason = {};
}

std::vector<std::string> UIWeather::ParseDescription(const std::string& text) {
    return ParseWeatherDescription(text);
}

std::vector<std::string> UIWeather::GetDescriptionAdd(const std::vector<std::string>& parts) {
    return WeatherLinesStartingWith(parts, '+');
}

std::vector<std::string> UIWeather::GetDescriptionSub(const std::vector<std::string>& parts) {
    return WeatherLinesStartingWith(parts, '-');
}

void UIWeather::LoadInfo(const nlohmann::ordered_json& data) {
    const auto parts = ParseDescription(data.get<WeatherToday>().description);
    for (auto& slot : txtInfoArr)
        if (slot) slot->gameObject().SetActive(false);
    // One counter serves both columns, gains first: with 6 slots, 4 gains and 3 losses, the last
    // loss isn't shown. Slots are moved to the column they're needed in, and lines with neither
    // sign appear nowhere.
    std::size_t slot = 0;
    auto fill = [&](const std::vector<std::string>& lines, engine::GameObject* column) {
        for (const auto& line : lines) {
            if (slot >= txtInfoArr.size()) return;
            auto* text = txtInfoArr[slot++].get();
            if (!text) continue;
            if (column) text->gameObject().SetParent(column, false);
            text->setText(line);
            text->gameObject().SetActive(true);
        }
    };
    fill(GetDescriptionAdd(parts), boxInfoLeft.get());
    fill(GetDescriptionSub(parts), boxInfoRight.get());
}

void UIWeather::ProcessUpdateTime() {
    using namespace std::chrono;
    const auto now = ServerTime::GetTimeNow().Point();
    // Midnight of the current day; what remains after subtracting it is the clock time. 14:35 on
    // 25 December 2030 shows as "14 : 35" and "25/12/2030".
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(now - day)};
    if (txtTime) {
        txtTime->setText(Helper::AddZero(static_cast<int>(clock.hours().count())) + " : " +
                         Helper::AddZero(static_cast<int>(clock.minutes().count())));
    }
    if (txtDate) {
        txtDate->setText(Helper::AddZero(static_cast<int>(unsigned(date.day()))) + "/" +
                         Helper::AddZero(static_cast<int>(unsigned(date.month()))) + "/" +
                         std::to_string(static_cast<int>(date.year())));
    }
}

engine::Routine UIWeather::UpdateTimeLoop() {
    // Never ends by itself; Hide or the next Show stops it. Opened at 10:00:50, it shows 10:00
    // until 10:01:50.
    while (true) {
        ProcessUpdateTime();
        co_await engine::WaitSeconds(kClockSeconds);
    }
}
