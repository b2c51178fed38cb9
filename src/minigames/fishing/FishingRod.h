#pragma once
// A rod in the water. From its start it idles and bites: idle for 2, 3 or 4 s, then one bite
// drawn from the bait bag (five fakes and one real bite): a fake plays "EatFake" for 0.5 s and
// idles again, the real one plays "EatReal" for 1 s and then the cast is lost. A tap (press and
// release less than 50 px apart, not over the UI) during "EatReal" starts the pull game; in any
// other state it loses the cast. Either way the rod (the object it is on, the instance the
// builder made) goes, never the environment holding it.
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/world/Animator.h"

class FishingRod : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
public:
    static constexpr float kTapDistance = 50;  // pixels between press and release
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kEatFake = "EatFake";
    static constexpr const char* kEatReal = "EatReal";

    FishingRod() = default;
    FishingRod(const FishingRod&) = default;

    engine::Ref<engine::Animator> animatorRod;
    std::vector<bool> dataEatList;
    engine::Vec2 beginPos{};
    // The rod's draws; the shared generator unless a test seeds its own.
    engine::Random* random = &engine::Random::Shared();

    // The tap's verdict: the pull game in "EatReal", else the cast is lost; the rod goes.
    void PullFishingRod();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "FishingRod"; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine BiteCycle();
    void Play(const char* state);
    void Finish(bool isSuccess);
    bool done_ = false;
};
