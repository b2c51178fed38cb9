#pragma once

#include <string>
#include <string_view>

namespace services {

// Turns every "%XY" (two hex digits) into its byte. A "%" not followed by two hex digits stays as
// it is, and "+" stays a "+": the client escapes a blank as "%20".
std::string PercentDecode(std::string_view text);

}  // namespace services
