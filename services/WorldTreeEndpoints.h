#pragma once

#include "services/Router.h"

namespace services {

// "world-tree/datas", "world-tree/give-waters", "world-tree/claim-reward" and
// "world-tree/claim-yesterday-reward": the tree every player waters together.
void AddWorldTreeEndpoints(Router& router);

}  // namespace services
