// Every operation of the local gathering server: its exact reply text, its wait, and its
// counters, against a trip controller holding rows and a current node.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"
#include "minigames/mining/GoldControl.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;
using G = GatheringItemInventory;

// The compact reward record with only these members set.
std::string Reward(int key = 0, int wood = 0, int le = 0, int seed = 0) {
    RewardData reward;
    reward.key = key;
    reward.wood = wood;
    reward.LE = le;
    reward.seed = seed;
    return ordered_json(reward).dump();
}

// The spacing is part of the reply: a space follows the outer colons but not the inner ones. No
// rewards gives an empty list, not a missing member.
std::string RewardReply(const std::vector<std::string>& rewards) {
    std::string list;
    for (const auto& reward : rewards)
        list += (list.empty() ? "" : ",") + reward;
    return R"({"status": 0, "reward": {"reward":[)" + list + "]}}";
}

// An empty component that gives routines something to run on and gives the claims an owner that
// can be destroyed.
class Caller : public engine::Component {};

// The user model is a singleton that outlives each test, so the bag and the inventory are emptied
// before and after. The controller stands in for a running trip: it supplies the rows and the node
// being played.
class GatheringServerTest : public ::testing::Test {
protected:
    GatheringServerTest() {
        user().userTravelBag.reset();
        user().userInventory.reset();
        auto& controllerObject = engine::GameObject::Create("GatheringManager");
        // The object is inactive before the manager is added, and Instance is set by hand below,
        // so the tests do not depend on the manager's own start-up to publish it.
        controllerObject.SetActive(false);
        controller = &controllerObject.AddComponent<GatheringManager>();
        GatheringManager::Instance = controller;
        caller = &engine::GameObject::Create("Game").AddComponent<Caller>();
        server = &GatheringServer::Instance();
        // A fixed seed makes the drawn wood, rewards, waits and market listings the same in each
        // run.
        engine::Random::Shared().Seed(5);
    }
    ~GatheringServerTest() override {
        // The controller goes with the engine once this body has ended, so the static pointer is
        // cleared first and does not carry over into the next test.
        GatheringManager::Instance = nullptr;
        user().userTravelBag.reset();
        user().userInventory.reset();
    }

    UserModel& user() { return UserModel::Instance(); }

    // Rows of the given cells; the node being played is (column, layer).
    void Play(std::vector<ordered_json> rows, int column, int layer) {
        controller->lstConfig.clear();
        for (auto& row : rows)
            controller->lstConfig.push_back(
                std::make_shared<SheetConfigData>(row.get<SheetConfigData>()));
        // The fixture owns the route, while the controller only gets a raw pointer into it.
        // Replacing the map frees the old nodes, so routeMapNode is set again straight away. A
        // row's index in lstConfig is its layer.
        map = GatheringManager::BuildRouteFromRows(controller->lstConfig);
        controller->routeMapNode = map->GetNode({column, layer});
        // A fatal assertion in a helper returns from the helper only; the calling test carries on,
        // though it is marked as failed.
        ASSERT_NE(controller->routeMapNode, nullptr);
    }

