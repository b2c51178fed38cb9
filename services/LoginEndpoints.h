#pragma once

#include "services/Router.h"

namespace services {

// "get-token-from-rt", "farm-status", "weather-today" and "captcha/register": what the login road
// asks before the farm opens.
void AddLoginEndpoints(Router& router);

}  // namespace services
