#pragma once

#include <nlohmann/json.hpp>

#include "services/Records.h"

namespace services {

// What a sun box holds, gift by gift. The keys are the names of the game's gift slots: "le",
// "sapling", "water", "smallPot", "pot" and "crow".
struct SunBoxGifts {
    int le = 0;
    int sapling = 0;
    int water = 0;
    int smallPot = 0;
    int pot = 0;
    int crow = 0;

    // Every gift times `count` (ten boxes bought at once).
    SunBoxGifts Times(int count) const;
};

// The box the shop sells.
SunBoxGifts ShopSunBox();

// The gifts into the player's hands: LE into the wallet, tools into "my-tools", saplings into
// "my-sunflowers".
void GiveGifts(Player& player, const SunBoxGifts& gifts);
// Adds uses of a tool, making the tool when the player had none.
void AddToolUses(Player& player, int toolId, int uses);
// Adds sunflowers of a kind (1 sapling, 2 mama), making the kind when the player had none.
void AddSunflowers(Player& player, int sunflowerId, int count);

// {"le": ..., ...} with the gifts above 0 only, plus the members of `extra`.
nlohmann::json GiftsJson(const SunBoxGifts& gifts, nlohmann::json extra = nlohmann::json::object());

}  // namespace services
