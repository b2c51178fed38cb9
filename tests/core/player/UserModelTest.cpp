/*
 * Exercises the player model: what a fresh one holds, which event each write posts, how materials
 * are counted, what a reset restores and that numbers are kept encrypted. The fixture listens for
 * two events and gathers them in posts, which tests compare and clear between steps. The kNumbers
 * table drives the write test as well as Fields and Dirty, so a row added there reaches the reset
 * and cipher tests too. Most checks use the fixture's own model; the last pair on resetting uses
 * the process-wide one and leaves it changed.
 */
#include <any>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/foundation/EventDispatcher.h"
#include "core/player/PlayerTesting.h"
#include "core/player/UserModel.h"

#include <nlohmann/json.hpp>

namespace {

using Dravik::Tessel::InventoryItem;
using Dravik::Tessel::UserModel;
using G = GatheringItemInventory;

// gtest builds a new fixture for each test, so model starts fresh and posts starts empty every
// time.
class UserModelTest : public PlayerTest {
protected:
    UserModelTest() {
        // Each listener keeps its own copy of id, so an entry in posts tells which event brought
        // the value. The any_cast throws if the payload is not exactly an int, so a changed
        // payload type cannot pass unnoticed.
        for (EventID id : {EventID::UserInfoChanged, EventID::UserGatheringLevelChanged}) {
            EventDispatcher::Instance().RegisterListener(id, [this, id](const std::any& v) {
                posts.emplace_back(id, std::any_cast<int>(v));
            });
        }
    }

