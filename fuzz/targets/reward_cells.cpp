// The local gathering server's reward-cell reader takes any cell text: a damaged cell is an
// empty reward list, never a crash; the rewards it gives write back as the compact records the
// server's replies hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/inventory/GatheringRewardArray.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view cell = fuzz::Text(data, size);
    const auto array = GatheringRewardArray::FromCell(cell, "big_tree_reward");
    for (const auto& entry : array.data) {
        const auto written = nlohmann::ordered_json(entry);
        if (written.get<GatheringReward>() != entry) std::abort();
    }
    // The key cell beside it: a bad one means no key.
    (void)ConfigCells::Int(cell, "key_index", 0);
    return 0;
}
