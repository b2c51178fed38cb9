// The mining game's reader of a landed item's reward reply takes any text: it never crashes,
// keeps only object entries, and reports a key only when an entry has one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "minigames/mining/MiningReward.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MiningReward reward = MiningReward::Read(fuzz::Text(data, size));
    if (!reward.rewards.is_array()) std::abort();
    bool key = false;
    for (const auto& entry : reward.rewards) {
        if (!entry.is_object()) std::abort();
        key = key || (entry.contains("key") && entry["key"].is_number() && entry["key"] == 1);
    }
    if (key != reward.key) std::abort();
    return 0;
}
