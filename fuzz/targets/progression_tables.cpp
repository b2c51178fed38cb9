// The progression table and the item display table take any text: a damaged table reads as far
// as it goes or not at all, never crashes, and every level step it gives stays inside its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "gathering/inventory/InventoryConfig.h"
#include "gathering/progression/GatheringProgressionConfig.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto table = GatheringProgressionConfig::Read(text)) {
        for (auto type : {MiniGameType::Chopping, MiniGameType::Mining, MiniGameType::Fishing}) {
            const auto list = table->List(type);
            for (int level : {-5, 0, 1, 2, 7, 1 << 30}) {
                for (int exp : {-1, 0, 37, 1 << 30}) {
                    const auto step = table->Step(type, level, exp);
                    if (list.empty() != (step.entry == nullptr)) std::abort();
                    if (step.canUpgrade && step.atMax) std::abort();
                }
            }
        }
    }
    if (auto items = InventoryConfig::Read(text)) {
        for (const auto& row : items->views)
            (void)items->GetView(row.type);
        (void)items->GetView(GatheringItemInventory::LE);
    }
    return 0;
}
