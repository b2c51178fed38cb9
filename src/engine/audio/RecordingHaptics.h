#pragma once
// Test haptics: records set-up, release and every feedback that was actually played, in order.
#include <vector>

#include "engine/audio/Haptics.h"

namespace engine {

enum class HapticsCall { Setup, Release, Light, Medium };

class RecordingHaptics final : public Haptics {
public:
    ~RecordingHaptics() override { Release(); }

    const std::vector<HapticsCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

protected:
    void OnSetup() override { calls_.push_back(HapticsCall::Setup); }
    void OnRelease() override { calls_.push_back(HapticsCall::Release); }
    void OnPlay(HapticPattern pattern) override {
        calls_.push_back(pattern == HapticPattern::Light ? HapticsCall::Light
                                                         : HapticsCall::Medium);
    }

private:
    std::vector<HapticsCall> calls_;
};

}  // namespace engine
