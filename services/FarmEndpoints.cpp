/*
 * Turns farm requests into FarmWorld calls and their results into envelopes. AddFarmEndpoints
 * registers the handlers, and most of them build a short-lived FarmWorld through FarmsOf for the
 * requesting player at the current services' time. Status codes from FarmWorld go to the client
 * unchanged.
 */
#include "services/FarmEndpoints.h"

#include "services/Backend.h"
#include "services/FarmJson.h"
#include "services/FarmListQuery.h"
#include "services/FieldReader.h"
#include "services/JsonBody.h"
#include "services/StatusCodes.h"

namespace services {

namespace {

// Dereferences the player without a check, so it may be used only on routes where the request has
// one; all routes here ask for Access::Player.
FarmWorld FarmsOf(EndpointContext& context, const ApiRequest& request) {
    return FarmWorld(*request.player, context.clock.Now());
}

Reply ListFarms(EndpointContext& context, const ApiRequest& request) {
    FarmListQuery query;
    std::string error;
    if (!ReadFarmListQuery(request, query, error)) return BadRequest(error);
    const FarmWorld farms = FarmsOf(context, request);
    // The filter comes first and paging second. With 12 matching farms, offset 10 and limit 5, the
    // page holds entries 10 and 11 and the total is 12. An offset past the end gives an empty
    // page.
    const auto list = farms.List(query.filter);
    nlohmann::json page = nlohmann::json::array();
    // The casts need an offset and limit of 0 or more; a negative one would turn into a huge
    // unsigned number.
    const std::size_t offset = std::size_t(query.offset);
    for (std::size_t i = offset; i < list.size() && i < offset + std::size_t(query.limit); ++i)
        page.push_back(FarmRecordJson(farms, *list[i], context.options.pictureRoot));
    // The world decides whether the reply carries the total or just the page.
    if (!context.world.farmListTotal) return Envelope(status::kOk, page);
    return PagedEnvelope(status::kOk, page, int(list.size()));
}

Reply FarmingStatsReply(EndpointContext& context, const ApiRequest& request) {
    return Envelope(status::kOk, FarmingStatsJson(FarmsOf(context, request).Stats()));
}

// Reads the tools straight from the player, without building a FarmWorld.
Reply MyTools(EndpointContext&, const ApiRequest& request) {
    return Envelope(status::kOk, ToolsJson(request.player->tools));
}

Reply HarvestAll(EndpointContext& context, const ApiRequest& request) {
    int amount = 0;
    const int code = FarmsOf(context, request).HarvestAll(amount);
    // On failure the envelope has the code alone; the amount is sent only with kOk.
    if (code != status::kOk) return Envelope(code);
    return Envelope(status::kOk, {{"amount", amount}});
}

Reply HarvestOne(EndpointContext& context, const ApiRequest& request) {
    int amount = 0;
    // The key must match the "{id}" in the route's pattern, as `at` throws for a name that is not
    // there.
    const int code = FarmsOf(context, request).Harvest(request.params.at("id"), amount);
    if (code != status::kOk) return Envelope(code);
    return Envelope(status::kOk, {{"amount", amount}});
}

Reply Deactivate(EndpointContext& context, const ApiRequest& request) {
    return Envelope(FarmsOf(context, request).Stop(request.params.at("id")));
}

Reply ApplyTool(EndpointContext& context, const ApiRequest& request) {
    nlohmann::json body;
    // ReadJsonBody hands back a finished reply when it refuses the body, and nothing when `body`
    // is ready to read.
    if (auto refused = ReadJsonBody(request, body)) return *refused;
    FieldReader reader(body, "body");
    std::string farmId;
    int toolId = 0;
    // Stops at the first bad field, so the error is about "farmId" if both are wrong.
    if (!reader.Text("farmId", farmId) || !reader.Int("toolId", toolId)) {
        return BadRequest(reader.error());
    }
    return Envelope(FarmsOf(context, request).ApplyTool(farmId, toolId));
}

Reply RemovePlant(EndpointContext& context, const ApiRequest& request) {
    nlohmann::json body;
    if (auto refused = ReadJsonBody(request, body)) return *refused;
    FieldReader reader(body, "body");
    std::string farmId;
    if (!reader.Text("farmId", farmId)) return BadRequest(reader.error());
    return Envelope(FarmsOf(context, request).RemovePlant(farmId));
}

}  // namespace

// "farms/harvest-all" and "farms/apply-tool" have two segments and the "{id}" patterns three, so
// an id cannot be mistaken for either.
void AddFarmEndpoints(Router& router) {
    router.Add("GET", "v2/farms/", Access::Player, ListFarms);
    router.Add("GET", "farming-stats", Access::Player, FarmingStatsReply);
    router.Add("GET", "my-tools", Access::Player, MyTools);
    router.Add("POST", "farms/harvest-all", Access::Player, HarvestAll);
    router.Add("POST", "farms/{id}/harvest", Access::Player, HarvestOne);
    router.Add("POST", "farms/{id}/deactivate/", Access::Player, Deactivate);
    router.Add("POST", "farms/apply-tool", Access::Player, ApplyTool);
    router.Add("POST", "farm/remove-plant", Access::Player, RemovePlant);
}

}  // namespace services
