#pragma once
// Texts the board puts into paths: a backend path segment and the season picture's asset path.
#include <string>
#include <string_view>

namespace BoardPaths {

// A path segment with every byte outside the unreserved set percent-encoded.
std::string EncodeSegment(std::string_view text);

// The season picture "season/New_" + season, or "" when the season name holds anything but
// letters, digits, "_" and "-" (it comes from the backend and must not walk the asset folders).
std::string SeasonPicturePath(std::string_view season);

}  // namespace BoardPaths
