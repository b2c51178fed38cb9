#include "core/effects/AutoDestroy.h"

#include "engine/scene/GameObject.h"

void AutoDestroy::OnEnable() {
    waiting_ = true;
    corou = StartRoutine(WaitAndRemove());
}

void AutoDestroy::OnDisable() {
    // A disable cuts the wait short; one caused by our own recycling does nothing more.
    if (!waiting_) return;
    StopRoutine(corou);
    Remove();
}

engine::Routine AutoDestroy::WaitAndRemove() {
    co_await engine::WaitSeconds(duration);
    Remove();
}

void AutoDestroy::Remove() {
    waiting_ = false;
    if (isDestroy)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}