    UserModel model;
    std::vector<std::pair<EventID, int>> posts;
};

TEST_F(UserModelTest, FreshModel) {
    EXPECT_EQ(model.UserLE(), 500);
    EXPECT_EQ(model.ChoppingLevel(), 1);
    EXPECT_EQ(model.MiningLevel(), 1);
    EXPECT_EQ(model.FishingLevel(), 1);
    EXPECT_EQ(static_cast<int>(model.ChoppingExp), 100);
    EXPECT_EQ(static_cast<int>(model.FishingExp), 200);
    EXPECT_EQ(static_cast<int>(model.MiningExp), 200);
    for (int value : {model.UserFish(), model.UserTokenQBX(), model.UserWood(), model.UserGold(),
                      model.UserFishingCount(), model.UserStaminaMax(), model.UserStamina()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(model.Stamina.regenPerH, 100);
    EXPECT_FALSE(model.Stamina.gathering);
    // An exact comparison: it holds because the server clock does not move between the building of
    // the model and this line.
    EXPECT_EQ(model.Stamina.updateTime, ServerTime::GetTimeNow());
    EXPECT_FALSE(model.FarmingStats);
    EXPECT_TRUE(model.Captcha.is_null());
    EXPECT_FALSE(model.userInventory);
    EXPECT_TRUE(model.Token.empty());
    // The model member is built before the constructor body registers the listeners, so this
    // covers the reads above and not the construction.
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(&UserModel::Instance(), &UserModel::Instance());
}

// One numeric property of the model. The name serves both failure messages and the JSON key in
// Fields, write goes through the posting setter, and event is the one that setter must post.
struct Number {
    const char* name;
    std::function<void(UserModel&, int)> write;
    std::function<int(UserModel&)> read;
    EventID event;
};

// UserStamina is read from the stored field and not through its getter, which regenerates and caps
// at the maximum: on a fresh model, with maximum 0, the getter would give 0 after a write of 4321.
// Row order matters to the values Dirty hands out.
const Number kNumbers[] = {
    {"UserLE", [](UserModel& m, int v) { m.UserLE(v); }, [](UserModel& m) { return m.UserLE(); },
     EventID::UserInfoChanged},
    {"UserFish", [](UserModel& m, int v) { m.UserFish(v); },
     [](UserModel& m) { return m.UserFish(); }, EventID::UserInfoChanged},
    {"UserTokenQBX", [](UserModel& m, int v) { m.UserTokenQBX(v); },
     [](UserModel& m) { return m.UserTokenQBX(); }, EventID::UserInfoChanged},
    {"UserStamina", [](UserModel& m, int v) { m.UserStamina(v); },
     [](UserModel& m) { return static_cast<int>(m.Stamina.stamina); }, EventID::UserInfoChanged},
    {"UserStaminaMax", [](UserModel& m, int v) { m.UserStaminaMax(v); },
     [](UserModel& m) { return m.UserStaminaMax(); }, EventID::UserInfoChanged},
    {"UserWood", [](UserModel& m, int v) { m.UserWood(v); },
     [](UserModel& m) { return m.UserWood(); }, EventID::UserInfoChanged},
    {"UserGold", [](UserModel& m, int v) { m.UserGold(v); },
     [](UserModel& m) { return m.UserGold(); }, EventID::UserInfoChanged},
    {"UserFishingCount", [](UserModel& m, int v) { m.UserFishingCount(v); },
     [](UserModel& m) { return m.UserFishingCount(); }, EventID::UserInfoChanged},
    {"ChoppingLevel", [](UserModel& m, int v) { m.ChoppingLevel(v); },
     [](UserModel& m) { return m.ChoppingLevel(); }, EventID::UserGatheringLevelChanged},
    {"MiningLevel", [](UserModel& m, int v) { m.MiningLevel(v); },
     [](UserModel& m) { return m.MiningLevel(); }, EventID::UserGatheringLevelChanged},
    {"FishingLevel", [](UserModel& m, int v) { m.FishingLevel(v); },
     [](UserModel& m) { return m.FishingLevel(); }, EventID::UserGatheringLevelChanged},
};

TEST_F(UserModelTest, EveryWritePostsOnceWithTheNewValue) {
    for (const auto& number : kNumbers) {
        for (int value : {4321, 0, 4321}) {  // an unchanged value posts too
            // Without this the size check below would count the posts of earlier writes as well.
            posts.clear();
            number.write(model, value);
            EXPECT_EQ(number.read(model), value) << number.name;
            // ASSERT and not EXPECT, because posts[0] below must not be read from an empty vector.
            ASSERT_EQ(posts.size(), 1u) << number.name;
            EXPECT_EQ(posts[0], std::make_pair(number.event, value)) << number.name;
        }
    }
}

// The balance has two setters. UserLE(-5) stores 0 and posts that 0, the corrected value and not
// the one passed in; SetUserLE(-5) stores -5 as it is and posts nothing.
TEST_F(UserModelTest, BalanceIsNeverNegativeUnlessSetQuietly) {
    model.UserLE(-5);
    EXPECT_EQ(model.UserLE(), 0);
    EXPECT_EQ(posts, (std::vector<std::pair<EventID, int>>{{EventID::UserInfoChanged, 0}}));
    posts.clear();
    model.SetUserLE(-5);
    EXPECT_EQ(model.UserLE(), -5);
    EXPECT_TRUE(posts.empty());
}

TEST_F(UserModelTest, StaminaWriteLeavesTheRegenerationAlone) {
    ServerTime::InitTimeServer(Utc(2026, 1, 1));
    model.UserStaminaMax(100);
    model.Stamina.floatStaminaRedundancy = 0.5f;
    const DateTime clock = model.Stamina.updateTime;
    Pass(60);
    // If the write regenerated first, the minute at 100 per hour would add 1.67 points to the
    // remainder of 0.5, leaving about 0.17, and would move updateTime. Both must stay as they
    // were.
    model.UserStamina(30);
    EXPECT_EQ(model.Stamina.floatStaminaRedundancy, 0.5f);
    EXPECT_EQ(model.Stamina.updateTime, clock);
    model.UserStamina(150);  // not clamped when stored
    EXPECT_EQ(static_cast<int>(model.Stamina.stamina), 150);
    // The cap of 100 is applied by the read, so 150 is stored and 100 is reported.
    EXPECT_EQ(model.UserStamina(), 100);
}

TEST_F(UserModelTest, FishingCountIsLogged) {
    model.UserFishingCount(7);
    // The count is exact, so logging the same write twice fails too.
    EXPECT_EQ(log.Count("vUserFishingCount:7"), 1);
}

TEST_F(UserModelTest, MaterialAmounts) {
    model.UserLE(250);
    // LE is answered from the balance and needs no inventory; other materials count as 0 until
    // there is one.
    EXPECT_EQ(model.MaterialAmount(G::LE), 250);
    EXPECT_EQ(model.MaterialAmount(G::CommonLog), 0);  // no inventory yet
    // Needing 0 is met by an amount of 0, even with no inventory.
    EXPECT_TRUE(model.EnoughMaterial(G::RareGem, 0));
    EXPECT_FALSE(model.EnoughMaterial(G::RareGem, 1));

    model.userInventory = UserInventory{UserInventory::kInventorySlots, {}};
    EXPECT_EQ(model.MaterialAmount(G::CommonLog), 0);
    model.userInventory->items = {InventoryItem{1, 3, G::CommonLog},
                                  InventoryItem{2, 9, G::SmallCarp},
                                  InventoryItem{3, 5, G::CommonLog}};
    // CommonLog lies in two stacks of 3 and 5. The amount is 3 and not 8, which is why a need of 4
    // is refused below.
    EXPECT_EQ(model.MaterialAmount(G::CommonLog), 3);  // the first stack only
    EXPECT_EQ(model.MaterialAmount(G::SmallCarp), 9);
    EXPECT_TRUE(model.EnoughMaterial(G::CommonLog, 3));
    EXPECT_FALSE(model.EnoughMaterial(G::CommonLog, 4));
    EXPECT_TRUE(model.EnoughMaterial(G::LE, 250));
}

// Every field of a model, the hidden numbers read out (the stamina as stored: a read would
// regenerate it).
nlohmann::json Fields(UserModel& m) {
    // An unset optional becomes JSON null, so set and unset compare as different.
    auto optional = [](const auto& value) { return value ? nlohmann::json(*value) : nullptr; };
    nlohmann::json numbers;
    for (const auto& number : kNumbers)
        numbers[number.name] = number.read(m);
    // A list of pairs that each start with a string becomes a JSON object. A new field of the
    // model has to be added here and in Dirty, or the reset test does not see it.
    return {{"AddressWallet", m.AddressWallet},
            {"Token", m.Token},
            {"Refresh_Token", m.Refresh_Token},
            {"FarmingStats", optional(m.FarmingStats)},
            {"Captcha", m.Captcha},
            {"TypePlantFilter", m.TypePlantFilter},
            {"RarityPlantFilter", m.RarityPlantFilter},
            {"IdPlantFilter", m.IdPlantFilter},
            {"maxStamina", static_cast<int>(m.Stamina.maxStamina)},
            {"regenPerH", m.Stamina.regenPerH},
            {"gathering", m.Stamina.gathering},
            {"updateTime", m.Stamina.updateTime.ToIsoString()},
            {"floatStaminaRedundancy", m.Stamina.floatStaminaRedundancy},
            {"ChoppingExp", static_cast<int>(m.ChoppingExp)},
            {"FishingExp", static_cast<int>(m.FishingExp)},
            {"MiningExp", static_cast<int>(m.MiningExp)},
            {"userInventory", optional(m.userInventory)},
            {"userTravelBag", optional(m.userTravelBag)},
            {"numbers", numbers}};
}

// Sets every field away from a fresh model's value.
void Dirty(UserModel& m) {
    m.AddressWallet = "0xabc";
    m.Token = "access";
    m.Refresh_Token = "refresh";
    m.FarmingStats = UserFarmingStats{1, 2, 3, 4, 5, 6};
    m.Captcha = {{"id", 7}};
    m.TypePlantFilter = "fire";
    m.RarityPlantFilter = "rare";
    m.IdPlantFilter = "20001234";
    m.Stamina.regenPerH = 7;
    m.Stamina.gathering = true;
    m.Stamina.updateTime = Utc(2030, 1, 1);
    m.Stamina.floatStaminaRedundancy = 0.25f;
    // The rows get 901, 902 and so on up to 911, all away from the starting values 0, 1 and 500.
    // The UserStaminaMax row also changes maxStamina, which is why the lines above do not set it.
    int value = 900;
    for (const auto& number : kNumbers)
        number.write(m, ++value);
    m.ChoppingExp = 1;
    m.FishingExp = 2;
    m.MiningExp = 3;
    m.userInventory =
        UserInventory{UserInventory::kInventorySlots, {InventoryItem{1, 3, G::CommonLog}}};
    m.userTravelBag =
        UserInventory{UserInventory::kTravelBagSlots, {InventoryItem{2, 1, G::RareGem}}};
}

TEST_F(UserModelTest, ResetGivesBackAFreshModelInEveryField) {
    const nlohmann::json before = Fields(model);
    Dirty(model);
    const nlohmann::json dirty = Fields(model);
    // Guards the test itself: a field that Dirty leaves alone would pass the reset check without
    // being reset. The comparison goes by top-level key, so the whole numbers object counts as
    // one. Both objects come from Fields, so each key exists in dirty, as the const operator[]
    // requires.
    for (const auto& [key, value] : before.items())
        EXPECT_NE(dirty[key], value) << key << " is not changed by the test";

    // Moves the clock away from where the model was built, so a reset that kept the old updateTime
    // would show.
    ServerTime::InitTimeServer(Utc(2026, 1, 1));
    Pass(30);
    // Dirty wrote through the posting setters; only posts made by Reset may count below.
    posts.clear();
    model.Reset();
    UserModel fresh;  // its stamina clock starts now, on the captured server clock
    EXPECT_EQ(Fields(model), Fields(fresh));
    // Names the moment outright: thirty seconds after the captured midnight.
    EXPECT_EQ(model.Stamina.updateTime, Utc(2026, 1, 1, 0, 0, 30));
    EXPECT_TRUE(posts.empty());
}

// The process-wide model against a fresh one, but for the stamina clock: it was made before this
// test's engine ran its first frame.
void ExpectFreshInstance(UserModel& fresh) {
    auto instance = Fields(UserModel::Instance());
    auto expected = Fields(fresh);
    instance.erase("updateTime");
    expected.erase("updateTime");
    EXPECT_EQ(instance, expected);
}

// Whichever runs second fails unless the test main resets the process-wide model before each test.
TEST_F(UserModelTest, EachTestStartsOnAFreshModelA) {
    // Both tests check first and change afterwards, so the pair works in either order of running.
    ExpectFreshInstance(model);
    Dirty(UserModel::Instance());
}
TEST_F(UserModelTest, EachTestStartsOnAFreshModelB) {
    ExpectFreshInstance(model);
    Dirty(UserModel::Instance());
}

// Whether the bytes hold the value as a 32-bit integer or as its decimal text.
bool HoldsPlain(const void* data, std::size_t size, int value) {
    std::string bytes(static_cast<const char*>(data), size);
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    return bytes.find(std::string(raw, sizeof raw)) != std::string::npos ||
           bytes.find(std::to_string(value)) != std::string::npos;
}

// Looks into the holder's two buffers directly, since a scan over the model's own bytes does not
// follow pointers.
bool HoldsPlain(const Dravikon::IntMemory& holder, int value) {
    const auto& stored = holder.Value();
    return HoldsPlain(stored.IV.data(), stored.IV.size(), value) ||
           HoldsPlain(stored.EncryptedText.data(), stored.EncryptedText.size(), value);
}

TEST_F(UserModelTest, NumbersSitOnlyAsCipherText) {
    // The searched number is the second member, so the scan has to find it past offset 0. Without
    // this control a scan that never matches would let the test pass.
    struct Plain {
        int a = 0, b = 0;
    } control{11, 735928461};
    ASSERT_TRUE(HoldsPlain(&control, sizeof control, 735928461));  // the scan finds a plain copy

    std::vector<int> values;
    // Large, widely spaced values make a chance match in random bytes unlikely, where a small one
    // such as 5 would turn up often. The last, for ChoppingExp, is 735928461 + 11 * 1000003 =
    // 746928494, still inside an int.
    int next = 735928461;
    for (const auto& number : kNumbers) {
        number.write(model, next);
        values.push_back(next);
        next += 1000003;
    }
    model.ChoppingExp = next;
    values.push_back(next);

    // The scan starts after all the writes, so each value is looked for in every holder listed and
    // not just in its own.
    for (int value : values) {
        EXPECT_FALSE(HoldsPlain(&model, sizeof model, value)) << value;
        for (const auto* holder : {&model.Stamina.stamina, &model.Stamina.maxStamina,
                                   &model.ChoppingExp, &model.FishingExp, &model.MiningExp})
            EXPECT_FALSE(HoldsPlain(*holder, value)) << value;
    }
    // An empty cipher text would also hold no plain value, so the misses above need this to mean
    // anything.
    EXPECT_FALSE(model.Stamina.stamina.Value().IsEmpty());
    // The numbers must still decrypt to what was written. values follows the table's order and has
    // ChoppingExp as an extra last entry, so index i fits both.
    for (std::size_t i = 0; i < std::size(kNumbers); ++i)
        EXPECT_EQ(kNumbers[i].read(model), values[i]) << kNumbers[i].name;
}

}  // namespace
