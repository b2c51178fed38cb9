/*
 * Drives the swing with one looping tween on the pivot and turns presses into shots. Update
 * redraws the rope, then tests the press; Fire pauses the pivot's tween and raises the miner's
 * flag, and the miner calls StartLean when it lands. Since the tween is paused rather than killed,
 * the swing continues from the angle of the shot.
 */
#include "minigames/mining/MiningController.h"

#include <cmath>

#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/LineRenderer.h"
#include "minigames/mining/MinerControl.h"

namespace Dravik::Tessel {

void MiningController::Start() {
    Instance = engine::Ref<MiningController>(this);
    if (_day) _day->sortingOrder = kRopeSortingOrder;
    if (!_Origin) return;
    engine::Transform& pivot = *_Origin;
    // The starting angle equals the end of the last leg, so the loop repeats without a jump.
    pivot.setLocalEulerAngles({0, 0, kSwingDegrees});
    using engine::Ease;
    namespace T = engine::Tweens;
    // Quadratic in towards 0 and out towards the extremes makes the pivot fastest in the middle,
    // like a pendulum. Fire and StartLean find the sequence by its target, the pivot.
    T::NewSequence()
        .Append(T::LocalRotateZ(pivot, 0, kSwingLegSeconds).SetEase(Ease::InQuad))
        .Append(T::LocalRotateZ(pivot, -kSwingDegrees, kSwingLegSeconds).SetEase(Ease::OutQuad))
        .Append(T::LocalRotateZ(pivot, 0, kSwingLegSeconds).SetEase(Ease::InQuad))
        .Append(T::LocalRotateZ(pivot, kSwingDegrees, kSwingLegSeconds).SetEase(Ease::OutQuad))
        .SetLoops(-1)
        .SetTarget(pivot);
}

void MiningController::Update() {
    DrawRope();
    const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::DownArrow) ||
                         engine::Input::GetMouseButtonDown(0);
    // CanFire comes first because `checkFire` pays the stamina when it allows the shot.
    if (pressed && CanFire() && (!checkFire || checkFire())) Fire();
}

void MiningController::DrawRope() {
    if (!_day || !_Moc || !_Origin) return;
    const engine::Vec3 end = _Moc->position(), pivot = _Origin->position();
    _day->SetPositions({end, pivot});
    const engine::Vec3 d = pivot - end;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A rope 1.6 units long repeats its texture 10 times, so the pattern keeps its size instead of
    // stretching.
    _day->textureScale = {length / kRopeTexture, 1};
}

bool MiningController::CanFire() const {
    return miner && miner->idle() && engine::Time::timeScale() == 1;
}

void MiningController::Fire() {
    if (!CanFire()) return;
    if (_Origin) engine::Tweens::Pause(*_Origin);
    miner->_isFire = true;
}

void MiningController::StartLean() {
    if (_Origin) engine::Tweens::Play(*_Origin);
}

void MiningController::OpenSound(std::string_view) const {}

void MiningController::OnDestroy() {
    // Leaves the reference alone when another controller has since taken it over.
    if (Instance.get() == this) Instance = {};
}

}  // namespace Dravik::Tessel
