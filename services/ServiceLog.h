#pragma once

#include <string_view>

namespace services {

// One line on standard error, "tessel-services: <text>". Callers never pass tokens, query texts or
// bodies: those may carry secrets.
void LogLine(std::string_view text);

}  // namespace services
