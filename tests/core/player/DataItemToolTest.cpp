/*
 * Checks how a shop tool is read from JSON and written back. A full record must survive the round
 * trip without a log line, while a damaged one must still yield a usable tool, with defaults in
 * place of the values that cannot be read. The fixture's captured log shows which keys were
 * reported.
 */
#include <nlohmann/json.hpp>

#include "core/player/DataItemTool.h"
#include "core/player/PlayerTesting.h"

namespace {

class DataItemToolJson : public PlayerTest {};

TEST_F(DataItemToolJson, ReadsAShopToolAndWritesItBack) {
    const char* text = R"({"chanceDropSeed":5,"_id":"61a0c0ffee","id":3,"name":"Watering can",
        "price":120,"usages":10,"duration":3600,"type":"water","description":"Waters a land",
        "createdAt":"2021-10-01T00:00:00.000Z","updatedAt":"2021-10-02T00:00:00.000Z"})";
    const auto tool = nlohmann::ordered_json::parse(text).get<DataItemTool>();
    EXPECT_EQ(tool.chanceDropSeed, 5);
    EXPECT_EQ(tool._id, "61a0c0ffee");
    EXPECT_EQ(tool.id, 3);
    EXPECT_EQ(tool.name, "Watering can");
    EXPECT_EQ(tool.price, 120);
    EXPECT_EQ(tool.usages, 10);
    EXPECT_EQ(tool.duration, 3600);
    EXPECT_EQ(tool.type, "water");
    EXPECT_EQ(tool.description, "Waters a land");
    EXPECT_EQ(tool.createdAt, "2021-10-01T00:00:00.000Z");
    EXPECT_EQ(tool.updatedAt, "2021-10-02T00:00:00.000Z");
    EXPECT_EQ(nlohmann::ordered_json(tool).get<DataItemTool>(), tool);
    // Repeated with the sorting JSON type, so the conversion may not depend on key order.
    EXPECT_EQ(nlohmann::json(tool).get<DataItemTool>(), tool);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(DataItemToolJson, DamagedKeysKeepTheirDefaults) {
    const auto tool =
        nlohmann::json::parse(R"({"id":"3","name":7,"price":null,"usages":1e12,"type":"pot"})")
            .get<DataItemTool>();
    EXPECT_EQ(tool.id, 0);
    EXPECT_EQ(tool.name, "");
    EXPECT_EQ(tool.price, 0);
    // 1e12 exceeds a 32-bit int, so the largest int, 2147483647, is kept instead of the default 0.
    EXPECT_EQ(tool.usages, 2147483647) << "clamped";
    EXPECT_EQ(tool.type, "pot");
    EXPECT_EQ(log.Count("DataItemTool: \"id\" is not a number"), 1);
    EXPECT_EQ(log.Count("DataItemTool: \"name\" is not a text"), 1);
    // A value that is not an object gives a default tool and does not throw.
    EXPECT_EQ(nlohmann::json::array().get<DataItemTool>(), DataItemTool{});
}

}  // namespace
