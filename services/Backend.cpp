/*
 * Takes a request through routing, the token check and the endpoint's handler, and turns what goes
 * wrong on the way into a reply. World, tokens and random source are shared by all requests and
 * guarded by one mutex. The routes are added in the constructor, and later calls only match
 * against them.
 */
#include "services/Backend.h"

#include "services/AssetEndpoints.h"
#include "services/FarmEndpoints.h"
#include "services/LoginEndpoints.h"
#include "services/MarketEndpoints.h"
#include "services/ServiceLog.h"
#include "services/ShopEndpoints.h"
#include "services/StatusCodes.h"
#include "services/WeatherEndpoints.h"
#include "services/WorldTreeEndpoints.h"

namespace services {

namespace {

constexpr std::string_view kBearerPrefix = "Bearer Token: ";

Reply PlainError(int httpStatus, std::string text) {
    Reply reply;
    reply.httpStatus = httpStatus;
    reply.contentType = "text/plain";
    reply.body = std::move(text);
    return reply;
}

std::optional<std::string> BearerToken(const ApiRequest& request) {
    const auto header = request.Header("authorization");
    // A header holding just the prefix counts as no token. The prefix itself is compared with its
    // letter case, though the header's name is not.
    if (!header || header->size() <= kBearerPrefix.size() ||
        header->compare(0, kBearerPrefix.size(), kBearerPrefix) != 0) {
        return std::nullopt;
    }
    return header->substr(kBearerPrefix.size());
}

}  // namespace

// Members are initialised in the order the class declares them: `seed_` must come before `world_`,
// and `options_` before `random_` and `tokens_`. The seed and lifetime are read from `options_`
// because the parameter has been moved from.
Backend::Backend(World seed, const ServerClock& clock, BackendOptions options)
    : seed_(std::move(seed)),
      world_(seed_),
      clock_(clock),
      options_(std::move(options)),
      random_(options_.seed),
      tokens_(random_, options_.accessTokenLifetime) {
    AddLoginEndpoints(router_);
    AddFarmEndpoints(router_);
    AddAssetEndpoints(router_);
    AddMarketEndpoints(router_);
    AddWeatherEndpoints(router_);
    AddWorldTreeEndpoints(router_);
    AddShopEndpoints(router_);
}

std::string Backend::PatternFor(std::string_view method, std::string_view path) const {
    const auto match = router_.Match(method, path);
    return match.route ? match.route->pattern : std::string();
}

Reply Backend::Handle(ApiRequest request) {
    const auto match = router_.Match(request.method, request.path);
    if (match.route == nullptr) {
        // A known path with the wrong method gives 405, an unknown path 404.
        return match.pathKnown ? PlainError(405, "not allowed: " + request.method)
                               : PlainError(404, "no such endpoint");
    }
    request.params = match.params;

    // Held until the handler returns, since `request.player` points into `world_`, which
    // RestoreSeed replaces.
    std::lock_guard lock(mutex_);
    if (match.route->access == Access::Player) {
        const auto token = BearerToken(request);
        const auto playerId = token ? tokens_.PlayerOf(*token, clock_.Now()) : std::nullopt;
        request.player = playerId ? world_.FindPlayer(*playerId) : nullptr;
        // A missing header, an unknown or expired token and a player no longer in the world all
        // get this same answer.
        if (request.player == nullptr) return Envelope(status::kAccessTokenExpired);
    }
    EndpointContext context{world_, clock_, tokens_, random_, options_};
    try {
        return match.route->handler(context, request);
    } catch (const std::exception& error) {
        LogLine("endpoint " + match.route->pattern + " failed: " + error.what());
        return PlainError(500, "internal error");
    }
}

std::string Backend::IssueAccessToken(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    // An unknown player gets an empty text and no grant.
    if (world_.FindPlayer(playerId) == nullptr) return {};
    return tokens_.Issue(playerId, clock_.Now());
}

void Backend::ExpireAccessTokens() {
    std::lock_guard lock(mutex_);
    tokens_.ExpireAll();
}

AccessGate Backend::accessGate() const {
    std::lock_guard lock(mutex_);
    return world_.gate;
}

void Backend::SetAccessGate(AccessGate gate) {
    std::lock_guard lock(mutex_);
    world_.gate = std::move(gate);
}

void Backend::RestoreSeed() {
    std::lock_guard lock(mutex_);
    // Tokens stay valid: they hold a player id, which Handle looks up afresh for each request.
    world_ = seed_;
}

}  // namespace services
