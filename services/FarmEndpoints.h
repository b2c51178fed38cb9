#pragma once

#include "services/Router.h"

namespace services {

// The farm board's endpoints: "v2/farms/", "farming-stats", "my-tools", "farms/harvest-all",
// "farms/{id}/harvest", "farms/{id}/deactivate/", "farms/apply-tool" and "farm/remove-plant". Each
// settles the player's farms on the services' clock before it reads or changes them.
void AddFarmEndpoints(Router& router);

}  // namespace services
