/*
 * These tests load the seed world from a data folder and check both outcomes: a filled world, or
 * ok set to false with a message that names the file and the fault. The good case reads the
 * repository's own data. The bad cases write small folders of their own, and the last one shows
 * that a server given such a folder passes the loader's message on through error().
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "services/SeedData.h"

namespace services {
namespace {

using testing::TempPath;
using testing::TestStart;

TEST(ServicesSeedData, RepositoryDataHoldsTheDemoPlayer) {
    const auto seed = LoadSeedWorld(DefaultDataFolder(), TestStart());
    ASSERT_TRUE(seed.ok) << seed.error;
    // The result is const, so the lookups work on a copy that is not.
    auto world = seed.world;
    const Player* demo = world.FindPlayerByRefreshToken(testing::kDemoRefreshToken);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->id, "demo");
    EXPECT_EQ(demo->publicAddress, testing::kDemoAddress);
    // An empty token must find nobody, or a request without a token could pass for a player.
    EXPECT_EQ(world.FindPlayerByRefreshToken(""), nullptr);
    EXPECT_FALSE(world.weather.name.empty());
    EXPECT_EQ(world.gate.status, 1);
    EXPECT_EQ(world.gate.version, "2.6.3");
}

// Each case writes one data folder and expects the load to fail with a message naming the fault.
TEST(ServicesSeedData, DamagedFilesGiveAClearMessage) {
    // The smallest player list that loads, so that a case about another file gets past
    // players.json and fails where it is meant to.
    const std::string goodPlayers =
        R"([{"id": "p", "publicAddress": "0x1", "refreshTokens": ["r"]}])";
    // A case writes at most two files, and an empty otherFile means that no second one is written.
    // The message is only a part of the expected error, so some cases leave out the file name.
    struct Case {
        const char* name;
        std::string players;  // empty: no players.json
        std::string otherFile;
        std::string otherText;
        std::string message;
    };
    // Players are counted from one in the messages: the single entry of "[3]" is player 1, and a
    // repeated token or id is blamed on the later player, number 2. The group 99999999999 is
    // beyond 32 bits and has to be refused, not wrapped round to some smaller number.
    const Case cases[] = {
        {"no players file", "", "", "", "players.json: cannot read it"},
        {"players not JSON", "[{\"id\": ", "", "", "players.json: not valid JSON"},
        {"players not a list", R"({"id": "p"})", "", "", "players.json: must be a list"},
        {"player not an object", "[3]", "", "", "players.json: player 1: must be a JSON object"},
        {"address missing", R"([{"id": "p", "refreshTokens": []}])", "", "",
         "player 1: \"publicAddress\" is missing"},
        {"token not a text", R"([{"id": "p", "publicAddress": "0x1", "refreshTokens": [5]}])", "",
         "", "\"refreshTokens\" must be a list of texts"},
        {"wallet a text",
         R"([{"id": "p", "publicAddress": "0x1", "refreshTokens": [], "leWallet": "5"}])", "", "",
         "\"leWallet\" must be a whole number"},
        {"shared token",
         R"([{"id": "a", "publicAddress": "0x1", "refreshTokens": ["r"]},
             {"id": "b", "publicAddress": "0x2", "refreshTokens": ["r"]}])",
         "", "", "player 2: a refresh token is shared"},
        {"twice the same id",
         R"([{"id": "a", "publicAddress": "0x1", "refreshTokens": []},
             {"id": "a", "publicAddress": "0x2", "refreshTokens": []}])",
         "", "", "player 2: \"id\" is used twice"},
        {"weather incomplete", goodPlayers, "weather.json", R"({"name": "sunny"})",
         "weather.json: \"season\" is missing"},
        {"gate with a bad date", goodPlayers, "access-gate.json", R"({"nextGroup": "soon"})",
         "access-gate.json: \"nextGroup\" must be a date"},
        {"gate group too large", goodPlayers, "access-gate.json", R"({"inGroup": 99999999999})",
         "access-gate.json: \"inGroup\" is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = TempPath("data");
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the folder is loaded.
        if (!c.players.empty()) std::ofstream(folder / "players.json") << c.players;
        if (!c.otherFile.empty()) std::ofstream(folder / c.otherFile) << c.otherText;

        const auto seed = LoadSeedWorld(folder, TestStart());
        EXPECT_FALSE(seed.ok);
        EXPECT_NE(seed.error.find(c.message), std::string::npos) << seed.error;
        // The sample token is searched for with its quotes, since a bare letter r occurs in
        // ordinary message words such as "player".
        EXPECT_EQ(seed.error.find("\"r\""), std::string::npos) << "a token was echoed";
        // The checks above do not end the test when they fail, so the folder is removed in either
        // case and the next case still runs.
        std::filesystem::remove_all(folder);
    }
}

TEST(ServicesSeedData, MissingFolderIsNamed) {
    const auto seed = LoadSeedWorld("/nonexistent/tessel-data", TestStart());
    EXPECT_FALSE(seed.ok);
    // The whole text is compared here, so nothing may be added around the path.
    EXPECT_EQ(seed.error, "data folder not found: /nonexistent/tessel-data");
}

TEST(ServicesSeedData, ServerRefusesToStartOnDamagedData) {
    const auto folder = TempPath("data");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "players.json") << "not json";
    ServerOptions options;
    options.dataFolder = folder;
    Server server(options);
    // The fault comes back as a false result with the text kept in error(), and it is the loader's
    // own text without a prefix.
    EXPECT_FALSE(server.Start());
    EXPECT_EQ(server.error(), "players.json: not valid JSON");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace services
