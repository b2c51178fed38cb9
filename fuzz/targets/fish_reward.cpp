// A fishing row's chest cell takes any text: a damaged cell gives no chests, and every chest
// it gives holds a list of rewards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/Random.h"
#include "minigames/fishing/FishRewardCell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> randomRewards = {R"([{"le": 10}])", "[]", "{}"};
    engine::Random random(size);
    for (int fish = 0; fish <= 2; ++fish) {
        for (const auto& rewards :
             FishRewardCell::ChestsFor(fuzz::Text(data, size), fish, randomRewards, random)) {
            if (!rewards.is_array()) std::abort();
        }
    }
    return 0;
}
