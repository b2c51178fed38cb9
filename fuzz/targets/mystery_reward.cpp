// A mystery row's reward cell takes any text: a damaged cell gives nothing or the effects of its
// sound parts, each with a value its kind allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "gathering/trip/MysteryReward.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& reward : MysteryReward::Read(fuzz::Text(data, size))) {
        if (reward.kind != MysteryReward::Kind::LE && reward.value <= 0) std::abort();
    }
    return 0;
}
