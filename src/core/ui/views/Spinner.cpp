/*
 * Runs an endless linear rotation tween on the object's transform from enabling until disabling.
 */
#include "core/ui/views/Spinner.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace AppViews {

void Spinner::OnEnable() {
    // Clears the angle a killed turn left behind.
    transform().setLocalEulerAngles({0, 0, 0});
    engine::Tweens::LocalRotateZ(transform(), -360, secondsPerTurn,
                                 engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(true);
}

void Spinner::OnDisable() {
    // The tween loops without end, so it must be killed here.
    engine::Tweens::KillTarget(transform());
}

}  // namespace AppViews
