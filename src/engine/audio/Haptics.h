#pragma once
// Touch feedback. A haptics engine is set up explicitly and released explicitly (the owner does it
// when it starts and when it is disabled); feedback asked for while it is not set up does nothing.
// Setup and Release may be called any number of times in any order. Main thread only.
#include <memory>

namespace engine {

enum class HapticPattern {
    Light,   // the platform's failure notification pattern
    Medium,  // a medium impact
};

class Haptics {
public:
    virtual ~Haptics() = default;  // implementations call Release() in their own destructor

    void Setup();
    void Release();
    bool IsSetUp() const { return setUp_; }

    void Play(HapticPattern pattern);
    void Light() { Play(HapticPattern::Light); }
    void Medium() { Play(HapticPattern::Medium); }

    // The process-wide haptics engine; a NullHaptics until one is installed.
    static Haptics& Device();
    // Installs `device` (null puts a NullHaptics back) and hands back the one it replaces.
    static std::unique_ptr<Haptics> SetDevice(std::unique_ptr<Haptics> device);

protected:
    virtual void OnSetup() = 0;
    virtual void OnRelease() = 0;
    virtual void OnPlay(HapticPattern pattern) = 0;

private:
    bool setUp_ = false;
};

}  // namespace engine
