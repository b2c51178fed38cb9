#pragma once

#include "services/Router.h"

namespace services {

// "available-tools", "sunflowers", "buy-tools" and "buy-sunflowers": the shop, paid from the
// wallet that "farming-stats" reports; bought tools show in "my-tools", bought sunflowers in
// "my-sunflowers", and a sun box's gifts go straight to the player.
void AddShopEndpoints(Router& router);

}  // namespace services
