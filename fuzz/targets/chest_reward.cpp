// A chest row's reward cell takes any text: a damaged cell gives no entries or entries whose
// grants come from sound parts only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "minigames/chest/TreasureChestReward.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& entry : TreasureChestReward::Read(fuzz::Text(data, size))) {
        if (entry.le < 0 || !entry.rewards.is_array()) std::abort();
    }
    return 0;
}
