// The map reader takes any bytes: it gives a map or a reason, never a crash, and a map it reads
// writes out and reads back as the same map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "minigames/tilemap/WorldData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto map = WorldData::TryParse(text, error);
    if (!map) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    const std::string written = map->ToJson();
    std::string again;
    const auto back = WorldData::TryParse(written, again);
    if (!back || !(*back == *map) || back->ToJson() != written) std::abort();
    return 0;
}
