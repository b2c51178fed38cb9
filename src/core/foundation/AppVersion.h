#pragma once
// The version of this build, which the server's version is compared with.
#include <string_view>

inline constexpr std::string_view kAppVersion = "2.6.3";
