/*
 * Defines the shop's sun box and puts gifts and purchases into a player's holdings. Tools and
 * sunflowers are kept as one entry per id: the add functions raise a matching entry or append a
 * new one. GiveGifts passes every gift through them, even those that are zero.
 */
#include "services/SunBoxGifts.h"

namespace services {

namespace {

// Equal to the sapling's id in the default sunflower list, so gifted and bought saplings share one
// entry.
constexpr int kSapling = 1;

FarmRate RateOfKind(int sunflowerId) {
    return sunflowerId == kSapling ? FarmRate{2, 6} : FarmRate{8, 12};
}

}  // namespace

SunBoxGifts SunBoxGifts::Times(int count) const {
    // The values are positional and must follow the order of the struct's fields.
    return {le * count,       sapling * count, water * count,
            smallPot * count, pot * count,     crow * count};
}

SunBoxGifts ShopSunBox() {
    SunBoxGifts box;
    box.le = 50;
    box.water = 5;
    box.smallPot = 1;
    return box;
}

void AddToolUses(Player& player, int toolId, int uses) {
    // Zero counts stop here, so a gift the box lacks does not leave an empty entry.
    if (uses <= 0) return;
    for (auto& tool : player.tools) {
        if (tool.toolId == toolId) {
            tool.usages += uses;
            return;
        }
    }
    player.tools.push_back({toolId, uses});
}

void AddSunflowers(Player& player, int sunflowerId, int count) {
    if (count <= 0) return;
    for (auto& sunflower : player.sunflowers) {
        if (sunflower.sunflowerId == sunflowerId) {
            sunflower.usages += count;
            sunflower.total += count;
            return;
        }
    }
    Sunflower made;
    made.sunflowerId = sunflowerId;
    made.plantType = sunflowerId == kSapling ? 1 : 2;
    made.usages = count;
    made.total = count;
    made.rate = RateOfKind(sunflowerId);
    player.sunflowers.push_back(made);
}

void GiveGifts(Player& player, const SunBoxGifts& gifts) {
    player.leWallet += gifts.le;
    AddSunflowers(player, kSapling, gifts.sapling);
    AddToolUses(player, static_cast<int>(ToolKind::Water), gifts.water);
    AddToolUses(player, static_cast<int>(ToolKind::SmallPot), gifts.smallPot);
    AddToolUses(player, static_cast<int>(ToolKind::Pot), gifts.pot);
    AddToolUses(player, static_cast<int>(ToolKind::Crow), gifts.crow);
}

nlohmann::json GiftsJson(const SunBoxGifts& gifts, nlohmann::json extra) {
    const std::pair<const char*, int> members[] = {
        {"le", gifts.le},       {"sapling", gifts.sapling},
        {"water", gifts.water}, {"smallPot", gifts.smallPot},
        {"pot", gifts.pot},     {"crow", gifts.crow},
    };
    // Zero gifts are left out: one shop box yields "le" 50, "water" 5 and "smallPot" 1 beside the
    // caller's members. A gift replaces an extra member of the same name.
    for (const auto& [key, amount] : members)
        if (amount > 0) extra[key] = amount;
    return extra;
}

}  // namespace services
