#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Every date the services keep or send is UTC with millisecond precision.
using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

// "YYYY-MM-DDTHH:MM:SS.mmmZ": the form the client cuts at the first "." and reads to the second.
std::string FormatIsoUtc(TimePoint time);

// Reads "YYYY-MM-DDTHH:MM:SS" with optional ".fraction" and optional "Z"; nothing on any other
// text.
std::optional<TimePoint> ParseIsoUtc(std::string_view text);

}  // namespace services
