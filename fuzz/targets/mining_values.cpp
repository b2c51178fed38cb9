// The mining game's readers of outside data take any text: a checkpoint row (from the route
// configuration) gives its mining values with defaults for bad cells, a level record of the
// progression table gives its data with defaults for bad keys; neither crashes, and the copy
// of the level the row is written into never changes the table's record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/base/JsonDepth.h"
#include "minigames/mining/MiningLevelData.h"
#include "minigames/mining/MiningRowValues.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (!engine::JsonDepth::Within(text)) return 0;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    const MiningLevelData level = json.get<MiningLevelData>();
    SheetConfigData row;
    if (json.is_object()) row = json.get<SheetConfigData>();
    const MiningRowValues values = MiningRowValues::Read(row, 1, level.LimitTime);
    const MiningLevelData copy = values.Apply(level);
    // The row's values went into the copy; the table's record is as it was read.
    if (copy.metalBarrel != values.enable_mining_chest) std::abort();
    if (copy.LimitTime != static_cast<float>(values.time_countdown)) std::abort();
    const MiningLevelData again = json.get<MiningLevelData>();
    if (again.metalBarrel != level.metalBarrel) std::abort();
    (void)RoundSeconds(copy.LimitTime);
    return 0;
}
