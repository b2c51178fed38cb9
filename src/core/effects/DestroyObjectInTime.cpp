#include "core/effects/DestroyObjectInTime.h"

#include "core/effects/SmartPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/tween/Tweens.h"

void DestroyObjectInTime::OnEnable() {
    // Real time, not bound to this component: a disable does not cancel it.
    engine::Tweens::DelayedCall(time, engine::WhileAlive(*this, &DestroyObjectInTime::Remove),
                                true);
}

void DestroyObjectInTime::Remove() {
    try {
        if (isDestroy)
            engine::Destroy(&gameObject());
        else
            Module::Vrk::Pattern::SmartPool::Despawn(gameObject());
    } catch (...) {
        // An object that can no longer be removed stays as it is.
    }
}
