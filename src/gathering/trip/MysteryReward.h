#pragma once
// What a one-type mystery row gives, from its configuration cell "mystery_reward":
// {"data": [{"reward": [{...}, ...]}, ...]}. Each reward object, in order, gives at most one
// effect: "init_stamina" above 0 sets the stamina, else "max_stamina" above 0 sets the maximum,
// else "le" adds LE. A cell that is no JSON object (and not blank) gives nothing, with an error
// line; wrongly typed parts are passed over.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Dravik::Tessel {

struct MysteryReward {
    enum class Kind { Stamina, MaxStamina, LE };

    Kind kind = Kind::LE;
    std::int32_t value = 0;

    bool operator==(const MysteryReward&) const = default;

    static std::vector<MysteryReward> Read(std::string_view cell);
};

}  // namespace Dravik::Tessel
