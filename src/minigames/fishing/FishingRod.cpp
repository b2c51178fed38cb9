/*
 * Plays a rod's bites as a coroutine and turns the outcome into one call on the game link. The
 * cycle running out and the player's tap both end in Finish, which reports and then destroys the
 * rod; done_ lets only the first of them through.
 */
#include "minigames/fishing/FishingRod.h"

#include "core/foundation/TesselHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/fishing/FishingGameLink.h"

void FishingRod::Awake() {
    engine::Wiring(*this).Need("animatorRod", animatorRod);
    dataEatList = {false, false, false, false, false, true};
}

void FishingRod::Start() {
    StartRoutine(BiteCycle());
}

void FishingRod::Play(const char* state) {
    if (animatorRod) animatorRod->Play(state);
}

engine::Routine FishingRod::BiteCycle() {
    while (!dataEatList.empty()) {
        Play(kIdle);
        co_await engine::WaitSeconds(random->Range(2, 5));
        auto index = random->Below(dataEatList.size());
        bool real = dataEatList[index];
        // Each bite leaves the bag, so at most five fakes can come before the real one.
        dataEatList.erase(dataEatList.begin() + std::ptrdiff_t(index));
        if (!real) {
            Play(kEatFake);
            co_await engine::WaitSeconds(0.5);
            continue;
        }
        Play(kEatReal);
        co_await engine::WaitSeconds(1);
        break;
    }
    Finish(false);
}

void FishingRod::Finish(bool isSuccess) {
    if (done_) return;
    done_ = true;
    if (auto* game = FishingGameLink::Current()) game->PullFishingRod(isSuccess);
    gameObject().Destroy();
}

void FishingRod::PullFishingRod() {
    if (done_) return;
    // The bite cycle ends with the tap: the real bite's end in the same frame counts no more.
    StopAllRoutines();
    // The animator's state is the verdict, so it must be read before Finish destroys the rod.
    Finish(animatorRod && animatorRod->IsInState(kEatReal));
}

void FishingRod::OnPointerDown(engine::ui::PointerEventData& eventData) {
    beginPos = eventData.position;
}

void FishingRod::OnPointerUp(engine::ui::PointerEventData& eventData) {
    if (Dravik::Tessel::Helper::IsPointerOverGameObject()) return;
    // The press position tells a tap from a drag: a move of 30 pixels counts, one of 50 does not.
    if ((eventData.position - beginPos).Length() >= kTapDistance) return;
    if (engine::ui::EventSystem::Current().alreadySelecting()) return;
    PullFishingRod();
}
