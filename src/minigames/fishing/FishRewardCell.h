#pragma once
// The checkpoint row's fish chests, read from any text: {"data": [{"fish_index": n, "reward":
// [entries]}, ...]}. Every entry for the landed fish's number is one chest; an entry without
// "reward" takes one of the scene's random reward lists. A caught fish never depends on this
// cell: whatever does not parse gives no chest, with an error line.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"

struct FishRewardCell {
    // The reward arrays of the chests for fish number `fishIndex`; `randomRewards` are JSON
    // arrays of reward entries, one drawn for each entry without a "reward" of its own.
    static std::vector<nlohmann::ordered_json> ChestsFor(
        std::string_view cell, int fishIndex, const std::vector<std::string>& randomRewards,
        engine::Random& random);
};
