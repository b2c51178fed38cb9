/*
 * Flies a particle along a three-point path and reports its arrival. Show starts the base timer,
 * measures the distance in the particle's own units, picks a random reach for the bend, and starts
 * the path tween beside a separate arrival timer of the same length.
 */
#include "core/effects/VFXLeFly.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/tween/TransformTweens.h"

engine::Vec3 VFXLeFly::BendPoint(engine::Vec3 from, engine::Vec3 to, int index, float r,
                                 float unitSize) {
    // From (0, 0) to (10, 0) with r 5 and unitSize 1, index 0 bends at x = 5 + 1 = 6 and index 1
    // at x = 5 - 1 = 4; y stays halfway.
    float side = index % 2 == 0 ? 1.f : -1.f;
    return {(from.x + to.x) / 2 + side * r / 5 * unitSize, (from.y + to.y) / 2, from.z};
}

void VFXLeFly::Show(int index, engine::Transform& from, engine::Transform& to,
                    std::function<void(int)> onArrival) {
    VFXBase::Show();
    origin = from;
    target = to;
    callback = std::move(onArrival);

    engine::Vec3 start = from.position();
    engine::Vec3 end = to.position();
    transform().setPosition(start);
    engine::Transform* parent = transform().parent();
    float unit = unitSize * (parent ? parent->lossyScale().x : 1.f);
    // A parent scaled to zero would otherwise cause a division by zero below. With unit 100, a
    // world distance of 600 is 6 units, so r lies between 0 and 6 / 6 + 7 = 8.
    if (unit <= 0) unit = 1;
    float distance = (end.xy() - start.xy()).Length() / unit;
    float r = engine::Random::Shared().Range(0.f, distance / 6 + 7);
    engine::Vec3 bend = BendPoint(start, end, index, r, unit);

    // A new flight of a reused particle takes over its motion.
    engine::Tweens::KillTarget(transform());
    engine::Tweens::Path(transform(), {start, bend, end}, kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);

    // The arrival has its own timer: it must run even when the particle is gone by then.
    const uint64_t show = showCount();
    auto land = engine::WhileAlive(*this, [show](VFXLeFly& fly) {
        // A copy hidden and shown again has a higher count, so a late arrival does not hide the
        // newer flight.
        if (fly.showCount() == show && fly.isShown()) fly.Hide();
    });
    // Copied, because a later Show overwrites the member while this timer may still be pending.
    std::function<void(int)> arrive = callback;
    engine::Tweens::DelayedCall(kFlightSeconds, [land, index, arrive]() mutable {
        if (arrive) arrive(index);
        land();
    });
}
