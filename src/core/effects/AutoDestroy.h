#pragma once
// Removes its object `duration` seconds of game time after each enable, or at once when the
// object is disabled before that: destroyed when `isDestroy` is set, else recycled (deactivated
// and left where it is for its owner to use again).
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AutoDestroy : public engine::Component {
public:
    AutoDestroy() = default;
    AutoDestroy(const AutoDestroy& other)
        : engine::Component(other), duration(other.duration), isDestroy(other.isDestroy) {}

    float duration = 0;  // seconds of game time
    bool isDestroy = false;
    engine::RoutineHandle corou;  // the running wait

    std::string typeName() const override { return "AutoDestroy"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitAndRemove();
    void Remove();
    bool waiting_ = false;
};
