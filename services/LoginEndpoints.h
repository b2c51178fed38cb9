#pragma once

#include "services/Router.h"

namespace services {

// "get-token-from-rt", "farm-status" and "captcha/register" ("weather-today" is the weather's):
// what the login road asks before the farm opens.
void AddLoginEndpoints(Router& router);

}  // namespace services
