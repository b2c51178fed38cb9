/*
 * Answers the requests that list a player's lands, plants and sunflowers and that change their
 * farms. A handler reads its parameters or body first and returns the refusal if that fails, then
 * works through a FarmWorld made for this one request. The codes FarmWorld returns become the
 * reply's status, and the lists share one paging helper that takes a filter and a JSON writer.
 */
#include "services/AssetEndpoints.h"

#include "services/AssetJson.h"
#include "services/Backend.h"
#include "services/JsonBody.h"
#include "services/ListQuery.h"
#include "services/StatusCodes.h"

namespace services {

namespace {

// One page of `items` (those `keep` lets through) with the count of all of them as "total".
template <class Item, class Keep, class ToJson>
Reply ListPage(const std::vector<Item>& items, const ListQuery& query, Keep keep, ToJson toJson) {
    nlohmann::json page = nlohmann::json::array();
    int total = 0;
    for (const auto& item : items) {
        if (!keep(item)) continue;
        // `total` counts the kept items before this one, so it is the item's place in the filtered
        // list. Offset 2 and limit 2 take places 2 and 3, and the loop still runs to the end to
        // get the full count.
        if (total >= query.offset && total < query.offset + query.limit) {
            page.push_back(toJson(item));
        }
        ++total;
    }
    return PagedEnvelope(status::kOk, page, total);
}

// The player is dereferenced unchecked. Backend sets it before the handler runs, and refuses the
// request if the token leads to no player.
FarmWorld FarmsOf(EndpointContext& context, const ApiRequest& request) {
    return FarmWorld(*request.player, context.clock.Now());
}

Reply FreeSlots(EndpointContext& context, const ApiRequest& request) {
    return Envelope(status::kOk, FreeSlotsJson(FarmsOf(context, request)));
}

Reply MyDefaultLand(EndpointContext& context, const ApiRequest& request) {
    return Envelope(status::kOk, {{"hasDefaultLand", FarmsOf(context, request).HasDefaultLand()}});
}

Reply ClaimDefaultLand(EndpointContext& context, const ApiRequest& request) {
    return Envelope(FarmsOf(context, request).ClaimDefaultLand());
}

Reply MyLands(EndpointContext& context, const ApiRequest& request) {
    ListQuery query;
    if (auto refused = ReadListQuery(request, query, {"offset", "limit", "type", "status"}))
        return *refused;
    const FarmWorld farms = FarmsOf(context, request);
    // Asking for status 0 asks for the lands a player can plant on: all but those for sale.
    return ListPage(
        farms.player().lands, query,
        [&](const Land& land) {
            // No status keeps every land. Status 0 keeps lands whose own status is not 1, and any
            // other value, such as 2, keeps those whose status is 1.
            return !query.status || (*query.status == 0) != (land.status == 1);
        },
        LandRecordJson);
}

Reply MyPlants(EndpointContext& context, const ApiRequest& request) {
    ListQuery query;
    if (auto refused = ReadListQuery(request, query, {"offset", "limit", "type", "status"}))
        return *refused;
    const FarmWorld farms = FarmsOf(context, request);
    const std::string& root = context.options.pictureRoot;
    return ListPage(
        farms.player().plants, query,
        [&](const Plant& plant) {
            // Both filters must pass when both are given, and here the status is compared as it
            // stands, unlike for lands and sunflowers.
            return (!query.type || plant.type == *query.type) &&
                   (!query.status || plant.status == *query.status);
        },
        [&](const Plant& plant) { return PlantRecordJson(plant, root); });
}

// The status filter goes by the uses left: 0 keeps sunflowers with `usages` above 0, any other
// value keeps the rest.
Reply MySunflowers(EndpointContext& context, const ApiRequest& request) {
    ListQuery query;
    if (auto refused = ReadListQuery(request, query, {"offset", "limit", "type", "status"}))
        return *refused;
    const FarmWorld farms = FarmsOf(context, request);
    // A sunflower kind with uses left is free to plant; one used up counts as in use.
    return ListPage(
        farms.player().sunflowers, query,
        [&](const Sunflower& s) { return !query.status || (s.usages > 0) == (*query.status == 0); },
        SunflowerRecordJson);
}

// {"plantId": <integer>} or {"sunflowerId": <integer>}, and the land id as text.
std::optional<Reply> ReadPlanting(const nlohmann::json& body, Seedling& seedling,
                                  std::int64_t& landId) {
    std::int64_t id = 0;
    // "sunflowerId" is looked for first, so a body holding both ids plants the sunflower and
    // "plantId" is not read.
    if (body.contains("sunflowerId")) {
        // The id is read into 64 bits but stored as an int. The limit keeps the cast below from
        // changing it: 2147483647 passes, 2147483648 is refused.
        if (!ReadIdNumber(body, "sunflowerId", id) || id > std::numeric_limits<int>::max()) {
            return BadRequest("\"sunflowerId\" must be a whole number");
        }
        seedling.sunflowerId = int(id);
    } else if (ReadIdNumber(body, "plantId", id)) {
        seedling.plantId = id;
    } else {
        return BadRequest("\"plantId\" or \"sunflowerId\" must be a whole number");
    }
    if (!ReadIdText(body, "landId", landId)) {
        return BadRequest("\"landId\" must be the land id's digits as text");
    }
    // No reply means success; the callers send back any reply they get at once.
    return std::nullopt;
}

Reply CreateFarm(EndpointContext& context, const ApiRequest& request) {
    nlohmann::json body;
    if (auto refused = ReadJsonBody(request, body)) return *refused;
    Seedling seedling;
    std::int64_t landId = 0;
    if (auto refused = ReadPlanting(body, seedling, landId)) return *refused;
    int plantType = 1;
    const int code =
        FarmsOf(context, request).CreateFarm(landId, seedling, context.random.Hex(12), plantType);
    // A refused farm is answered with its code alone, so "plantType" is sent only when the code is
    // kOk.
    if (code != status::kOk) return Envelope(code);
    return Envelope(status::kOk, {{"plantType", plantType}});
}

Reply AddPlant(EndpointContext& context, const ApiRequest& request) {
    nlohmann::json body;
    if (auto refused = ReadJsonBody(request, body)) return *refused;
    Seedling seedling;
    std::int64_t landId = 0;
    if (auto refused = ReadPlanting(body, seedling, landId)) return *refused;
    const auto farmId = body.find("farmId");
    // The type is checked here because get<std::string>() throws on anything but text, and Backend
    // would answer that with a 500 instead of a bad request.
    if (farmId == body.end() || !farmId->is_string()) {
        return BadRequest("\"farmId\" must be text");
    }
    return Envelope(
        FarmsOf(context, request).AddPlant(landId, farmId->get<std::string>(), seedling));
}

Reply RemoveLand(EndpointContext& context, const ApiRequest& request) {
    nlohmann::json body;
    if (auto refused = ReadJsonBody(request, body)) return *refused;
    std::int64_t landId = 0;
    // The land id is a number in this body, whereas the planting bodies carry it as text.
    if (!ReadIdNumber(body, "landId", landId))
        return BadRequest("\"landId\" must be a whole number");
    return Envelope(FarmsOf(context, request).CleanLand(landId));
}

}  // namespace

// Each route must keep Access::Player: with another access Backend leaves the player unset, and
// FarmsOf would dereference null.
void AddAssetEndpoints(Router& router) {
    router.Add("GET", "farms/free-slots", Access::Player, FreeSlots);
    router.Add("GET", "my-default-land", Access::Player, MyDefaultLand);
    router.Add("POST", "lands/claim-default", Access::Player, ClaimDefaultLand);
    router.Add("GET", "my-lands", Access::Player, MyLands);
    router.Add("GET", "my-plants", Access::Player, MyPlants);
    router.Add("GET", "my-sunflowers", Access::Player, MySunflowers);
    router.Add("POST", "farms/", Access::Player, CreateFarm);
    router.Add("POST", "farm/add-plant", Access::Player, AddPlant);
    router.Add("POST", "farm/removeLand", Access::Player, RemoveLand);
}

}  // namespace services