    // Runs the routine on the caller and the frames it needs; the reply, if any.
    std::optional<std::string> Answer(engine::Routine routine, int frames = 1) {
        std::optional<std::string> reply;
        // Keep's callback looks at captured when the reply arrives, not when it is made, so the
        // routine can be built before this call. The pointer refers to a local and is cleared
        // before returning, so that a late reply cannot write to a variable that no longer exists.
        captured = &reply;
        caller->StartRoutine(std::move(routine));
        // StartRoutine must not deliver the answer itself. Callers depend on getting it in a later
        // frame, after their own set-up is done.
        EXPECT_FALSE(reply) << "not before its frame";
        test.Frames(frames);
        captured = nullptr;
        return reply;
    }
    GatheringServer::Callback Keep() {
        return [this](const std::string& text) {
            if (captured) *captured = text;
            last = text;
        };
    }
    std::optional<std::string> Chop(bool isRoot, bool isBigTree) {
        return Answer(server->PostChoppingTheTree(isRoot, isBigTree, Keep(), Fail()));
    }
    // Every call creates a new gold object, as each mined item is asked for once; the counts that
    // decide the reward live in the server, not in the item.
    std::optional<std::string> Mine(MiningItemType type) {
        auto& gold = engine::GameObject::Create("Gold").AddComponent<GoldControl>();
        gold.type = type;
        return Answer(server->PostMiningGold(&gold, Keep(), Fail()));
    }
    // An error callback that fails the test. Refusals such as "No active node" or "Not Enough
    // Stamina" must therefore arrive through the ordinary callback with status 1.
    static GatheringServer::Callback Fail() {
        return [](const std::string& text) { ADD_FAILURE() << "error callback: " << text; };
    }
    // The wood of a chopping reply (drawn 1 to 4).
    static int WoodOf(const std::string& reply) {
        // Wood is drawn at random, so tests read the amount from the reply and build the expected
        // text around it. This relies on wood being the first entry of the list.
        const int wood = ordered_json::parse(reply)["reward"]["reward"][0]["wood"].get<int>();
        EXPECT_GE(wood, 1);
        EXPECT_LE(wood, 4);
        return wood;
    }

    engine::TestEngine test;
    GatheringManager* controller = nullptr;
    Caller* caller = nullptr;
    GatheringServer* server = nullptr;
    std::unique_ptr<RoutesMap> map;
    std::optional<std::string>* captured = nullptr;
    std::optional<std::string> last;
};

// All cells are strings, numbers and nested JSON included, as in the sheet. The server has to
// parse key_index and big_tree_reward itself, and the tests below feed it text that does not
// parse.
ordered_json Chopping(const std::string& keyIndex, const std::string& bigTreeReward = "") {
    return {{"checkpoint", "Chopping"},
            {"start_stamina", "0"},
            {"skip_stamina", "0"},
            {"key_index", keyIndex},
            {"big_tree_reward", bigTreeReward}};
}

std::string Bag(const std::string& items, int maxSlot = 20) {
    return R"({"MaxSlot":)" + std::to_string(maxSlot) + R"(,"items":[)" + items + "]}";
}

TEST_F(GatheringServerTest, CollectStacksTwoToASlotAndRefusesAFullBag) {
    const auto collect = [&](G type) {
        std::string reply;
        // CollectItem answers before it returns, which lets this helper hand back a local; the
        // claims and routines further down do not.
        server->CollectItem(type, 1, [&](const std::string& text) { reply = text; });
        return reply;
    };
    EXPECT_EQ(collect(G::CommonRoot), R"({"status": 0, "message": "" , "data": )" +
                                          Bag(R"({"ID":0,"count":1,"type":1})") + "}");
    EXPECT_EQ(collect(G::CommonRoot), R"({"status": 0, "message": "" , "data": )" +
                                          Bag(R"({"ID":0,"count":2,"type":1})") + "}");
    // The third root finds its slot at two and opens a second one.
    EXPECT_EQ(collect(G::CommonRoot),
              R"({"status": 0, "message": "" , "data": )" +
                  Bag(R"({"ID":0,"count":2,"type":1},{"ID":0,"count":1,"type":1})") + "}");

    // Twenty full slots of rock: no room for wood; a rock at 1 among them still takes one more.
    auto& bag = *user().userTravelBag;
    bag.items.assign(20, InventoryItem{0, 2, G::CommonRock});
    // A copy, to show after the refusal that a full bag was not partly changed.
    const auto full = bag;
    const std::string fullReply = collect(G::CommonRoot);
    EXPECT_TRUE(fullReply.starts_with(
        R"({"status": 1, "message": "Travel Bag Full" , "data": {"MaxSlot":20,)"))
        << fullReply;
    EXPECT_EQ(bag, full);
    // A top-up needs no free slot. With slot 7 at one, the rock fits although all 20 slots are
    // taken, and the slot count stays at 20.
    bag.items[7].count = 1;
    EXPECT_TRUE(collect(G::CommonRock).starts_with(R"({"status": 0, "message": "" , )"));
    EXPECT_EQ(bag.items[7].count, 2);
    EXPECT_EQ(bag.items.size(), 20u);

    // Only top-ups stop at two: what is left goes into one new slot.
    user().userTravelBag.reset();
    // After the reset the reference bag above is stale and must not be used. The first carp opens
    // a slot at 1; of the next 4, one fills it to 2 and the remaining 3 share one new slot, beyond
    // the limit for top-ups.
    server->CollectItem(G::SmallCarp, 1, {});
    server->CollectItem(G::SmallCarp, 4, {});
    EXPECT_EQ(user().userTravelBag->items,
              (std::vector<InventoryItem>{{0, 2, G::SmallCarp}, {0, 3, G::SmallCarp}}));
}

