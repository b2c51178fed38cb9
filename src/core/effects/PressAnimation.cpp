/*
 * Shrinks a control on press and springs it back on release. OnPointerDown sets isClicked and
 * Release acts only while it is set, so a finger that leaves and then lifts starts one spring
 * back, not two. The tweens carry this object as their id, which lets Kill find them.
 */
#include "core/effects/PressAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PressAnimationBase::Awake() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) thisRect = rect;
    if (!thisRect) thisRect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    // The resting scale is always whole, whatever the object was built with.
    originScale = {1, 1, 1};
    // With scaleAdd 0.05 the pressed scale is 0.95 on each axis.
    targetScale = originScale - engine::Vec3{scaleAdd, scaleAdd, scaleAdd};
}

void PressAnimationBase::OnPointerDown(engine::ui::PointerEventData&) {
    auto* c = control();
    if (!c || !c->IsInteractable()) return;
    engine::Tweens::Kill(this);
    isClicked = true;
    ScaleTo(targetScale);
}

void PressAnimationBase::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}

void PressAnimationBase::OnPointerExit(engine::ui::PointerEventData&) {
    Release();
}

void PressAnimationBase::Release() {
    if (!isClicked) return;
    ScaleTo(originScale);
    isClicked = false;
}

void PressAnimationBase::ScaleTo(engine::Vec3 scale) {
    engine::Tweens::Scale(transform(), scale, timeScale)
        .SetEase(engine::Ease::OutElastic)
        .SetId(this)
        .SetUpdate(true);
}

void PressAnimationBase::OnDisable() {
    // A tween left running would go on changing the scale after the reset below.
    engine::Tweens::Kill(this);
    isClicked = false;
    transform().setLocalScale(originScale);
}
