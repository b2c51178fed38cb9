#pragma once
// The blend amount of one state during a transition, and where it is heading.
namespace vask::vs2 {

enum class AmountTweenType { Idle = 0, Up = 1, Down = 2, UpToZero = 3 };

struct AmountData {
    float amount = 0;  // 0 to 1
    AmountTweenType type = AmountTweenType::Idle;

    bool operator==(const AmountData&) const = default;
};

}  // namespace vask::vs2
