#include "services/SeedData.h"

#include <fstream>
#include <set>
#include <sstream>

#include "services/AccessGateJson.h"
#include "services/FarmDaySeed.h"
#include "services/FarmSeed.h"
#include "services/FieldReader.h"

namespace services {

namespace {

constexpr std::uintmax_t kMaxSeedFileBytes = 4 * 1024 * 1024;

// Reads and parses one file; false with a message when it is unreadable or not JSON.
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    const std::string name = path.filename().string();
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = name + ": cannot read it (" + code.message() + ")";
        return false;
    }
    if (size > kMaxSeedFileBytes) {
        error = name + ": too large for a seed file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        error = name + ": cannot read it";
        return false;
    }
    out = nlohmann::json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        error = name + ": not valid JSON";
        return false;
    }
    return true;
}

bool ReadPlayers(const nlohmann::json& list, World& world, std::string& error) {
    if (!list.is_array()) {
        error = "players.json: must be a list of players";
        return false;
    }
    std::set<std::string> ids;
    std::set<std::string> refreshTokens;
    int index = 0;
    for (const auto& item : list) {
        ++index;
        FieldReader reader(item, "players.json: player " + std::to_string(index));
        Player player;
        reader.Text("id", player.id);
        reader.Text("publicAddress", player.publicAddress);
        reader.TextList("refreshTokens", player.refreshTokens);
        reader.OptionalInt("leWallet", player.leWallet);
        if (reader.ok() && player.id.empty()) reader.Fail("\"id\" is empty");
        if (reader.ok() && !ids.insert(player.id).second) reader.Fail("\"id\" is used twice");
        for (const auto& token : player.refreshTokens) {
            if (!reader.ok()) break;
            if (token.empty()) reader.Fail("a refresh token is empty");
            // Never echo a token: the message only says which player holds the duplicate.
            else if (!refreshTokens.insert(token).second)
                reader.Fail("a refresh token is shared with another player");
        }
        if (!reader.ok()) {
            error = reader.error();
            return false;
        }
        world.players.push_back(std::move(player));
    }
    return true;
}

bool ReadWeather(const nlohmann::json& object, World& world, std::string& error) {
    FieldReader reader(object, "weather.json");
    reader.Text("name", world.weather.name);
    reader.Text("season", world.weather.season);
    reader.Text("description", world.weather.description);
    error = reader.error();
    return reader.ok();
}

}  // namespace

SeedResult LoadSeedWorld(const std::filesystem::path& folder, TimePoint now) {
    SeedResult result;
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        result.error = "data folder not found: " + folder.string();
        return result;
    }

    nlohmann::json json;
    if (!ReadJsonFile(folder / "players.json", json, result.error) ||
        !ReadPlayers(json, result.world, result.error)) {
        return result;
    }
    if (std::filesystem::exists(folder / "weather.json", code) &&
        (!ReadJsonFile(folder / "weather.json", json, result.error) ||
         !ReadWeather(json, result.world, result.error))) {
        return result;
    }
    if (std::filesystem::exists(folder / "access-gate.json", code) &&
        (!ReadJsonFile(folder / "access-gate.json", json, result.error) ||
         !ReadAccessGate(json, now, "access-gate.json", result.world.gate, result.error))) {
        return result;
    }
    if (std::filesystem::exists(folder / "farms.json", code) &&
        (!ReadJsonFile(folder / "farms.json", json, result.error) ||
         !ReadFarmSeed(json, now, result.world, result.error))) {
        return result;
    }
    SeedFarmDay(result.world);
    result.ok = true;
    return result;
}

}  // namespace services
