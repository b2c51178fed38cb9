/*
 * Tests the weather from its raw description and names to the popup opened from the board. The
 * plain tests cover splitting a description into gains and losses, turning names into picture
 * paths and choosing the weather of a day. The popup tests replace the server's weather before
 * opening, since the popup shows what the server gives at that time. They then run the clock by
 * hand to check the timed parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm/FarmDayFixture.h"
#include "farm/weather/UIWeather.h"
#include "farm/weather/WeatherToday.h"
#include "services/WeatherDays.h"

namespace farmday {
namespace {

using Lines = std::vector<std::string>;

TEST(WeatherDescriptionTest, SplitsIntoGainsAndLosses) {
    struct Case {
        const char* description;
        Lines gains;
        Lines losses;
    };
    // Parts are split at semicolons, trimmed, and dropped when empty, as between the two
    // semicolons in the fourth case. The sign in front decides the column, so "sunny all day"
    // lands in neither.
    const Case cases[] = {
        {"+10% LE;-5% Water; +1 day", {"+10% LE", "+1 day"}, {"-5% Water"}},
        {"+10% LE;", {"+10% LE"}, {}},
        {"+10% LE", {"+10% LE"}, {}},
        {"sunny all day; -1 LE;;  +2 LE", {}, {"-1 LE"}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        const auto parts = UIWeather::ParseDescription(c.description);
        for (const auto& part : parts)
            EXPECT_FALSE(part.empty()) << c.description;
        EXPECT_EQ(UIWeather::GetDescriptionAdd(parts), c.gains) << c.description;
        EXPECT_EQ(UIWeather::GetDescriptionSub(parts), c.losses) << c.description;
    }
}

TEST(WeatherDescriptionTest, OnlyPlainNamesBecomePictures) {
    // The name becomes part of a picture path, so slashes, dots, spaces and bytes outside ASCII
    // are refused, while letters, digits, hyphens and underscores pass. The "\xc3\xa9" is one
    // accented letter in UTF-8.
    const std::pair<const char*, bool> names[] = {
        {"sunny", true},          {"snow_storm-2", true}, {"../ui/app/logo", false},
        {"weather/sunny", false}, {"sun ny", false},      {"", false},
        {"s\xc3\xa9", false},     {"a.svg", false},
    };
    for (const auto& [name, plain] : names) {
        WeatherToday weather{name, name, ""};
        EXPECT_EQ(WeatherToday::IsSpriteName(name), plain) << name;
        EXPECT_EQ(weather.WeatherSprite(), plain ? "weather/" + std::string(name) : "") << name;
        EXPECT_EQ(weather.SeasonSprite(), plain ? "season/" + std::string(name) : "") << name;
    }
}

TEST(WeatherDaysTest, TheWeatherTurnsOnceADayAndTheSeasonStays) {
    const auto days = services::DefaultWeatherDays();
    const services::Weather seeded{"sunny", "winter", "+1 LE"};
    const auto at = [](const char* text) { return *services::ParseIsoUtc(text); };
    // The day turns at midnight UTC: the first two times are almost 24 hours apart yet share a
    // weather, while the third is one second after the second and differs.
    const auto morning = services::WeatherOfDay(seeded, days, at("2021-10-05T00:00:01.000Z"));
    const auto evening = services::WeatherOfDay(seeded, days, at("2021-10-05T23:59:59.000Z"));
    const auto next = services::WeatherOfDay(seeded, days, at("2021-10-06T00:00:00.000Z"));
    EXPECT_EQ(morning.name, evening.name);
    EXPECT_NE(morning.name, next.name);
    EXPECT_EQ(next.season, "winter");
    // With no list of days to choose from, the seeded weather stays.
    EXPECT_EQ(services::WeatherOfDay(seeded, {}, at("2021-10-06T00:00:00.000Z")).name, "sunny");
}

class WeatherPopupTest : public FarmDayTest {
protected:
    void SetUp() override {
        SetUpDay(true);
        if (HasFatalFailure()) return;
        weather = root->uiWeather.get();
        root->ShowFarmBoard(false);
        Settle();
    }
    void Today(const std::string& name, const std::string& description) {
        server->backend().WithWorld([&](services::World& world) {
            // A list of one entry gives the same weather whatever the date is. The season is left
            // empty, and the popup then still shows the seeded winter.
            world.weatherDays = {{name, "", description}};
            return 0;
        });
    }
    void Open() {
        root->uiBottoms->OnBtnShowWeather();
        // The popup opens only after its answer arrives; the further 0.3 s let its box come to
        // rest.
        ASSERT_TRUE(RunUntil([&] { return weather->isShow; }));
        Run(0.3);
    }
    Lines Column(const engine::Ref<engine::GameObject>& column) {
        Lines lines;
        for (auto* child : column->children())
            if (child->activeSelf())
                lines.push_back(child->GetComponent<engine::ui::Text>()->text());
        return lines;
    }

    UIWeather* weather = nullptr;
};

TEST_F(WeatherPopupTest, ShowsTheWeatherOfTheDayInTwoColumns) {
    Today("rainy", "+10% LE;-5% Water; +1 day");
    Open();
    EXPECT_EQ(weather->txtTitle->text(), "RAINY");
    EXPECT_EQ(weather->txtSeason->text(), "WINTER");
    // The season's text is filled in on opening but stays hidden until ShowSeason is called.
    EXPECT_FALSE(weather->txtSeason->gameObject().activeSelf());
    EXPECT_NE(weather->imgWeather->sprite(), nullptr);
    EXPECT_NE(weather->imgSeason->sprite(), nullptr);
    EXPECT_EQ(Column(weather->boxInfoLeft), (Lines{"+10% LE", "+1 day"}));
    EXPECT_EQ(Column(weather->boxInfoRight), (Lines{"-5% Water"}));
    // The lines form one array filled with the gains first and then the losses: two gains take 0
    // and 1, the loss takes 2, and the rest are hidden.
    EXPECT_EQ(weather->txtInfoArr[0]->text(), "+10% LE");
    EXPECT_EQ(weather->txtInfoArr[1]->text(), "+1 day");
    EXPECT_EQ(weather->txtInfoArr[2]->text(), "-5% Water");
    EXPECT_FALSE(weather->txtInfoArr[3]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(weather->box->anchoredPosition().y, 0);
    Save("weather_popup");
}

TEST_F(WeatherPopupTest, TheClockKeepsServerTimeEverySixtySecondsFromOpening) {
    ServerTime::InitTimeServer(*DateTime::ParseIso8601("2021-10-05T09:05:30"));
    Open();
    EXPECT_EQ(weather->txtTime->text(), "09 : 05");
    EXPECT_EQ(weather->txtDate->text(), "05/10/2021");
    // Server time is now past 09:06:10, but the text is renewed 60 s after opening and not when
    // the minute changes. It turns to 09 : 06 after the next 20 s.
    Wait(40);
    EXPECT_EQ(weather->txtTime->text(), "09 : 05") << "not at the turn of the minute";
    Wait(20);
    EXPECT_EQ(weather->txtTime->text(), "09 : 06") << "60 s after it opened";

    weather->Hide();
    Run(0.3);
    EXPECT_FALSE(weather->gameObject().activeSelf());
    ServerTime::InitTimeServer(*DateTime::ParseIso8601("2021-12-31T23:59:00"));
    Open();
    EXPECT_EQ(weather->txtTime->text(), "23 : 59");
    weather->Hide();
    // Two minutes would carry the time past midnight, so a clock still running would show.
    Wait(120);
    EXPECT_EQ(weather->txtTime->text(), "23 : 59") << "no clock runs while it is hidden";
}

TEST_F(WeatherPopupTest, ASecondTapKeepsTheSeasonForTwoSecondsMore) {
    Open();
    weather->ShowSeason();
    Run(1.5);
    weather->ShowSeason();
    // Three seconds after the first tap its own two are long over, so the text is visible only
    // because the second tap began the time anew. That ends at 3.5 s, and the check after the next
    // run comes at 3.6 s.
    Run(1.5);
    EXPECT_TRUE(weather->txtSeason->gameObject().activeSelf());
    Run(0.6);
    EXPECT_FALSE(weather->txtSeason->gameObject().activeSelf());
}

TEST_F(WeatherPopupTest, AHostileNameGetsNoPictureAndALogLine) {
    Today("../../ui/app/logo", "+1 LE");
    Open();
    EXPECT_EQ(weather->imgWeather->sprite(), nullptr);
    EXPECT_NE(weather->imgSeason->sprite(), nullptr);
    // The popup opens all the same: only the weather picture is missing, the refusal is logged
    // once, and the title shows the name as plain text in capitals.
    EXPECT_EQ(log.Count("no picture for the weather name"), 1);
    EXPECT_EQ(weather->txtTitle->text(), "../../UI/APP/LOGO");
}

TEST_F(WeatherPopupTest, TheBoardHidingClosesThePopup) {
    Open();
    root->uiBottoms->OnBtnShowShopTools();
    Settle();
    // The popup counts as closed at once, while its object stays active until the closing motion
    // has run.
    EXPECT_FALSE(weather->isShow);
    Run(0.3);
    EXPECT_FALSE(weather->gameObject().activeSelf());
}

}  // namespace
}  // namespace farmday
