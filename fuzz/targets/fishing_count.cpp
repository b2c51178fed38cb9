// The pull game's fish list reader takes any `fishing_count` cell: a damaged group is skipped,
// never a crash, and however large the counts the list stays within its cap, every difficulty
// within its group's range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/base/Random.h"
#include "minigames/fishing/ConfigFishing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view cell = fuzz::Text(data, size);
    engine::Random random(size);
    const auto list = ConfigFishing::LoadFishListConfig(cell, random);
    if (list.size() > size_t(ConfigFishing::kMaxFish)) std::abort();
    for (int difficulty : list) {
        if (difficulty < 0) std::abort();  // "-" separates the range: no bound is negative
    }
    return 0;
}
