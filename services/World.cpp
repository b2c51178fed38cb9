/*
 * Looks players up by linear search and returns pointers into the vector, valid until it
 * reallocates.
 */
#include "services/World.h"

#include <algorithm>

namespace services {

Player* World::FindPlayer(std::string_view id) {
    for (auto& player : players) {
        if (player.id == id) return &player;
    }
    return nullptr;
}

Player* World::FindPlayerByRefreshToken(std::string_view refreshToken) {
    // An empty token finds nobody, even if a player's list contains one.
    if (refreshToken.empty()) return nullptr;
    for (auto& player : players) {
        const auto& tokens = player.refreshTokens;
        if (std::find(tokens.begin(), tokens.end(), refreshToken) != tokens.end()) return &player;
    }
    return nullptr;
}

}  // namespace services