// Unlike the routines, the claims are started by a plain call and need no component to run on.
// Nothing happens during the call: the bag does not even exist until the frame has run.
TEST_F(GatheringServerTest, ClaimsAreTasksAtTheEndOfTheFrame) {
    engine::LogCapture log;
    std::vector<std::string> replies;
    auto keep = [&](const std::string& text) { replies.push_back(text); };
    server->ClaimWood(-1, keep, Fail());
    server->ClaimGold(-1, keep, Fail());
    server->ClaimFish(-1, keep, Fail());
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(user().userTravelBag);
    test.Frame();
    // The last reply holds all three items in the order of the calls, so the claims run one after
    // another on the same bag.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(
        replies[2],
        R"({"status": 0, "message": "" , "data": )" +
            Bag(R"({"ID":0,"count":1,"type":1},{"ID":0,"count":1,"type":11},{"ID":0,"count":1,"type":21})") +
            "}");
    for (const char* line : {"Server: claim wood", "Server: claim gold", "Server: ClaimFish"})
        EXPECT_EQ(log.Count(line), 1) << line;

    // A caller that goes first: the wood is still stored, the answer dropped.
    server->ClaimWood(-1, keep, Fail(), caller);
    engine::Destroy(&caller->gameObject());
    // Removes the caller at once, so it is already gone when the frame reaches the claim. Storing
    // the item does not depend on the owner, only the reply does: the root count still goes from 1
    // to 2.
    test.engine().ProcessDestroys();
    test.Frame();
    EXPECT_EQ(replies.size(), 3u);
    EXPECT_EQ(user().userTravelBag->items[0].count, 2);
    // One that is being destroyed in the frame of the answer counts as gone too.
    auto& leaving = engine::GameObject::Create("Leaving").AddComponent<Caller>();
    server->ClaimFish(-1, keep, Fail(), &leaving);
    // Here the destroys are not processed by hand, so the owner is still only marked when the
    // claim is started. The reply must be dropped all the same, while the fish is stored and tops
    // its slot up to 2.
    engine::Destroy(&leaving.gameObject());
    test.Frame();
    EXPECT_EQ(replies.size(), 3u);
    EXPECT_EQ(user().userTravelBag->items[2].count, 2);
}

TEST_F(GatheringServerTest, TheBagTheInventoryAndRemovingASlot) {
    // Reading creates what is missing: both were reset by the fixture, and the answers are an
    // empty bag of 20 slots and an empty inventory whose limit is the largest 32-bit signed
    // integer.
    EXPECT_EQ(Answer(server->TravelBagInfo(Keep(), Fail())),
              R"({"status": 0, "data": )" + Bag("") + "}");
    EXPECT_EQ(Answer(server->Get_Inventory(Keep(), Fail())),
              R"({"status": 0, "data": )" + Bag("", 2147483647) + "}");
    server->CollectItem(G::CommonRoot, 2, {});
    server->CollectItem(G::CommonRock, 1, {});

    std::vector<std::string> replies;
    auto keep = [&](const std::string& text) { replies.push_back(text); };
    // With two slots in the bag, 2 is the first index past the end. A bad index calls neither
    // callback, so a caller that waits for an answer would wait for good.
    for (int bad : {-1, 2, 99})
        server->TravelBag_RemoveItem(bad, keep, Fail());
    test.Frame();
    EXPECT_TRUE(replies.empty()) << "a bad index gives no answer";
    // The slot goes as a whole, although it holds two roots, and the rock moves down to index 0.
    // Indices kept from before a removal are no longer valid.
    server->TravelBag_RemoveItem(0, keep, Fail());
    test.Frame();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0],
              R"({"status": 0, "data": )" + Bag(R"({"ID":0,"count":1,"type":11})") + "}");

    // A routine's answer dies with the component that runs it.
    std::optional<std::string> reply;
    // The opposite of a claim: the routine belongs to the component it runs on, so destroying the
    // caller ends it and neither callback is called.
    caller->StartRoutine(server->TravelBagInfo([&](const std::string& t) { reply = t; }, Fail()));
    engine::Destroy(&caller->gameObject());
    test.engine().ProcessDestroys();
    test.Frames(3);
    EXPECT_FALSE(reply);
}

