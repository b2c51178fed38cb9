/*
 * Plays through a demo player's day over HTTP: buying tools and sunflowers, watering the shared
 * tree, claiming rewards and reading the weather. Post sends a change and returns just its status,
 * while Data, Wallet and Uses read the state back to show what the change did. The steps of a test
 * share one wallet and one stock of uses, so their order decides the expected numbers.
 */
#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using testing::ServicesTest;

class ServicesFarmDay : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        token_ = LoginDemo();
    }
    int Post(const std::string& path, const nlohmann::json& body) {
        return Status(PostJson(path, body.dump(), token_));
    }
    nlohmann::json Data(const std::string& path) { return Body(Get(path, token_))["data"]; }
    int Wallet() { return Data("farming-stats")["leWallet"].get<int>(); }
    // A tool that is not listed counts as 0 uses, so callers need not tell "not owned" from "used
    // up".
    int Uses(int toolId) {
        for (const auto& tool : Data("my-tools"))
            if (tool["toolId"] == toolId) return tool["usages"].get<int>();
        return 0;
    }

    std::string token_;
};

TEST_F(ServicesFarmDay, PurchasesAreRefusedWithStatusesTheGameKnows) {
    struct Case {
        const char* path;
        nlohmann::json body;
        int status;
    };
    // Each row breaks a different rule against a wallet of 500. For sunflower 3, an amount of 2 is
    // stopped by the purchase limit, while 10 is an accepted amount and fails on the price.
    const Case cases[] = {
        {"buy-tools", {{"amount", 51}, {"toolId", 3}}, status::kNotEnoughLe},
        {"buy-tools", {{"amount", 1}, {"toolId", 5}}, status::kToolNotFound},
        {"buy-tools", {{"amount", 0}, {"toolId", 1}}, status::kBadRequest},
        {"buy-tools", {{"toolId", 1}}, status::kBadRequest},
        {"buy-sunflowers", {{"amount", 21}, {"sunflowerId", 1}}, status::kPurchaseLimit},
        {"buy-sunflowers", {{"amount", 2}, {"sunflowerId", 3}}, status::kPurchaseLimit},
        {"buy-sunflowers", {{"amount", 10}, {"sunflowerId", 3}}, status::kNotEnoughLe},
        {"buy-sunflowers", {{"amount", 1}, {"sunflowerId", 4}}, status::kSunflowerNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Post(c.path, c.body), c.status) << c.path << " " << c.body.dump();
    // Read after all the rows, so a refusal that still took money would show here.
    EXPECT_EQ(Wallet(), 500) << "nothing was spent";
}

TEST_F(ServicesFarmDay, BuyingSpendsTheWalletAndAddsUses) {
    EXPECT_EQ(Post("buy-tools", {{"amount", 2}, {"toolId", 2}}), status::kOk);
    // Two of tool 2 cost 100, so 50 apiece.
    EXPECT_EQ(Wallet(), 400);
    EXPECT_EQ(Uses(2), 2);
    const auto box = Body(PostJson("buy-sunflowers", R"({"amount":1,"sunflowerId":3})", token_));
    EXPECT_EQ(box["data"]["type"], "BOX");
    EXPECT_EQ(box["data"]["le"], 50);
    EXPECT_EQ(Wallet(), 350);
    // No tool 3 was bought in this test; its uses come out of the box.
    EXPECT_EQ(Uses(3), 8);
    const auto articles = Data("sunflowers");
    for (std::size_t i = 0; i < articles.size(); ++i)
        EXPECT_EQ(articles[i]["id"], i + 1) << "the rows rely on ids 1 to n";
}

TEST_F(ServicesFarmDay, TheTreeIsSharedAndEachMilestoneClaimedOnce) {
    EXPECT_EQ(Post("world-tree/give-waters", {{"amount", 0}}), status::kBadRequest);
    // An amount of 0 is a bad request, but 4 is a valid one that fails because the player has no
    // water yet.
    EXPECT_EQ(Post("world-tree/give-waters", {{"amount", 4}}), status::kNoWaterToGive);
    EXPECT_EQ(Post("world-tree/claim-reward", {{"type", 1}}), status::kNoTreeReward)
        << "no water given yet";
    // Buying tool 3 supplies the water: three of them cover the 30 given next.
    EXPECT_EQ(Post("buy-tools", {{"amount", 3}, {"toolId", 3}}), status::kOk);
    EXPECT_EQ(Post("world-tree/give-waters", {{"amount", 30}}), status::kOk);
    const auto tree = Data("world-tree/datas");
    // The total includes water given by others: 2300 before, plus 30. The player's own share is
    // counted apart.
    EXPECT_EQ(tree["totalWater"], 2330);
    EXPECT_EQ(tree["myWater"], 30);
    EXPECT_EQ(tree["level"], 1);
    EXPECT_TRUE(tree["rewardAvailable"]);
    // The rewards are listed from type 1, so index 0 is the milestone claimed with type 1 below.
    EXPECT_EQ(tree["reward"][0]["status"], "finish");
    EXPECT_EQ(tree["reward"][1]["status"], "notfinish");

    EXPECT_EQ(Post("world-tree/claim-reward", {{"type", 2}}), status::kNoTreeReward);
    const auto reward = Body(PostJson("world-tree/claim-reward", R"({"type":1})", token_));
    EXPECT_EQ(reward["data"]["name"], "reward1");
    EXPECT_EQ(Post("world-tree/claim-reward", {{"type", 1}}), status::kTreeRewardClaimed);
    EXPECT_EQ(Data("world-tree/datas")["reward"][0]["status"], "claimed");

    // Read after the purchase above, so the difference measured below is the reward alone: 50 + 50
    // + 20 = 120.
    const int wallet = Wallet();
    const auto yesterday =
        Body(PostJson("world-tree/claim-yesterday-reward", "{}", token_))["data"];
    EXPECT_EQ(yesterday["rewards"].size(), 3u);
    EXPECT_EQ(yesterday["sunBoxRewards"].size(), 2u) << "several boxes";
    EXPECT_EQ(Wallet(), wallet + 50 + 50 + 20) << "the LE and both boxes' LE";
    EXPECT_EQ(Post("world-tree/claim-yesterday-reward", {}), status::kNoTreeReward)
        << "claimed just above";
}

TEST_F(ServicesFarmDay, TheWeatherFollowsTheServicesClock) {
    const auto today = Data("weather-today");
    EXPECT_EQ(today["season"], "winter");
    // Moving the server's clock by a day is enough to change the weather; no real time has to
    // pass.
    server_->clock().Advance(std::chrono::hours(24));
    token_ = LoginDemo();  // a day outlives the access token
    const auto tomorrow = Data("weather-today");
    EXPECT_NE(today["name"], tomorrow["name"]);
    EXPECT_FALSE(tomorrow["description"].get<std::string>().empty());
}

}  // namespace
}  // namespace services
