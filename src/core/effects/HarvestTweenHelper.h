#pragma once
// The LE harvest stream: `countVFX` particles leave `startPos` 0.2 s of real time apart, each
// with a burst there, fly to `endPos` and flash there on arrival. callbackFirstStart runs as
// the first particle leaves, callbackFirstEnd as it arrives, each once. Without a spawner, or
// when a box is gone, the callbacks still run at their times, so the numbers still move.
#include <functional>

#include "engine/scene/Transform.h"

class HarvestTweenHelper {
public:
    static constexpr float kInterval = 0.2f;

    static void TweenHarvestLe(int countVFX, engine::Transform& startPos, engine::Transform& endPos,
                               std::function<void()> callbackFirstStart,
                               std::function<void()> callbackFirstEnd);
};
