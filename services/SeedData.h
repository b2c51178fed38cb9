#pragma once

#include <filesystem>
#include <string>

#include "services/World.h"

namespace services {

struct SeedResult {
    bool ok = false;
    World world;
    std::string error;  // names the file and the member at fault
};

// Builds the world from a data folder: players.json (required: a list of players, each with "id",
// "publicAddress", "refreshTokens" and an optional "leWallet"), weather.json, access-gate.json and
// farms.json (optional; see FarmSeed.h). Dates are read against `now`.
SeedResult LoadSeedWorld(const std::filesystem::path& folder, TimePoint now);

}  // namespace services
