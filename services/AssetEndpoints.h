#pragma once

#include "services/Router.h"

namespace services {

// The planting and assets endpoints: "farms/free-slots", "my-default-land", "lands/claim-default",
// "my-lands", "my-plants", "my-sunflowers", "farms/" (a new farm), "farm/add-plant" and
// "farm/removeLand". They change the same farms the board lists.
void AddAssetEndpoints(Router& router);

}  // namespace services
