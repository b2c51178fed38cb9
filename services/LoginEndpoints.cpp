/*
 * Answers the requests a client makes while logging in, through handlers that AddLoginEndpoints
 * hangs on the router. The token exchange checks the client's header, then the body, then the
 * refresh token, and each step has its own refusal status. The other two handlers ignore the
 * request and build their answers from the shared context alone.
 */
#include "services/LoginEndpoints.h"

#include "services/AccessGateJson.h"
#include "services/Backend.h"
#include "services/FieldReader.h"
#include "services/StatusCodes.h"

namespace services {

namespace {

Reply BadRequest(const std::string& why) {
    return Envelope(status::kBadRequest, {{"message", why}});
}

// Trades a refresh token for a new access token. Only the game's own client may ask.
Reply TokenFromRefreshToken(EndpointContext& context, const ApiRequest& request) {
    // The header must equal the configured text in full; this is tested before the body is parsed.
    if (request.Header("User-Agent") != context.options.clientAgent) {
        return Envelope(status::kUnsupportedClient, {{"message", "unknown client"}});
    }
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return BadRequest("body is not JSON");
    // A body that is valid JSON but no object, such as [1], already fails in this constructor;
    // Text then returns false and error() holds the reason.
    FieldReader reader(body, "body");
    std::string refreshToken;
    if (!reader.Text("refreshToken", refreshToken)) return BadRequest(reader.error());

    const Player* player = context.world.FindPlayerByRefreshToken(refreshToken);
    if (player == nullptr) return Envelope(status::kRefreshTokenRejected);
    // The new token is issued for the player's id at the services' clock time. The reply carries
    // no new refresh token.
    const std::string token = context.tokens.Issue(player->id, context.clock.Now());
    return Envelope(status::kOk, {{"publicAddress", player->publicAddress}, {"token", token}});
}

Reply FarmStatus(EndpointContext& context, const ApiRequest&) {
    return Envelope(status::kOk, FarmStatusData(context.world.gate, context.clock.Now()));
}

// The client keeps whatever "data" holds and reads nothing of it.
Reply CaptchaRegister(EndpointContext& context, const ApiRequest&) {
    return Envelope(status::kOk, {{"captchaId", context.random.Hex(8)}});
}

}  // namespace

void AddLoginEndpoints(Router& router) {
    // Public, because a client asking here may have no access token yet; the other two need a
    // player.
    router.Add("POST", "get-token-from-rt", Access::Public, TokenFromRefreshToken);
    router.Add("GET", "farm-status", Access::Player, FarmStatus);
    router.Add("GET", "captcha/register", Access::Player, CaptchaRegister);
}

}  // namespace services
