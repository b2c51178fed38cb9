#pragma once
// Removes its effect object `time` seconds of real time after each enable: destroyed when
// `isDestroy` is set, else handed back to the effect pool (kept for reuse when the pool made
// it). The timer is not cancelled by a disable; a failure at that moment is ignored.
#include "engine/scene/Component.h"

class DestroyObjectInTime : public engine::Component {
public:
    DestroyObjectInTime() = default;
    DestroyObjectInTime(const DestroyObjectInTime&) = default;

    float time = 0;  // seconds of real time
    bool isDestroy = false;

    std::string typeName() const override { return "DestroyObjectInTime"; }

protected:
    void OnEnable() override;

private:
    void Remove();
};
