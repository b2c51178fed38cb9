#pragma once
// One LE particle: it flies from a card to the LE counter along a bent path in 0.5 s of real
// time, calls back with its index on arrival and hides. Even particles bend one way, odd ones
// the other. The arrival callback runs also when the particle was hidden before it arrived (its
// timer ran out, or it was destroyed): the callback moves the LE numbers.
#include <functional>

#include "core/effects/VFXBase.h"
#include "engine/scene/Transform.h"

class VFXLeFly : public VFXBase {
public:
    static constexpr float kFlightSeconds = 0.5f;

    VFXLeFly() = default;
    VFXLeFly(const VFXLeFly&) = default;

    // The unit of the bend's measure, in the units of the particle's parent: its reach,
    // distance / 6 + 7, counts in these units (a template that lives in canvas units sets the
    // canvas units of one such unit).
    float unitSize = 1;

    using VFXBase::Show;
    void Show(int index, engine::Transform& origin, engine::Transform& target,
              std::function<void(int)> callback);

    engine::Ref<engine::Transform> origin;
    engine::Ref<engine::Transform> target;
    std::function<void(int)> callback;

    // The path's bend point from the origin and the target (r: the random reach).
    static engine::Vec3 BendPoint(engine::Vec3 from, engine::Vec3 to, int index, float r,
                                  float unitSize = 1);

    std::string typeName() const override { return "VFXLeFly"; }
};