TEST_F(GatheringServerTest, ChoppingGivesWoodTheKeyAtItsTrunkAndBigTreeEntries) {
    engine::LogCapture log;
    Play(
        {Chopping(
            "3",
            R"({"isRandom": false, "data": [{"reward": [{"wood": 5}]}, {"reward": [{"LE": 20}, {"seed": 1}]}]})")},
        0, 0);
    std::vector<std::string> keys;
    // Stumps and trunks alternate to show that stumps are not counted. With key_index 3 the key
    // comes at the third trunk (i == 2), although that is the sixth chop.
    for (int i = 0; i < 4; ++i) {
        auto stump = Chop(true, false);
        ASSERT_TRUE(stump);
        EXPECT_EQ(*stump, RewardReply({Reward(0, WoodOf(*stump))})) << "a stump gives wood only";
        auto trunk = Chop(false, false);
        ASSERT_TRUE(trunk);
        const int wood = WoodOf(*trunk);
        EXPECT_EQ(*trunk, i == 2 ? RewardReply({Reward(0, wood), Reward(1)})
                                 : RewardReply({Reward(0, wood)}))
            << "trunk " << i + 1;
    }
    // The counts are reset when the layer differs from checkPointIndex. That happens once, at the
    // first chop, since all the later ones are on layer 0.
    EXPECT_EQ(log.Count("SERVER: reset treecount"), 1);
    EXPECT_EQ(log.Count("PostChoppingTheTree:False:False:3:2"), 1);
    EXPECT_EQ(log.Count("PostChoppingTheTree:True:False:3:"), 4);
    EXPECT_EQ(log.Count("SERVER: treecount: 4  bigTree: 0"), 1);

    // Big trees take the entries in order by their own count: the first gives five wood, the
    // second gives LE and a seed as two records. The third finds no entry but is still counted, so
    // bigTreeCount ends at 3 while treeCount stays at 4.
    auto big = Chop(false, true);
    EXPECT_EQ(*big, RewardReply({Reward(0, WoodOf(*big)), Reward(0, 5)}));
    big = Chop(false, true);
    EXPECT_EQ(*big, RewardReply({Reward(0, WoodOf(*big)), Reward(0, 0, 20), Reward(0, 0, 0, 1)}));
    big = Chop(false, true);
    EXPECT_EQ(*big, RewardReply({Reward(0, WoodOf(*big))})) << "past the entries: wood only";
    EXPECT_EQ(server->bigTreeCount, 3);
    EXPECT_EQ(server->treeCount, 4);
}

