/*
 * Connects the world tree routes to the rules that decide them. A handler reads at most one
 * integer from the body, passes the player and, where needed, the world's shared water total to a
 * rule, and wraps the returned status in an envelope. The handlers dereference request.player
 * without a check, so it must be set before they run.
 */
#include "services/WorldTreeEndpoints.h"

#include "services/Backend.h"
#include "services/FieldReader.h"
#include "services/JsonBody.h"
#include "services/StatusCodes.h"
#include "services/WorldTreeRules.h"

namespace services {

namespace {

Reply Datas(EndpointContext& context, const ApiRequest& request) {
    return Envelope(status::kOk, WorldTreeJson(*request.player, context.world.worldTreeWater));
}

// An integer member of the action's body, or the refusal.
std::optional<Reply> ReadInt(const ApiRequest& request, const char* key, int& out) {
    nlohmann::json body;
    // An unreadable body and a missing or unfit member both come back as a ready reply, which the
    // caller returns before it touches any game state.
    if (auto refused = ReadJsonBody(request, body)) return refused;
    FieldReader reader(body, "body");
    if (!reader.Int(key, out)) return BadRequest(reader.error());
    return std::nullopt;
}

Reply GiveWaters(EndpointContext& context, const ApiRequest& request) {
    int amount = 0;
    if (auto refused = ReadInt(request, "amount", amount)) return *refused;
    // The total goes in by reference, so a gift raises the world's own counter.
    return Envelope(GiveWater(*request.player, context.world.worldTreeWater, amount));
}

Reply ClaimReward(EndpointContext& context, const ApiRequest& request) {
    int type = 0;
    if (auto refused = ReadInt(request, "type", type)) return *refused;
    nlohmann::json reward;
    const int code = ClaimMilestone(*request.player, context.world.worldTreeWater, type, reward);
    // The reward is sent with success alone; a refusal carries just its status.
    return code == status::kOk ? Envelope(code, reward) : Envelope(code);
}

// Reads no body, since there is nothing to choose.
Reply ClaimYesterdayReward(EndpointContext&, const ApiRequest& request) {
    nlohmann::json data;
    const int code = ClaimYesterday(*request.player, data);
    return code == status::kOk ? Envelope(code, data) : Envelope(code);
}

}  // namespace

void AddWorldTreeEndpoints(Router& router) {
    router.Add("GET", "world-tree/datas", Access::Player, Datas);
    router.Add("POST", "world-tree/give-waters", Access::Player, GiveWaters);
    router.Add("POST", "world-tree/claim-reward", Access::Player, ClaimReward);
    router.Add("POST", "world-tree/claim-yesterday-reward", Access::Player, ClaimYesterdayReward);
}

}  // namespace services
