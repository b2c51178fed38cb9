// The route configuration's rows: node types from the "checkpoint" cell, the 45 cells, the
// checked cell readers, and the reply read as a whole.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/config/MiniGameType.h"
#include "gathering/config/RouteConfigReader.h"
#include "gathering/config/SheetConfigData.h"
#include "gathering/inventory/GatheringRewardArray.h"

namespace {

using namespace Dravik::Tessel;
using T = MiniGameType;
using nlohmann::ordered_json;

TEST(MiniGameTypeTest, ParsesExactNamesAndDefinedValuesOnly) {
    struct Case {
        const char* text;
        std::optional<T> type;
    };
    // Outer spaces are dropped, but the letter case has to match. A number is accepted only if it
    // is the value of a defined type: 5 is Boss, 7 is nothing. Lists such as "Mining,Fishing" are
    // not combined into one value.
    const Case cases[] = {
        {"Mystery", T::Mystery},
        {" TreasureChest ", T::TreasureChest},
        {"mystery", std::nullopt},
        {"Boss", T::Boss},
        {"0", T::Chopping},
        {" 5", T::Boss},
        {"7", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"1.0", std::nullopt},
        {"Mining,Fishing", std::nullopt},
        {"2x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMiniGameType(c.text), c.type) << "\"" << c.text << "\"";
    EXPECT_EQ(MiniGameTypeName(T::TreasureChest), "TreasureChest");
}

TEST(SheetConfigDataTest, DerivesTheRowTypesFromCheckpoint) {
    struct Case {
        const char* checkpoint;
        T gameType;
        bool multiple;
        std::vector<T> types;
    };
    // A single word sets gameType, with Boss for anything unknown. Several words fill types
    // instead and leave gameType at Chopping, even when the first word is Mining. The text is
    // split at each single space, so two spaces in a row leave an empty piece between them, which
    // also becomes Boss.
    const Case cases[] = {
        {"Mystery", T::Mystery, false, {}},
        {"mystery", T::Boss, false, {}},
        {"", T::Boss, false, {}},
        {"3", T::Mystery, false, {}},
        {"9", T::Boss, false, {}},
        {"Chopping Fishing Dragon", T::Chopping, true, {T::Chopping, T::Fishing, T::Boss}},
        {"Mining  Fishing", T::Chopping, true, {T::Mining, T::Boss, T::Fishing}},
        {"Fishing 4", T::Chopping, true, {T::Fishing, T::TreasureChest}},
    };
    for (const auto& c : cases) {
        // Only "checkpoint" is given, so this also shows that a row may lack its other cells.
        auto row = ordered_json{{"checkpoint", c.checkpoint}}.get<SheetConfigData>();
        EXPECT_EQ(row.gameType, c.gameType) << c.checkpoint;
        EXPECT_EQ(row.isMultipleGame, c.multiple) << c.checkpoint;
        EXPECT_EQ(row.types, c.types) << c.checkpoint;
    }
}

TEST(SheetConfigDataTest, HasFortyFiveDistinctCellsAndRoundTrips) {
    // Collecting the keys in a set makes a duplicate visible: a repeated key would leave fewer
    // than 45. A cell added to the table has to be counted here and in the size check at the end.
    std::set<std::string> keys;
    for (const auto& cell : SheetConfigData::Cells()) {
        EXPECT_FALSE(cell.key.empty());
        EXPECT_NE(cell.member, nullptr) << cell.key;
        keys.insert(std::string(cell.key));
    }
    EXPECT_EQ(keys.size(), 45u);
    // The first and last keys pin the two ends of the table's order.
    EXPECT_EQ(SheetConfigData::Cells().front().key, "checkpoint");
    EXPECT_EQ(SheetConfigData::Cells().back().key, "level_up");

    // Values that are not text are taken as their text; derived keys are ignored.
    ordered_json json = {{"checkpoint", "Mining Fishing"},
                         {"key_index", 3},
                         {"enable_mining_chest", true},
                         {"chest_reward", {{"isRandom", true}}},
                         {"gameType", 4},
                         {"isMultipleGame", false},
                         {"rock", nullptr}};
    // true becomes "True" with a capital letter, an object its compact JSON, and null an empty
    // text. The given isMultipleGame of false is overruled, because "Mining Fishing" holds two
    // types.
    auto row = json.get<SheetConfigData>();
    EXPECT_EQ(row.key_index, "3");
    EXPECT_EQ(row.enable_mining_chest, "True");
    EXPECT_EQ(row.chest_reward, R"({"isRandom":true})");
    EXPECT_EQ(row.rock, "");
    EXPECT_TRUE(row.isMultipleGame);
    // The comparison is made on the JSON form, so a cell lost or altered on the way out or back in
    // would differ. The size of 45 shows that the derived fields are not written.
    auto again = ordered_json(row).get<SheetConfigData>();
    EXPECT_EQ(ordered_json(again), ordered_json(row));
    EXPECT_EQ(ordered_json(row).size(), 45u);
}

TEST(ConfigCellsTest, CheckedReadersTakeWholeTextsOnly) {
    // Outer spaces and one leading sign are allowed. The largest 32-bit value is read, and one
    // more is refused rather than wrapped to a negative number.
    EXPECT_EQ(ConfigCells::TryInt(" -12 "), -12);
    EXPECT_EQ(ConfigCells::TryInt("+7"), 7);
    EXPECT_EQ(ConfigCells::TryInt("2147483647"), 2147483647);
    for (const char* bad : {"", " ", "+", "2147483648", "12a", "1.5", "0x10", "1 2", "--1"})
        EXPECT_EQ(ConfigCells::TryInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ConfigCells::TryBool("TRUE"), true);
    EXPECT_EQ(ConfigCells::TryBool(" false"), false);
    EXPECT_EQ(ConfigCells::TryBool("yes"), std::nullopt);
    EXPECT_FLOAT_EQ(*ConfigCells::TryFloat("12.5"), 12.5f);
    // A text that a standard float parser would take as a value is refused, so no NaN can get into
    // later arithmetic.
    EXPECT_EQ(ConfigCells::TryFloat("NaN"), std::nullopt);

    engine::LogCapture log;
    // These readers always give a value: Int the fallback passed as its last argument, Bool false,
    // and HashPiece an empty text. Pieces count from 0, so "1#2" has a piece 1, which is "2", but
    // no piece 2.
    EXPECT_EQ(ConfigCells::Int("ten", "tree_count", 4), 4);
    EXPECT_FALSE(ConfigCells::Bool("maybe", "direction_skill_enable"));
    EXPECT_EQ(ConfigCells::HashPiece("1#2", 1, "action_stamina"), "2");
    EXPECT_EQ(ConfigCells::HashPiece("1#2", 2, "action_stamina"), "");
    // Three failures make three lines; the successful HashPiece call logs nothing. This has to be
    // an ASSERT because the checks below index into the lines.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("tree_count"), std::string::npos);
    EXPECT_NE(log.Lines()[2].text.find("column 2"), std::string::npos);
}

ordered_json Row(const std::string& checkpoint, const std::string& start = "0",
                 const std::string& skip = "50") {
    // The defaults are valid integers, so a test can spoil one cell and know that this cell caused
    // the refusal.
    return {{"checkpoint", checkpoint}, {"start_stamina", start}, {"skip_stamina", skip}};
}

ordered_json Reply() {
    // The least that the reader accepts: the two stamina values and no rows. Tests add their
    // "checkpoint_N" keys to it.
    return {{"init_route", {{"init_stamina", "300"}, {"max_stamina", "500"}}}};
}

TEST(RouteConfigReaderTest, ReadsRowsInOrderUpToTheFirstGap) {
    // The second row is inserted first, and ordered_json keeps that order, so the result shows
    // that rows follow their numbers and not their place in the reply. Number 3 is missing, so
    // reading stops there and row 4 is left out without an error.
    auto reply = Reply();
    reply["checkpoint_2"] = Row("Mining");
    reply["checkpoint_1"] = Row("Chopping");
    reply["checkpoint_4"] = Row("Fishing");
    std::string error;
    auto config = RouteConfigReader::Read(reply.dump(), error);
    ASSERT_TRUE(config) << error;
    ASSERT_EQ(config->rows.size(), 2u);
    EXPECT_EQ(config->rows[0]->gameType, T::Chopping);
    EXPECT_EQ(config->rows[1]->gameType, T::Mining);
    EXPECT_EQ(config->initStamina, 300);
    EXPECT_EQ(config->maxStamina, 500);

    // Rows beyond the hundredth are left out, but the configuration is still accepted.
    auto many = Reply();
    for (int n = 1; n <= 101; ++n)
        many["checkpoint_" + std::to_string(n)] = Row("Boss");
    config = RouteConfigReader::Read(many.dump(), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->rows.size(), 100u);

    // No rows at all is a configuration too: an empty route.
    config = RouteConfigReader::Read(Reply().dump(), error);
    ASSERT_TRUE(config) << error;
    EXPECT_TRUE(config->rows.empty());
}

TEST(RouteConfigReaderTest, RefusesAWholeConfigurationForOneBadPart) {
    // The bad row follows a good one, so a refusal shows that the good row does not save the
    // configuration, and that the error names the right row.
    auto withRow = [](ordered_json row) {
        auto reply = Reply();
        reply["checkpoint_1"] = Row("Chopping");
        reply["checkpoint_2"] = std::move(row);
        return reply.dump();
    };
    auto initWith = [](const char* key, const char* value) {
        auto reply = Reply();
        reply["init_route"][key] = value;
        return reply.dump();
    };
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each reason is the part of the error that points to the damaged place. "30O" ends in a
    // letter, the long number does not fit in 32 bits, and an empty stamina is refused rather than
    // read as 0.
    const Case cases[] = {
        {"<html>busy</html>", "not JSON"},
        {"", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"checkpoint_1": {}})", "no \"init_route\""},
        {R"({"init_route": "x"})", "no \"init_route\""},
        {initWith("init_stamina", "30O"), "init_route.init_stamina"},
        {initWith("max_stamina", "99999999999"), "init_route.max_stamina"},
        {initWith("max_stamina", ""), "init_route.max_stamina"},
        {withRow(Row("Mining", "ten")), "checkpoint_2.start_stamina"},
        {withRow(Row("Mining", "1", "1.5")), "checkpoint_2.skip_stamina"},
        {withRow("Mining"), "checkpoint_2 is not an object"},
        {withRow(Row("Mining Fishing Chopping Mystery Boss TreasureChest")), "6 nodes"},
        // Deep enough to overflow the stack of a recursive copy or print: refused unread.
        {R"({"init_route": {"init_stamina": )" + std::string(300000, '[') +
             std::string(300000, ']') + "}}",
         "nested too deeply"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RouteConfigReader::Read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The other side of the limit: five nodes in a row are accepted, six were refused above.
    EXPECT_TRUE(
        RouteConfigReader::Read(withRow(Row("Mining Fishing Chopping Mystery Boss")), error))
        << error;
}

TEST(RewardCellTest, ReadsEntriesAndTakesDamagedCellsAsNoRewards) {
    auto cell = GatheringRewardArray::FromCell(
        R"({"isRandom": false, "data": [{"reward": [{"wood": 5}, {"LE": 20, "seed": 1}]}, {"reward": []}]})",
        "chest_reward");
    EXPECT_FALSE(cell.isRandom);
    ASSERT_EQ(cell.data.size(), 2u);
    ASSERT_EQ(cell.data[0].reward.size(), 2u);
    EXPECT_EQ(cell.data[0].reward[1].LE, 20);
    EXPECT_EQ(cell.data[0].reward[1].seed, 1);
    // Fields that the cell leaves out are 0, and all of them are written in a fixed order,
    // whatever the order in the cell.
    EXPECT_EQ(nlohmann::ordered_json(cell.data[0].reward[0]).dump(),
              R"({"key":0,"saplings":0,"sunflower":0,"seed":0,"QBX":0,"wood":5,"LE":0,"fish":0})");

    struct Case {
        std::string text;
        const char* logged;
        std::size_t entries;
    };
    // Damage to the cell itself or to its list leaves no entries, while damage further in costs
    // only the part concerned. In [7, {"reward": "x"}] the 7 is skipped and the object still
    // counts as an entry. 4294967296 is 2 to the 32nd and would turn into 0 if cut to 32 bits, so
    // the logged message is what proves it was refused.
    const Case cases[] = {
        {"", "chest_reward is not a reward object", 0},
        {"{\"data\": [", "chest_reward is not a reward object", 0},
        {"[]", "chest_reward is not a reward object", 0},
        {R"({"data": 3})", "\"data\" is not a list", 0},
        {R"({"isRandom": 1})", "\"isRandom\" is not a boolean", 0},
        {R"({"data": [7, {"reward": "x"}]})", "an entry that is not an object is skipped", 1},
        {R"({"data": [{"reward": [{"wood": 2.5, "LE": 4294967296, "key": "1"}]}]})",
         "is not a 32-bit integer and is skipped", 1},
        {R"({"data": [{"reward": )" + std::string(300000, '[') + std::string(300000, ']') + "}]}",
         "nested too deeply", 0},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        auto array = GatheringRewardArray::FromCell(c.text, "chest_reward");
        EXPECT_FALSE(array.isRandom);
        // The nested case is 600,000 brackets long, so messages print just the beginning of the
        // text.
        EXPECT_EQ(array.data.size(), c.entries) << c.text.substr(0, 60);
        EXPECT_TRUE(log.Contains(c.logged)) << c.text.substr(0, 60);
        // Whatever rewards survive must equal a fresh one: a refused number may not leave part of
        // its value behind.
        for (const auto& entry : array.data)
            for (const auto& reward : entry.reward)
                EXPECT_EQ(reward, RewardData{});
    }
}

}  // namespace
