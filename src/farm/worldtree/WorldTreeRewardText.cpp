/*
 * Builds the display text of a reward and reads its level from its name, leaving out counts of 0
 * or less.
 */
#include "farm/worldtree/WorldTreeRewardText.h"

namespace {

constexpr const char* kJoin = " + ";

}  // namespace

std::string WorldTreeRewardText(const WorldTreeReward& reward, std::int64_t boxes) {
    std::string text;
    // Every part brings its own trailing joiner, so no part needs to know whether another follows.
    // 2 saplings and 50 LE first give "2 Sunflower Saplings + 50 LE + ", and the last 3 characters
    // are then cut.
    if (reward.name == "reward5")
        text += std::string("Every plant is automatically fully watered for the next day") + kJoin;
    if (reward.sapling > 0) text += std::to_string(reward.sapling) + " Sunflower Saplings" + kJoin;
    if (reward.le > 0) text += std::to_string(reward.le) + " LE" + kJoin;
    if (boxes > 0) text += std::to_string(boxes) + " Sunbox" + kJoin;
    // The last " + " goes; an empty text stays empty.
    if (text.size() >= 3) text.resize(text.size() - 3);
    return text;
}

int WorldTreeRewardLevel(const WorldTreeReward& reward) {
    static constexpr const char* kPrefix = "reward";
    // The length of 7 leaves exactly one character after the prefix, so "reward10" is not read as
    // level 1 or 0 but falls through to the default.
    if (reward.name.size() == 7 && reward.name.rfind(kPrefix, 0) == 0) {
        const char digit = reward.name.back();
        if (digit >= '1' && digit <= '6') return digit - '0';
    }
    return 1;
}
