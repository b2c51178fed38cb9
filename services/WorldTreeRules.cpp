/*
 * Holds the rules of the shared tree: one total that all gifts raise, and for each player a
 * contribution, a list of claimed milestones and a flag for yesterday's reward. The claim
 * functions check everything first and change the player afterwards, so a refused call leaves the
 * state as it was. They credit the player and also fill the JSON that reports it, so the two must
 * be kept in step.
 */
#include "services/WorldTreeRules.h"

#include <algorithm>

#include "services/StatusCodes.h"

namespace services {

namespace {

constexpr const char* kNotFinish = "notfinish";
constexpr const char* kFinish = "finish";
constexpr const char* kClaimed = "claimed";

// A mark counts when both its type and its status text match.
bool Claimed(const Player& player, int type) {
    const auto& marks = player.worldTree.reward;
    return std::any_of(marks.begin(), marks.end(), [type](const Milestone& mark) {
        return mark.type == type && mark.status == kClaimed;
    });
}

// Describes a reward for the reply; crediting the player is done separately.
nlohmann::json RewardJson(const std::string& name, int le, int sapling, int sunBox) {
    return {{"name", name}, {"le", le}, {"sapling", sapling}, {"sunBox", sunBox}};
}

// Every plant of the player waters itself for a day: no land of theirs stays thirsty.
void WaterEveryPlant(Player& player) {
    for (auto& farm : player.farms)
        farm.needWater = false;
}

}  // namespace

const std::vector<MilestoneRule>& Milestones() {
    // Built on the first call and shared from then on; C++ makes that first call safe between
    // threads.
    static const std::vector<MilestoneRule> rules = [] {
        std::vector<MilestoneRule> list = {
            {1, 1000, "reward1", 100, 0, 0, {}},
            {2, 2500, "reward2", 100, 2, 0, {}},
            {3, 5000, "reward3", 0, 0, 2, ShopSunBox().Times(2)},
            {4, 10000, "reward4", 500, 0, 0, {}},
            {5, 20000, "reward5", 0, 0, 0, {}},
            {6, 40000, "reward6", 1000, 0, 1, ShopSunBox()},
        };
        return list;
    }();
    return rules;
}

int TreeLevel(int totalWater) {
    const auto& rules = Milestones();
    // Targets passed are simply counted: a total of 6000 passes 1000, 2500 and 5000, which is
    // level 3.
    return static_cast<int>(
        std::count_if(rules.begin(), rules.end(),
                      [totalWater](const auto& rule) { return totalWater >= rule.target; }));
}

nlohmann::json WorldTreeJson(const Player& player, int totalWater) {
    nlohmann::json milestones = nlohmann::json::array();
    for (const auto& rule : Milestones()) {
        // The total is tested first, so a milestone out of reach reads "notfinish" whatever the
        // player's marks say. "finish" means reached and not yet claimed, even if the player has
        // given too little to claim it.
        const char* status = totalWater < rule.target     ? kNotFinish
                             : Claimed(player, rule.type) ? kClaimed
                                                          : kFinish;
        milestones.push_back({{"status", status}, {"target", rule.target}, {"type", rule.type}});
    }
    return {{"totalWater", totalWater},
            {"myWater", player.worldTree.myWater},
            {"yesterdayReward", player.worldTree.yesterdayReward},
            {"reward", milestones},
            {"rewardAvailable", player.worldTree.myWater >= kContributionForRewards},
            {"level", TreeLevel(totalWater)}};
}

int GiveWater(Player& player, int& totalWater, int amount) {
    // Zero and negative amounts stop here; a negative one would otherwise add usages and lower the
    // total.
    if (amount < 1) return status::kBadRequest;
    auto water = std::find_if(player.tools.begin(), player.tools.end(), [](const Tool& tool) {
        return tool.toolId == static_cast<int>(ToolKind::Water);
    });
    // All or nothing: with 5 usages left, an amount of 6 is refused and nothing is taken.
    if (water == player.tools.end() || water->usages < amount) return status::kNoWaterToGive;
    water->usages -= amount;
    player.worldTree.myWater += amount;
    totalWater += amount;
    return status::kOk;
}

int ClaimMilestone(Player& player, int totalWater, int type, nlohmann::json& reward) {
    const auto& rules = Milestones();
    auto rule = std::find_if(rules.begin(), rules.end(),
                             [type](const MilestoneRule& r) { return r.type == type; });
    // An unknown type and an unreached target give the same status.
    if (rule == rules.end() || totalWater < rule->target) return status::kNoTreeReward;
    if (Claimed(player, type)) return status::kTreeRewardClaimed;
    // The total alone is not enough: a player who gave 19 is refused and one who gave 20 may
    // claim.
    if (player.worldTree.myWater < kContributionForRewards) return status::kNoTreeReward;
    // This mark is what Claimed finds on the next call, so a second claim of the same type is
    // refused.
    player.worldTree.reward.push_back({kClaimed, rule->target, type});
    player.leWallet += rule->le;
    AddSunflowers(player, 1, rule->sapling);
    GiveGifts(player, rule->boxGifts);
    // Chosen by name, and its row has no LE, saplings or boxes, so renaming the rule would leave
    // this reward with nothing to give.
    if (rule->name == "reward5") WaterEveryPlant(player);
    reward = RewardJson(rule->name, rule->le, rule->sapling, rule->sunBox);
    if (rule->sunBox > 0)
        reward["sunBoxReward"] = GiftsJson(rule->boxGifts, {{"quantity", rule->sunBox}});
    return status::kOk;
}

int ClaimYesterday(Player& player, nlohmann::json& data) {
    if (!player.worldTree.yesterdayReward) return status::kNoTreeReward;
    // Cleared before anything is granted; a second call then ends at the check above.
    player.worldTree.yesterdayReward = false;
    // Yesterday's three milestones: LE, saplings and two sun boxes opened one after another.
    const SunBoxGifts first = ShopSunBox();
    // This box's gifts are set by hand, so the two boxes in the reply differ.
    SunBoxGifts second;
    second.le = 20;
    second.pot = 1;
    player.leWallet += 50;
    AddSunflowers(player, 1, 1);
    GiveGifts(player, first);
    GiveGifts(player, second);
    data = {{"rewards",
             {RewardJson("reward1", 50, 0, 0), RewardJson("reward2", 0, 1, 0),
              RewardJson("reward3", 0, 0, 2)}},
            {"sunBoxRewards",
             {GiftsJson(first, {{"quantity", 1}}), GiftsJson(second, {{"quantity", 1}})}}};
    return status::kOk;
}

}  // namespace services
