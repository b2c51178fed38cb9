#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/World.h"

namespace services {

// Reads farms.json into the players already in `world`: an object keyed by player id, each value
// {"totals", "tools", "lands", "plants", "sunflowers", "farms"}, every member optional. A farm's
// dates are given as dates ("startTime", "harvestTime", "pausedTime", "cancelAt") or as seconds
// from `now` ("startInSeconds", "harvestInSeconds", "pausedInSeconds", "cancelInSeconds"). The
// records must fit together: a farm names one of the player's lands, plants or sunflowers, no
// plant grows on two farms, a crow holds its farm "paused". False with `error` naming the member
// at fault (after "farms.json: <player>: ").
bool ReadFarmSeed(const nlohmann::json& object, TimePoint now, World& world, std::string& error);

}  // namespace services
