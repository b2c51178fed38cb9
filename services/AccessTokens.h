#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

#include "services/RandomSource.h"
#include "services/TimeText.h"

namespace services {

// Access tokens handed out by "get-token-from-rt", each for one player until an expiry on the
// services' clock. Not locked by itself: the backend holds its lock around every use.
class AccessTokens {
public:
    AccessTokens(RandomSource& random, std::chrono::seconds lifetime);

    // A new token for `playerId`, valid from `now` for the lifetime.
    std::string Issue(const std::string& playerId, TimePoint now);
    // The player of a token that is known and not yet expired at `now`.
    std::optional<std::string> PlayerOf(const std::string& token, TimePoint now) const;
    // Every token given out so far reads as expired from now on.
    void ExpireAll();

    std::chrono::seconds lifetime() const { return lifetime_; }

private:
    struct Grant {
        std::string playerId;
        TimePoint expiresAt;
    };

    RandomSource& random_;
    std::chrono::seconds lifetime_;
    std::unordered_map<std::string, Grant> grants_;
};

}  // namespace services
