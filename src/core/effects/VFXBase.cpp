/*
 * Times an effect from Show to Hide with one delayed call, identified by this object so that
 * either method can cancel it.
 */
#include "core/effects/VFXBase.h"

#include "core/effects/SmartPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/tween/Tweens.h"

void VFXBase::Show() {
    gameObject().SetActive(true);
    // With duration 1, a second Show at 0.6 s moves the hide from 1 s to 1.6 s.
    engine::Tweens::Kill(engine::TweenId(this));
    ++showCount_;
    shown_ = true;
    engine::Tweens::DelayedCall(duration, engine::WhileAlive(*this, &VFXBase::Hide))
        .SetId(engine::TweenId(this))
        .SetTarget(*this);
}

void VFXBase::Hide() {
    // After an early Hide the old timer must not cut short the copy's next show.
    engine::Tweens::Kill(engine::TweenId(this));
    shown_ = false;
    if (isDestroy) {
        engine::Destroy(&gameObject());
    } else {
        Module::Vrk::Pattern::SmartPool::Despawn(gameObject());
    }
}
