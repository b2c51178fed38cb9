#pragma once
// The checkpoint row's chest rewards, read from any text: {"data": [{"reward": [entries]}, ...]}.
// Each "data" entry is shown in the reward popup on its own; what an entry grants on the claim
// is its entries' "key" of 1 (the next skip free) and "le" above 0 (added to the LE).
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct TreasureChestReward {
    // One "data" entry's "reward" array, as the popup shows it.
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    // What it grants.
    std::int64_t le = 0;
    bool key = false;

    // The entries of a cell; none (with an error line) for a text that is no JSON object, none
    // for a missing or empty "data"; an entry without a "reward" array is left out.
    static std::vector<TreasureChestReward> Read(std::string_view cell);
    static TreasureChestReward FromRewards(const nlohmann::ordered_json& rewards);

    // What the claim does: the key frees the trip's next skip, the LE goes to the player (capped
    // at the largest balance). Needs no game: a claim may come after its game has gone.
    void Grant() const;
};
