/*
 * Keeps a table from random tokens to a player and an expiry. Issue sweeps and adds, while
 * PlayerOf judges expiry itself and removes nothing.
 */
#include "services/AccessTokens.h"

#include <iterator>

namespace services {

AccessTokens::AccessTokens(RandomSource& random, std::chrono::seconds lifetime)
    : random_(random), lifetime_(lifetime) {}

std::string AccessTokens::Issue(const std::string& playerId, TimePoint now) {
    // Drop what has expired, so a long session does not grow the table without bound.
    for (auto it = grants_.begin(); it != grants_.end();) {
        // erase returns the next iterator, so the loop header has no increment.
        it = it->second.expiresAt <= now ? grants_.erase(it) : std::next(it);
    }
    std::string token = random_.Hex(24);
    grants_[token] = Grant{playerId, now + lifetime_};
    return token;
}

std::optional<std::string> AccessTokens::PlayerOf(const std::string& token, TimePoint now) const {
    const auto it = grants_.find(token);
    // Issued at second 100 with a lifetime of 60, a token is refused from 160 on.
    if (it == grants_.end() || it->second.expiresAt <= now) return std::nullopt;
    return it->second.playerId;
}

void AccessTokens::ExpireAll() {
    grants_.clear();
}

}  // namespace services
