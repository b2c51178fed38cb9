/*
 * Checks how backend JSON becomes farm records and pages, and which texts, order and paths follow
 * from them, with no board or server involved. Test data is built as JSON and passed through the
 * same conversion for each record, after which single fields or derived texts are compared. The
 * common rule is that absent or damaged input gives a defined fallback and does not throw. The
 * current time is passed in as a fixed value, so countdown results do not depend on the machine's
 * clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "farm/board/BoardPaths.h"
#include "farm/board/FarmPage.h"
#include "farm/board/FarmRecord.h"
#include "farm/board/JsonField.h"

namespace {

using Json = nlohmann::ordered_json;

// Dereferences the parse result without a check, so pass only text that is a readable date.
DateTime T(const std::string& text) {
    return *DateTime::ParseIso8601(text);
}

// Goes through the JSON library's get, which runs the record's own conversion, so the tests cover
// the reader and not a hand-filled record.
FarmRecord Read(const Json& json) {
    return json.get<FarmRecord>();
}

TEST(FarmRecord, OrdersPlantedFarmsByStageAndEmptySlotsLast) {
    std::vector<FarmRecord> list;
    // The input is deliberately out of order. "nullplant" claims the stage "farming", which would
    // put it first if the stage were looked at before the plant.
    for (const Json& json : {
             Json{{"_id", "slot"}},
             Json{{"_id", "c"}, {"plant", Json::object()}, {"stage", "cancelled"}},
             Json{{"_id", "odd"}, {"plant", Json::object()}, {"stage", "weird"}},
             Json{{"_id", "p"}, {"plant", Json::object()}, {"stage", "paused"}},
             Json{{"_id", "nullplant"}, {"plant", nullptr}, {"stage", "farming"}},
             Json{{"_id", "f"}, {"plant", Json::object()}, {"stage", "farming"}},
             Json{{"_id", "n"}, {"plant", Json::object()}, {"stage", "new"}},
         }) {
        list.push_back(Read(json));
    }
    FarmRecord::SortByRank(list);
    std::vector<std::string> ids;
    for (const auto& r : list)
        ids.push_back(r.id);
    // An unknown stage comes after the known ones but before slots without a plant. The two slots
    // keep their input order, so records of equal rank must not be swapped by the sort.
    EXPECT_EQ(ids, (std::vector<std::string>{"f", "n", "p", "c", "odd", "slot", "nullplant"}));
}

TEST(FarmRecord, HarvestAreaTextPerCase) {
    const DateTime now = T("2021-10-05T10:00:00");
    struct Case {
        const char* name;
        Json record;
        // No value means that the harvest sign is shown in place of a clock.
        std::optional<std::string> text;
    };
    // With a crow, the time left is harvestTime minus pausedTime and ignores now: 11:30 minus
    // 09:00 gives 02:30, although only 01:30 remains from 10:00. A crow's clock never falls under
    // a minute, so 30 seconds read 00:01. Without a crow, the time is counted from now: 11:01:29
    // minus 10:00:00 is about 61.5 minutes, just below the half, and reads 01:01. Ready LE wins
    // over either clock.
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
        {"a crow that is not a boolean is no crow",
         {{"hasCrow", "true"}, {"harvestTime", "2021-10-05T11:00:00"}},
         "01:00"},
        {"LE as a digit text", {{"totalHarvest", "3"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.record).HarvestAreaText(now), c.text) << c.name;
    }
}

TEST(FarmRecord, DatesToTheWholeSecondInTheirZoneAndAbsentWhenUnreadable) {
    // The fraction is cut and not rounded: .999 stays in the same second. Text without a zone
    // reads like text with Z, since both match here.
    EXPECT_EQ(JsonField::Date(Json{{"d", "2021-10-05T10:00:00.999Z"}}, "d"),
              T("2021-10-05T10:00:00"));
    // A zone offset names the instant.
    EXPECT_EQ(JsonField::Date(Json{{"d", "2021-10-05T17:00:00.999+07:00"}}, "d"),
              T("2021-10-05T10:00:00"));
    // A negative offset is added to reach the common instant: 04:30 plus 5:30 is 10:00. The half
    // hour shows that the offset's minutes count too.
    EXPECT_EQ(JsonField::Date(Json{{"d", "2021-10-05T04:30:00-05:30"}}, "d"),
              T("2021-10-05T10:00:00"));
    // The text "null" and a bare number are refused just like a real null; a number is not taken
    // as a timestamp.
    for (const Json& value : {Json(nullptr), Json("null"), Json("tomorrow"), Json(12), Json("")}) {
        EXPECT_FALSE(JsonField::Date(Json{{"d", value}}, "d").has_value()) << value.dump();
        // Every date of the record follows the same rule.
        for (const char* key : {"startTime", "harvestTime", "pausedTime", "cancelAt"}) {
            // Sets one key at a time and expects all four dates to be absent, so a bad value
            // cannot leak into another date.
            const auto record = Read(Json{{key, value}});
            EXPECT_FALSE(record.startTime || record.harvestTime || record.pausedTime ||
                         record.cancelAt)
                << key << " " << value.dump();
        }
    }
    EXPECT_FALSE(JsonField::Date(Json::object(), "d").has_value());
    // A lookup in JSON that is not an object gives no date and does not throw.
    EXPECT_FALSE(JsonField::Date(Json("not an object"), "d").has_value());
    const auto record = Read(Json{{"startTime", "2021-10-05T09:00:00.5Z"},
                                  {"harvestTime", "2021-10-05T10:00:00"},
                                  {"pausedTime", "2021-10-05T09:30:00.000Z"},
                                  {"cancelAt", "2021-10-06T00:00:00.1"}});
    EXPECT_EQ(record.startTime, T("2021-10-05T09:00:00"));
    EXPECT_EQ(record.harvestTime, T("2021-10-05T10:00:00"));
    EXPECT_EQ(record.pausedTime, T("2021-10-05T09:30:00"));
    EXPECT_EQ(record.cancelAt, T("2021-10-06T00:00:00"));
}

TEST(FarmRecord, PlantIdsStayExact) {
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold. Reading it
    // through a double would give a value ending in 992.
    const auto big = Read(Json::parse(R"({"plantId": 9007199254740993})"));
    EXPECT_EQ(big.plantId, 9007199254740993LL);
    EXPECT_EQ(big.plantIdText, "9007199254740993");
    EXPECT_EQ(Read(Json{{"plantId", "123"}}).plantId, 123);
    // A fractional id is refused and not cut to 1, because a shortened id would name another
    // plant. LE amounts, in contrast, are cut to whole numbers.
    EXPECT_FALSE(Read(Json{{"plantId", 1.5}}).plantId.has_value());
    EXPECT_FALSE(Read(Json{{"plantId", "12a"}}).plantId.has_value());
    EXPECT_FALSE(Read(Json::object()).plantId.has_value());
    EXPECT_EQ(Read(Json::object()).plantIdText, "");
    // The text form keeps the JSON quotes, so an id sent as text differs here from the same id
    // sent as a number, although both give 123 as plantId.
    EXPECT_EQ(Read(Json{{"plantId", "123"}}).plantIdText, "\"123\"") << "its JSON text";
    // Above the signed 64-bit range no id is made up (it used to wrap to a negative one).
    EXPECT_FALSE(Read(Json::parse(R"({"plantId": 18446744073709551615})")).plantId.has_value());
}

TEST(FarmRecord, ReadersFallBackOnDamagedRecords) {
    const auto damaged =
        Read(Json{{"land", "here"}, {"plant", {{"farmConfig", 3}}}, {"totalHarvest", "x"}});
    // Both coordinates read as empty but the separator stays; the LE text below likewise keeps its
    // slash and unit.
    EXPECT_EQ(damaged.Location(), ",");
    EXPECT_EQ(damaged.InfoLe(), "/ Hour");
    EXPECT_EQ(damaged.totalHarvest, 0);
    EXPECT_EQ(Read(Json{{"land", {{"x", 3}, {"y", -2}}}}).Location(), "3,-2");
    EXPECT_EQ(Read(Json{{"plant", {{"farmConfig", {{"le", 20}, {"hours", 4}}}}}}).InfoLe(),
              "20/4 Hour");
}

// Rules that live in the record's reader now: each row is one key as the backend may send it.
TEST(FarmRecord, EachKeyReadsOnceWithItsFallback) {
    struct Case {
        const char* name;
        Json json;
        // Each row brings its own check, because the rows look at different fields; the name
        // identifies the row that fails.
        std::function<bool(const FarmRecord&)> holds;
    };
    // A record without a plant has rank 1000, which puts it behind the planted ones. The id is
    // kept twice: plain f1 for use as text, and "f1" with its quotes as JSON. For the number 12
    // the two forms are equal, and for a missing id both are empty.
    const std::vector<Case> cases = {
        {"not an object: a record with no keys", Json::array({1, 2}),
         [](const FarmRecord& r) { return r.id.empty() && !r.HasPlant() && r.Rank() == 1000; }},
        {"\"_id\" as plain text and in its JSON form",
         {{"_id", "f1"}},
         [](const FarmRecord& r) { return r.id == "f1" && r.idJson == "\"f1\""; }},
        {"a numeric \"_id\"",
         {{"_id", 12}},
         [](const FarmRecord& r) { return r.id == "12" && r.idJson == "12"; }},
        {"no \"_id\"", Json::object(),
         [](const FarmRecord& r) { return r.id.empty() && r.idJson.empty(); }},
        {"\"plant\" null is a slot without plant",
         {{"plant", nullptr}},
         [](const FarmRecord& r) { return !r.HasPlant(); }},
        {"\"plant\" of another type is a slot without plant",
         {{"plant", "rose"}},
         [](const FarmRecord& r) { return !r.HasPlant(); }},
        {"a plant with stats",
         {{"plant", {{"type", 1}, {"stats", {{"type", "fire"}}}}}},
         [](const FarmRecord& r) {
             // Two keys named "type" sit at different depths: the plant's own gives the number 1,
             // and the one inside stats gives the element "fire".
             return r.plant->hasStats && r.plant->element == "fire" && r.plant->type == 1;
         }},
        {"a sunflower has no stats",
         {{"plant", {{"sunflowerId", "1"}}}},
         [](const FarmRecord& r) { return !r.plant->hasStats && r.plant->sunflowerId == 1; }},
        {"stats present but damaged still mark a plant",
         {{"plant", {{"stats", nullptr}}}},
         [](const FarmRecord& r) { return r.plant->hasStats && r.plant->element.empty(); }},
        {"flags only from JSON true",
         {{"hasSynergy", 1}, {"hasCrow", "yes"}, {"needWater", true}},
         [](const FarmRecord& r) { return !r.hasSynergy && !r.hasCrow && r.needWater; }},
        {"tools: only a list counts",
         {{"activeTools", {{"type", "POT"}}}},
         [](const FarmRecord& r) { return r.activeTools.empty(); }},
        {"tools: each element, damaged ones read empty",
         {{"activeTools", Json::array({{{"type", "POT"}, {"id", 1}, {"count", "2"}}, 7})}},
         [](const FarmRecord& r) {
             // The count sent as the text "2" gives both the number 2 and a text without quotes.
             // The second element, a bare 7, is not dropped but read as an empty tool, so the list
             // keeps its length.
             return r.activeTools.size() == 2 && r.activeTools[0].type == "POT" &&
                    r.activeTools[0].id == 1 && r.activeTools[0].count == 2 &&
                    r.activeTools[0].countText == "2" && r.activeTools[1].type.empty() &&
                    r.activeTools[1].count == 0;
         }},
        {"LE as a float is cut to whole",
         {{"totalHarvest", 12.9}},
         [](const FarmRecord& r) { return r.totalHarvest == 12; }},
        {"LE above the safe range falls back",
         {{"totalHarvest", 1e300}},
         [](const FarmRecord& r) { return r.totalHarvest == 0; }},
        {"stage of another type reads as its JSON text",
         {{"stage", 3}},
         [](const FarmRecord& r) { return r.stage == "3"; }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.holds(Read(c.json))) << c.name;
    }
}

TEST(FarmPage, ListAndTotalReadOnce) {
    struct Case {
        const char* name;
        const char* reply;
        size_t records;
        int total;
    };
    // The total is independent of the list: two records can come with a total of 7. It falls back
    // to 1 when missing or unreadable, and 99999999999 is held at the largest int instead of
    // wrapping. Damaged records count too, so [null, b, 3] has size 3.
    const std::vector<Case> cases = {
        {"a page with its total", R"({"status":0,"data":[{"_id":"a"},{"_id":"b"}],"total":7})", 2,
         7},
        {"no total is one page", R"({"status":0,"data":[{"_id":"a"}]})", 1, 1},
        {"a total as digits", R"({"status":0,"data":[],"total":"12"})", 0, 12},
        {"an unreadable total is one page", R"({"status":0,"data":[],"total":"many"})", 0, 1},
        {"a huge total stays in range", R"({"status":0,"data":[],"total":99999999999})", 0,
         std::numeric_limits<int>::max()},
        {"no list is an empty page", R"({"status":0,"data":{"_id":"a"}})", 0, 1},
        {"damaged elements keep their place", R"({"status":0,"data":[null,{"_id":"b"},3]})", 3, 1},
    };
    for (const auto& c : cases) {
        const auto page = Json::parse(c.reply).get<FarmPage>();
        EXPECT_EQ(page.data.size(), c.records) << c.name;
        EXPECT_EQ(page.total, c.total) << c.name;
    }
    const auto page = Json::parse(R"({"data":[null,{"_id":"b"}]})").get<FarmPage>();
    // The null element holds index 0, so "b" is found at 1. An unknown id gives -1, which callers
    // must check before using it as an index.
    EXPECT_EQ(page.IndexOf("b"), 1);
    EXPECT_EQ(page.IndexOf("c"), -1);
}

TEST(FarmRecord, PathSegmentsArePercentEncoded) {
    EXPECT_EQ(BoardPaths::EncodeSegment("615c1f0a9b"), "615c1f0a9b");
    // Unencoded, the slash would split the segment, the question mark would start a query and the
    // hash a fragment. A space becomes %20, not a plus sign.
    EXPECT_EQ(BoardPaths::EncodeSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
    // Dots pass unchanged, but the encoded slash keeps the whole text one segment, so it cannot
    // step up a directory.
    EXPECT_EQ(BoardPaths::EncodeSegment("../x"), "..%2Fx");
}

TEST(FarmRecord, SeasonPicturesOnlyFromPlainNames) {
    EXPECT_EQ(BoardPaths::SeasonPicturePath("winter"), "season/New_winter");
    // An empty result means no picture. A space, a slash or a dot is enough to refuse the name, so
    // backend text cannot lead to a path outside the season pictures.
    for (const char* bad : {"", "../ui/app/logo", "win ter", "a/b", "x.svg"}) {
        EXPECT_EQ(BoardPaths::SeasonPicturePath(bad), "") << bad;
    }
}

}  // namespace
