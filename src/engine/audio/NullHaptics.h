#pragma once
// Haptics for machines that have none: every call is accepted and nothing happens.
#include "engine/audio/Haptics.h"

namespace engine {

class NullHaptics final : public Haptics {
public:
    ~NullHaptics() override { Release(); }

protected:
    void OnSetup() override {}
    void OnRelease() override {}
    void OnPlay(HapticPattern) override {}
};

}  // namespace engine
