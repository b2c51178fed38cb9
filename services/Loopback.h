#pragma once

#include <string_view>

namespace services {

// Whether a peer address is this machine's loopback (127.0.0.0/8, ::1 or ::ffff:127.x.x.x).
bool IsLoopbackAddress(std::string_view address);

}  // namespace services
