#pragma once

#include "services/Router.h"

namespace services {

// The marketplace and the world map: "get-lands-filter" and "get-plants-filter-v2" (offers with
// prices, ages and stats, paged by offset and limit) and "land/{x}/{y}" for every cell of the
// 33 by 33 map (a cell off the map answers kLandNotFound).
void AddMarketEndpoints(Router& router);

}  // namespace services
