#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "farm/board/FarmRecord.h"

namespace {

using Json = nlohmann::ordered_json;

DateTime T(const std::string& text) {
    return *DateTime::ParseIso8601(text);
}

TEST(FarmRecord, OrdersPlantedFarmsByStageAndEmptySlotsLast) {
    std::vector<Json> list = {
        {{"_id", "slot"}},
        {{"_id", "c"}, {"plant", Json::object()}, {"stage", "cancelled"}},
        {{"_id", "odd"}, {"plant", Json::object()}, {"stage", "weird"}},
        {{"_id", "p"}, {"plant", Json::object()}, {"stage", "paused"}},
        {{"_id", "nullplant"}, {"plant", nullptr}, {"stage", "farming"}},
        {{"_id", "f"}, {"plant", Json::object()}, {"stage", "farming"}},
        {{"_id", "n"}, {"plant", Json::object()}, {"stage", "new"}},
    };
    FarmRecord::SortByRank(list);
    std::vector<std::string> ids;
    for (const auto& r : list)
        ids.push_back(FarmRecord::Id(r));
    EXPECT_EQ(ids, (std::vector<std::string>{"f", "n", "p", "c", "odd", "slot", "nullplant"}));
}

TEST(FarmRecord, HarvestAreaTextPerCase) {
    const DateTime now = T("2021-10-05T10:00:00");
    struct Case {
        const char* name;
        Json record;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"crow, 30 s left, shows a minute",
         {{"hasCrow", true},
          {"pausedTime", "2021-10-05T09:00:00.000Z"},
          {"harvestTime", "2021-10-05T09:00:30.000Z"}},
         "00:01"},
        {"crow clock stands still",
         {{"hasCrow", true},
          {"pausedTime", "2021-10-05T09:00:00.000Z"},
          {"harvestTime", "2021-10-05T11:30:00.000Z"}},
         "02:30"},
        {"crow without its times", {{"hasCrow", true}}, "00:01"},
        {"crow with LE shows the sign", {{"hasCrow", true}, {"totalHarvest", 5}}, std::nullopt},
        {"no times", {{"startTime", nullptr}, {"harvestTime", nullptr}}, "01:00"},
        {"unreadable harvest time",
         {{"startTime", "2021-10-05T09:00:00"}, {"harvestTime", "soon"}},
         "01:00"},
        {"counting down, rounded half to even",
         {{"harvestTime", "2021-10-05T11:01:29.500Z"}},
         "01:01"},
        {"past its time", {{"harvestTime", "2021-10-05T09:00:00.000Z"}}, "00:00"},
        {"LE ready", {{"totalHarvest", 1}, {"harvestTime", "2021-10-05T12:00:00"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FarmRecord::HarvestAreaText(c.record, now), c.text) << c.name;
    }
}

TEST(FarmRecord, DatesCutAtTheFractionAndAbsentWhenUnreadable) {
    EXPECT_EQ(FarmRecord::Date(Json{{"d", "2021-10-05T10:00:00.999Z"}}, "d"),
              T("2021-10-05T10:00:00"));
    for (const Json& value : {Json(nullptr), Json("null"), Json("tomorrow"), Json(12), Json("")}) {
        EXPECT_FALSE(FarmRecord::Date(Json{{"d", value}}, "d").has_value()) << value.dump();
    }
    EXPECT_FALSE(FarmRecord::Date(Json::object(), "d").has_value());
    EXPECT_FALSE(FarmRecord::Date(Json("not an object"), "d").has_value());
}

TEST(FarmRecord, PlantIdsStayExact) {
    const Json big = Json::parse(R"({"plantId": 9007199254740993})");
    EXPECT_EQ(FarmRecord::PlantId(big), 9007199254740993LL);
    EXPECT_EQ(FarmRecord::PlantIdText(big), "9007199254740993");
    EXPECT_EQ(FarmRecord::PlantId(Json{{"plantId", "123"}}), 123);
    EXPECT_FALSE(FarmRecord::PlantId(Json{{"plantId", 1.5}}).has_value());
    EXPECT_FALSE(FarmRecord::PlantId(Json{{"plantId", "12a"}}).has_value());
    EXPECT_FALSE(FarmRecord::PlantId(Json::object()).has_value());
}

TEST(FarmRecord, ReadersFallBackOnDamagedRecords) {
    const Json damaged = {{"land", "here"}, {"plant", {{"farmConfig", 3}}}, {"totalHarvest", "x"}};
    EXPECT_EQ(FarmRecord::Location(damaged), ",");
    EXPECT_EQ(FarmRecord::InfoLe(damaged), "/ Hour");
    EXPECT_EQ(FarmRecord::Integer(damaged, "totalHarvest"), 0);
    EXPECT_EQ(FarmRecord::Location(Json{{"land", {{"x", 3}, {"y", -2}}}}), "3,-2");
    EXPECT_EQ(FarmRecord::InfoLe(Json{{"plant", {{"farmConfig", {{"le", 20}, {"hours", 4}}}}}}),
              "20/4 Hour");
}

TEST(FarmRecord, PathSegmentsArePercentEncoded) {
    EXPECT_EQ(FarmRecord::EncodeSegment("615c1f0a9b"), "615c1f0a9b");
    EXPECT_EQ(FarmRecord::EncodeSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
    EXPECT_EQ(FarmRecord::EncodeSegment("../x"), "..%2Fx");
}

TEST(FarmRecord, SeasonPicturesOnlyFromPlainNames) {
    EXPECT_EQ(FarmRecord::SeasonPicturePath("winter"), "season/New_winter");
    for (const char* bad : {"", "../ui/app/logo", "win ter", "a/b", "x.svg"}) {
        EXPECT_EQ(FarmRecord::SeasonPicturePath(bad), "") << bad;
    }
}

}  // namespace
