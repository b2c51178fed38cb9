/*
 * Serves the market lists and the lookup of one map cell as JSON. The handlers check their numbers
 * first, then ask the market functions for data computed at the current clock time, and shape the
 * result for the client. Both lists are built whole and cut down to the asked page afterwards. The
 * lookup takes its coordinates from the route's path instead of the query.
 */
#include "services/MarketEndpoints.h"

#include "services/Backend.h"
#include "services/FarmJson.h"
#include "services/JsonBody.h"
#include "services/ListQuery.h"
#include "services/MarketWorld.h"
#include "services/StatusCodes.h"

namespace services {

namespace {

// A checked page request, in which the type is a plain number because ReadOfferQuery has filled in
// the default.
struct OfferQuery {
    int offset = 0;
    int limit = 10;
    int type = 1;
};

std::optional<Reply> ReadOfferQuery(const ApiRequest& request, OfferQuery& query) {
    ListQuery list;
    // Only these three keys are read, so a "status" in the query is ignored here.
    if (auto refused = ReadListQuery(request, list, {"offset", "limit", "type"})) return refused;
    // A missing type becomes 1 before the check below, so leaving it out is valid while "type=0"
    // is refused.
    query = {list.offset, list.limit, list.type.value_or(1)};
    if (query.type != 1 && query.type != 2) return BadRequest("\"type\" must be 1 or 2");
    return std::nullopt;
}

// Cuts one page out of the full list. With 12 items, offset 10 and limit 10 it gives items 10 and
// 11; an offset past the end gives an empty array. ReadListQuery has already refused a negative
// offset, which would turn into a huge number in the cast. Adding as size_t also keeps an offset
// near the largest int from overflowing.
template <class Item, class ToJson>
nlohmann::json Page(const std::vector<Item>& items, const OfferQuery& query, ToJson toJson) {
    nlohmann::json page = nlohmann::json::array();
    for (std::size_t i = std::size_t(query.offset);
         i < items.size() && i < std::size_t(query.offset) + std::size_t(query.limit); ++i)
        page.push_back(toJson(items[i]));
    return page;
}

// The element flags go out as separate numbers with capitalised keys, unlike the lookup below,
// which sends them through ElementsJson under "elements".
nlohmann::json LandOfferJson(const MapLand& cell) {
    const Elements& e = cell.land.elements;
    return {{"id", cell.land.landId},
            {"timeSell", cell.timeSell},
            {"startingPrice", cell.startingPrice},
            {"endingPrice", cell.endingPrice},
            {"Fire", int(e.fire)},
            {"Water", int(e.water)},
            {"Ice", int(e.ice)},
            {"Wind", int(e.wind)},
            {"Electro", int(e.electro)},
            {"Parasite", int(e.parasite)},
            {"Light", int(e.light)},
            {"Dark", int(e.dark)},
            {"Metal", int(e.metal)},
            {"X", cell.land.x},
            {"Y", cell.land.y}};
}

Reply LandsFilter(EndpointContext& context, const ApiRequest& request) {
    OfferQuery query;
    if (auto refused = ReadOfferQuery(request, query)) return *refused;
    const auto lands = LandsForSale(context.world, context.clock.Now());
    // The total counts the lands before paging, so a client can tell how many pages there are.
    return Envelope(status::kOk,
                    {{"items", Page(lands, query, LandOfferJson)}, {"total", int(lands.size())}});
}

Reply PlantsFilter(EndpointContext& context, const ApiRequest& request) {
    OfferQuery query;
    if (auto refused = ReadOfferQuery(request, query)) return *refused;
    // The type picks which offers are built, so paging runs over one kind only.
    const auto offers = PlantOffers(query.type, context.clock.Now());
    const auto root = context.options.pictureRoot;
    // This list goes out as a bare array, without the total that the lands come with. The lambda
    // may hold the root by reference because Page has finished with it before this handler
    // returns.
    return Envelope(status::kOk, Page(offers, query, [&root](const PlantOffer& offer) {
                        return nlohmann::json{{"id", offer.id},
                                              {"timeSell", offer.timeSell},
                                              {"startingPrice", offer.startingPrice},
                                              {"endingPrice", offer.endingPrice},
                                              {"iconUrl", PictureUrl(offer.iconUrl, root)},
                                              {"config",
                                               {{"stats",
                                                 {{"type", offer.element},
                                                  {"damagePhysics", offer.damagePhysics},
                                                  {"damageHpLoss", offer.damageHpLoss},
                                                  {"damageMagic", offer.damageMagic},
                                                  {"damagePure", offer.damagePure},
                                                  {"defPhysics", offer.defPhysics},
                                                  {"hp", offer.hp}}},
                                                {"farm", RateJson(offer.farm)}}}};
                    }));
}

Reply LandLookup(EndpointContext& context, const ApiRequest& request) {
    int x = 0, y = 0;
    // The names "x" and "y" must match the placeholders in the route pattern below, since at()
    // throws for a name that is not there. Negative coordinates such as "-3" are read as numbers.
    if (!ReadWholeNumber(request.params.at("x"), x) || !ReadWholeNumber(request.params.at("y"), y))
        return BadRequest("the coordinates must be whole numbers");
    const auto cell = LandAt(context.world, x, y, context.clock.Now());
    // Empty only for a cell off the map; a cell that nobody owns still gets a normal answer.
    if (!cell) return Envelope(status::kLandNotFound);
    return Envelope(
        status::kOk,
        {{"ownerId", cell->ownerId},
         {"landId", cell->land.landId},
         {"elements", ElementsJson(cell->land.elements)},
         {"capacity",
          {{"plant", cell->land.capacity.plant}, {"motherTree", cell->land.capacity.motherTree}}},
         {"isDefaultLand", cell->land.isDefaultLand},
         {"x", cell->land.x},
         {"y", cell->land.y}});
}

}  // namespace

void AddMarketEndpoints(Router& router) {
    router.Add("GET", "get-lands-filter", Access::Player, LandsFilter);
    router.Add("GET", "get-plants-filter-v2", Access::Player, PlantsFilter);
    // The braces name the path parts that LandLookup reads from the request's params.
    router.Add("GET", "land/{x}/{y}", Access::Player, LandLookup);
}

}  // namespace services
