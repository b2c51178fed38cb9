#pragma once
// UTF-8 checking for decrypted texts: malformed sequences become U+FFFD rather than a failure.
#include <string>
#include <string_view>

namespace Dravikon {

bool IsValidUtf8(std::string_view bytes);

// Each maximal ill-formed subsequence becomes one U+FFFD; valid text comes back unchanged.
std::string RepairUtf8(std::string_view bytes);

}  // namespace Dravikon