TEST_F(GatheringServerTest, ChoppingCellsThatDoNotParseGiveNoKeyAndNoRewards) {
    struct Case {
        const char* keyIndex;
        const char* bigTreeReward;
    };
    // Four trunks are felled per case, enough to pass a third one. Even "3.0" gives no key, so the
    // cell has to be a whole number as text; zero and negative values mean no key as well.
    const Case cases[] = {
        {"0", "{}"},
        {"-2", ""},
        {"three", "{not json"},
        {"", "[1, 2]"},
        {"3.0", R"({"isRandom": "yes", "data": [{"reward": [{"wood": "many"}]}]})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyIndex);
        engine::LogCapture log;
        Play({Chopping(c.keyIndex, c.bigTreeReward)}, 0, 0);
        // The cases all play layer 0, which the server would take for the same checkpoint and go
        // on counting. Putting the index back to -1 makes the next chop start the counts again, so
        // each case gets its first big tree.
        server->checkPointIndex = -1;
        for (int i = 0; i < 4; ++i) {
            auto trunk = Chop(false, false);
            ASSERT_TRUE(trunk);
            EXPECT_EQ(*trunk, RewardReply({Reward(0, WoodOf(*trunk))}));
        }
        auto big = Chop(false, true);
        ASSERT_TRUE(big) << "the server still answers";
        const int wood = WoodOf(*big);
        // The last case has an entry, but its amount is not a number: the record is still added,
        // with zeros throughout. Its "yes" for isRandom does not count as true, or one of the
        // random rewards would appear instead.
        const bool entry = std::string(c.bigTreeReward).find("many") != std::string::npos;
        EXPECT_EQ(*big, entry ? RewardReply({Reward(0, wood), Reward()})
                              : RewardReply({Reward(0, wood)}));
    }
}

TEST_F(GatheringServerTest, RandomBigTreesDrawFromTheFiveRandomRewards) {
    Play({Chopping("0", R"({"isRandom": true})")}, 0, 0);
    const std::vector<std::string> randoms = {
        R"({"key":0,"saplings":0,"sunflower":0,"seed":0,"QBX":1000,"wood":0,"LE":0,"fish":0})",
        R"({"key":0,"saplings":2,"sunflower":0,"seed":0,"QBX":0,"wood":0,"LE":0,"fish":0})",
        R"({"key":0,"saplings":0,"sunflower":1,"seed":0,"QBX":0,"wood":0,"LE":0,"fish":0})",
        R"({"key":0,"saplings":0,"sunflower":0,"seed":0,"QBX":0,"wood":0,"LE":10000,"fish":0})",
        R"({"key":0,"saplings":0,"sunflower":0,"seed":1,"QBX":0,"wood":0,"LE":0,"fish":0})"};
    std::set<std::string> seen;
    // Forty draws leave little chance of missing one of five rewards, and the fixed seed makes the
    // outcome repeatable. Parsing with ordered_json keeps the member order, so dump() gives back
    // text that can be compared with the list.
    for (int i = 0; i < 40; ++i) {
        auto reply = ordered_json::parse(*Chop(false, true));
        ASSERT_EQ(reply["reward"]["reward"].size(), 2u);
        seen.insert(reply["reward"]["reward"][1].dump());
    }
    // Equal sets check both directions: each of the five rewards turns up, and nothing else does.
    EXPECT_EQ(seen, std::set<std::string>(randoms.begin(), randoms.end()));
}

TEST_F(GatheringServerTest, MiningCountsMetalAndDiamondsPerLayerAndSharesTheLayerWithChopping) {
    // Metal takes the entries of chest_reward in order, and diamonds count towards key_index. With
    // one entry and an index of 2, the first metal gives 7 LE, the second diamond gives the key,
    // and further ones give an empty list.
    ordered_json mining = {{"checkpoint", "Mining"},
                           {"start_stamina", "0"},
                           {"skip_stamina", "0"},
                           {"key_index", "2"},
                           {"chest_reward", R"({"data": [{"reward": [{"LE": 7}]}]})"}};
    Play({mining, mining}, 0, 0);
    EXPECT_EQ(Mine(MiningItemType::Stone), RewardReply({}));
    EXPECT_EQ(Mine(MiningItemType::Gold), RewardReply({}));
    EXPECT_EQ(Mine(MiningItemType::Metal), RewardReply({Reward(0, 0, 7)}));
    EXPECT_EQ(Mine(MiningItemType::Metal), RewardReply({}));
    EXPECT_EQ(Mine(MiningItemType::Diamond), RewardReply({}));
    EXPECT_EQ(Mine(MiningItemType::Diamond), RewardReply({Reward(1)}));
    EXPECT_EQ(Mine(MiningItemType::Diamond), RewardReply({}));
    // A marker value: nothing in this test chops, so a 9 that survives the change of layer shows
    // that mining resets only its own counts.
    server->treeCount = 9;

    // The next layer starts mining's counts again; chopping's stay.
    controller->routeMapNode = map->GetNode({0, 1});
    EXPECT_EQ(Mine(MiningItemType::Metal), RewardReply({Reward(0, 0, 7)}));
    EXPECT_EQ(server->diamondCount, 0);
    EXPECT_EQ(server->checkPointIndex, 1);
    EXPECT_EQ(server->treeCount, 9);

    // A mined item gone before it is asked for counts as stone.
    auto& gold = engine::GameObject::Create("Gold").AddComponent<GoldControl>();
    gold.type = MiningItemType::Diamond;
    // A Ref can outlive its object. The frame below removes the gold, and the server gets a
    // reference to nothing, which it must not read a type from.
    engine::Ref<GoldControl> gone(&gold);
    engine::Destroy(&gold.gameObject());
    test.Frame();
    EXPECT_EQ(Answer(server->PostMiningGold(gone, Keep(), Fail())), RewardReply({}));
}

TEST_F(GatheringServerTest, WithoutANodeTheRowOperationsSayNoActiveNode) {
    // Play has not run yet, so the controller has no current node and no rows.
    EXPECT_EQ(Chop(false, false), R"({"status": 1, "message": "No active node"})");
    EXPECT_EQ(Mine(MiningItemType::Diamond), R"({"status": 1, "message": "No active node"})");
    Play({Chopping("1")}, 0, 0);
    // A node without a row: its layer is 4, while the single row covers layer 0. The layer has to
    // be checked against the rows before it is used as an index.
    RoutesNode beyond(MiniGameType::Chopping, "Chopping", {0, 4});
    controller->routeMapNode = &beyond;
    EXPECT_EQ(Chop(false, false), R"({"status": 1, "message": "No active node"})");
}

TEST_F(GatheringServerTest, UpgradesChargeTheFeeOnlyWhenStaminaCoversIt) {
    user().FishingLevel(3);
    user().ChoppingLevel(1);
    user().MiningLevel(2);
    user().UserGold(4);
    user().UserWood(6);
    user().UserStaminaMax(250);
    user().UserStamina(250);
    std::optional<std::string> reply;
    // The first argument selects the tool: with 2 the reply shows FishingLevel going from 3 to 4
    // and the other levels as they were. The fee of 100 turns 250 stamina into UserLE 150.
    caller->StartRoutine(server->PostUpgradeGatheringToolRequest(
        2, 3, [&](const std::string& t) { reply = t; }, Fail()));
    // The wait is drawn between 0.5 and 3 seconds. Stopping at 0.45 stays below the shortest, and
    // the total of 3.05 lies past the longest.
    test.Run(0.45);
    EXPECT_FALSE(reply) << "not before half a second";
    test.Run(2.6);
    ASSERT_TRUE(reply) << "within three seconds";
    EXPECT_EQ(
        *reply,
        R"({"status": 0, "user_info": {"UserGold":4,"UserLE":150,"UserWood":6,"ChoppingLevel":1,"MiningLevel":2,"FishingLevel":4,)" +
            std::string(R"("ChoppingExp":)") +
            std::to_string(static_cast<int>(user().ChoppingExp)) + R"(,"FishingExp":)" +
            std::to_string(static_cast<int>(user().FishingExp)) + R"(,"MiningExp":)" +
            std::to_string(static_cast<int>(user().MiningExp)) + "}}");
    // The new level exists only in the reply; whoever receives it has to apply it to the user
    // model.
    EXPECT_EQ(user().FishingLevel(), 3) << "the server changes nothing";

    // One short of the fee of 100. The refusal comes after the same kind of wait and takes no
    // stamina.
    user().UserStaminaMax(99);
    user().UserStamina(99);
    reply.reset();
    caller->StartRoutine(server->PostUpgradeGatheringToolRequest(
        0, 1, [&](const std::string& t) { reply = t; }, Fail()));
    test.Run(3.1);
    EXPECT_EQ(reply, R"({"status": 1, "message": "Not Enough Stamina"})");
    EXPECT_EQ(user().UserStamina(), 99);
}

TEST_F(GatheringServerTest, PendingUpgradesAnswerInTheOrderOfTheirWaits) {
    user().UserStaminaMax(500);
    user().UserStamina(500);
    std::vector<int> order;
    for (int i = 0; i < 6; ++i)
        caller->StartRoutine(server->PostUpgradeGatheringToolRequest(
            i % 3, 1, [&order, i](const std::string&) { order.push_back(i); }, Fail()));
    // The waits drawn with the same seed, in the same order.
    engine::Random::Shared().Seed(5);
    std::vector<std::pair<float, int>> waits;
    for (int i = 0; i < 6; ++i)
        waits.emplace_back(engine::Random::Shared().Range(0.5f, 3.f), i);
    // Sorting by wait gives the order in which the answers are due; the index carried in each pair
    // tells which request that was.
    std::sort(waits.begin(), waits.end());
    test.Run(3.2);
    ASSERT_EQ(order.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], waits[static_cast<std::size_t>(i)].second);
}

