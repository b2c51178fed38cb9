#pragma once
// The app's touch feedback service: sets the platform's haptics up when it starts and releases
// them when it is disabled. Lives for the whole run. Main thread only.
#include "core/foundation/SingletonMonoDontDestory.h"

class HapticsController : public SingletonMonoDontDestory<HapticsController> {
public:
    // Not stored: every run starts with haptics on.
    bool enableHaptics = true;

    // The platform's failure notification pattern (not a light impact), while enabled.
    static void Light();
    // A medium impact, while enabled.
    static void Medium();

    std::string typeName() const override { return "HapticsController"; }

protected:
    void Start() override;
    void OnDisable() override;
};
