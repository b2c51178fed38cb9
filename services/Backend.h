#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "services/AccessTokens.h"
#include "services/ApiRequest.h"
#include "services/RandomSource.h"
#include "services/Reply.h"
#include "services/Router.h"
#include "services/ServerClock.h"
#include "services/World.h"

namespace services {

// The client identifier the game sends as "User-Agent" when it trades a refresh token.
inline constexpr const char* kDefaultClientAgent = "TesselClient/2.6.3";

struct BackendOptions {
    std::string clientAgent = kDefaultClientAgent;
    std::chrono::seconds accessTokenLifetime{3600};
    std::optional<std::uint64_t> seed;  // repeatable tokens and ids (tests only)
    // Where relative picture addresses of the data ("pictures/plants/x.png") are served: the
    // server's own root, "https://127.0.0.1:<port>/". Empty leaves them relative.
    std::string pictureRoot;
};

// What an endpoint works with. The backend's lock is held for the whole call.
struct EndpointContext {
    World& world;
    const ServerClock& clock;
    AccessTokens& tokens;
    RandomSource& random;
    const BackendOptions& options;
};

// The farming backend behind the base path: its routes, its world and its tokens. Requests are
// answered one at a time under one lock, so every endpoint sees and leaves a consistent world.
class Backend {
public:
    Backend(World seed, const ServerClock& clock, BackendOptions options);

    // Routes the request, checks its bearer token where the route needs one and runs the endpoint.
    Reply Handle(ApiRequest request);
    // The pattern of the route the request would take, "" when none does.
    std::string PatternFor(std::string_view method, std::string_view path) const;

    // A valid access token for a player, as "get-token-from-rt" would give; "" for no such player.
    std::string IssueAccessToken(const std::string& playerId);
    // Every access token given out so far is refused from now on (status 3 until refreshed).
    void ExpireAccessTokens();

    AccessGate accessGate() const;
    void SetAccessGate(AccessGate gate);

    // Puts the world back as it was seeded; access tokens stay valid.
    void RestoreSeed();

    // Runs `change` on the world under the backend's lock.
    template <class Change>
    decltype(auto) WithWorld(Change&& change) {
        std::lock_guard lock(mutex_);
        return change(world_);
    }

    const BackendOptions& options() const { return options_; }

private:
    mutable std::mutex mutex_;
    const World seed_;
    World world_;
    const ServerClock& clock_;
    BackendOptions options_;
    RandomSource random_;
    AccessTokens tokens_;
    Router router_;
};

}  // namespace services