TEST_F(GatheringServerTest, TheMarketPagesAndFiltersItsListings) {
    auto page = server->MarketLE(0);
    ASSERT_EQ(page.size(), 50u);
    // The amounts run from 1 across the whole market, so an amount also tells a listing's place in
    // it. The checks on paging and order below rely on that.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(page[static_cast<std::size_t>(i)].amount, i + 1);
        EXPECT_EQ(page[static_cast<std::size_t>(i)].seller, "(0x1d...123)");
        EXPECT_FALSE(page[static_cast<std::size_t>(i)].isLoadingItem);
    }
    // Page 99 starts after 99 * 50 = 4950 listings and ends with the 5000th. The page after it is
    // empty, not an error.
    EXPECT_EQ(server->MarketLE(99).back().amount, 5000);
    EXPECT_TRUE(server->MarketLE(100).empty());
    EXPECT_EQ(server->marketDatas->size(), 5000u);
    std::set<int> kinds;
    for (const auto& item : *server->marketDatas) {
        kinds.insert(static_cast<int>(item.type));
        EXPECT_GE(item.priceUnit, 10);
        EXPECT_LE(item.priceUnit, 99);
    }
    EXPECT_EQ(kinds.size(), 27u);

    engine::LogCapture log;
    const std::set<MaterialType> fish = {MaterialType::Smal_Shrimp, MaterialType::Large_Seaweed};
    const std::set<Rarity> rare = {Rarity::Rare, Rarity::Mythic};
    // Page 1 of the filtered listings: the filter comes before the paging. If 73 listings matched,
    // this page would hold 23; with 50 or fewer it is empty.
    auto both = server->MarketLE(1, fish, rare);
    EXPECT_EQ(log.Count("filter with both"), 1);
    int previous = 0;
    int matching = 0;
    // Counted over the whole market and independently of the server's filter, to give the expected
    // size of the page.
    for (const auto& item : *server->marketDatas)
        matching += fish.contains(item.type) && rare.contains(item.rarity);
    EXPECT_EQ(static_cast<int>(both.size()), std::min(50, std::max(0, matching - 50)));
    for (const auto& item : both) {
        EXPECT_TRUE(fish.contains(item.type) && rare.contains(item.rarity));
        EXPECT_GT(item.amount, previous) << "the listing order is kept";
        previous = item.amount;
    }
    // An absent set means no filter on that side, not an empty one that would match nothing. The
    // count checked after the loop stays at 1, so this call does not take the path for both
    // filters.
    for (const auto& item : server->MarketLE(0, std::nullopt, rare))
        EXPECT_TRUE(rare.contains(item.rarity));
    EXPECT_EQ(log.Count("filter with both"), 1);
}

TEST_F(GatheringServerTest, OneServerSurvivesSceneLoads) {
    EXPECT_EQ(&GatheringServer::Instance(), server);
    EXPECT_EQ(server->gameObject().name(), "GatheringServer");
    // Loading another scene in place of the current one would normally take its objects along. The
    // server has to outlast that, or its counts and listings would be lost between scenes.
    test.engine().scenes().Register("Other", [](engine::Scene&) {});
    test.engine().scenes().LoadSceneNow("Other");
    test.Frame();
    EXPECT_EQ(&GatheringServer::Instance(), server);
    EXPECT_EQ(server->randomReward.size(), 5u);
    // No checkpoint has been served yet. As -1 is no layer's index, the first chop or mined item
    // is taken as a new layer and starts the counts.
    EXPECT_EQ(server->checkPointIndex, -1);
}

}  // namespace
