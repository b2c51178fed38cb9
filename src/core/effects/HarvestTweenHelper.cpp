/*
 * Schedules one delayed departure per particle and passes each through Leave and then Arrive. The
 * calls share one Stream, which keeps the callbacks and the references to both ends until the last
 * of them has run. Index 0 alone triggers the callbacks, so they don't repeat for later particles.
 */
#include "core/effects/HarvestTweenHelper.h"

#include <memory>

#include "core/effects/VFXLeFly.h"
#include "core/effects/VFXSpawner.h"
#include "engine/tween/Tweens.h"

namespace {

struct Stream {
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    std::function<void()> firstStart;
    std::function<void()> firstEnd;
};

void Arrive(const std::shared_ptr<Stream>& stream, int index) {
    if (index == 0 && stream->firstEnd) stream->firstEnd();
    VFXSpawner* spawner = VFXSpawner::Instance();
    if (spawner && stream->end) spawner->SpawnLeReceive(*stream->end);
}

void Leave(const std::shared_ptr<Stream>& stream, int index) {
    if (index == 0 && stream->firstStart) stream->firstStart();
    VFXSpawner* spawner = VFXSpawner::Instance();
    // The ends are checked here because either may have been destroyed during the delay.
    if (!spawner || !stream->start || !stream->end) {
        // Nothing to show: arrive when the particle would have.
        engine::Tweens::DelayedCall(VFXLeFly::kFlightSeconds,
                                    [stream, index] { Arrive(stream, index); });
        return;
    }
    spawner->SpawnLeStart(*stream->start);
    spawner->SpawnLeFly(index, *stream->start, *stream->end,
                        [stream](int arrived) { Arrive(stream, arrived); });
}

}  // namespace

void HarvestTweenHelper::TweenHarvestLe(int countVFX, engine::Transform& startPos,
                                        engine::Transform& endPos,
                                        std::function<void()> callbackFirstStart,
                                        std::function<void()> callbackFirstEnd) {
    auto stream = std::make_shared<Stream>(
        Stream{startPos, endPos, std::move(callbackFirstStart), std::move(callbackFirstEnd)});
    // With countVFX 3 the departures are due at 0, 0.2 and 0.4 s. A count of zero or less
    // schedules nothing, so neither callback runs.
    for (int i = 0; i < countVFX; ++i) {
        engine::Tweens::DelayedCall(float(i) * kInterval, [stream, i] { Leave(stream, i); });
    }
}
