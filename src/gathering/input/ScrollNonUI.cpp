/*
 * Lets the pointer drag an object in the world and tweens it back into range on release. Pressing
 * stores the offset between pointer and object, Update keeps that offset while the drag lasts, and
 * release starts the return.
 */
#include "gathering/input/ScrollNonUI.h"

#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Dravik::Tessel {

engine::Camera* ScrollNonUI::MainCamera() {
    // A camera that woke after this object is found on first use.
    if (!mainCamera_) {
        mainCamera_ = engine::Camera::main();
        if (mainCamera_)
            zDisplacement_ = transform().position().z - mainCamera_->transform().position().z;
    }
    return mainCamera_.get();
}

void ScrollNonUI::Awake() {
    MainCamera();
}

engine::Vec3 ScrollNonUI::PointerWorldPosition() {
    engine::Camera* camera = MainCamera();
    // Without a camera the pointer counts as the object's own position, so a drag leaves it in
    // place.
    if (!camera) return transform().position();
    const engine::Vec2 pointer = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, zDisplacement_});
}

void ScrollNonUI::OnPointerDown(engine::ui::PointerEventData&) {
    // Keeps the grabbed point under the pointer: grabbed at x 3 with the object at 1, a pointer at
    // 5 puts it at 3.
    pointerDisplacement_ = PointerWorldPosition() - transform().position();
    engine::Tweens::KillTarget(transform(), false);
    dragging_ = true;
}

void ScrollNonUI::Update() {
    if (!dragging_) return;
    const engine::Vec3 pointer = PointerWorldPosition();
    const engine::Vec3 current = transform().position();
    const float x = freezeX ? current.x : pointer.x - pointerDisplacement_.x;
    const float y = freezeY ? current.y : pointer.y - pointerDisplacement_.y;
    transform().setPosition({x, y, current.z});
}

void ScrollNonUI::OnPointerUp(engine::ui::PointerEventData&) {
    dragging_ = false;
    TweenBack();
}

void ScrollNonUI::TweenBack() {
    const engine::Vec3 local = transform().localPosition();
    auto back = [](float value, const FloatMinMax& range, float& to) {
        if (value >= range.min && value <= range.max) return false;
        to = value < range.min ? range.min : range.max;
        return true;
    };
    float to = 0;
    // Only the free axis springs back, in local coordinates although dragging uses world ones.
    // With neither axis frozen nothing returns; with both, x is still checked.
    if (freezeY) {
        if (back(local.x, xConstraints, to))
            engine::Tweens::LocalMoveX(transform(), to, tweenBackDuration).SetEase(tweenBackEase);
    } else if (freezeX) {
        if (back(local.y, yConstraints, to))
            engine::Tweens::LocalMoveY(transform(), to, tweenBackDuration).SetEase(tweenBackEase);
    }
}

}  // namespace Dravik::Tessel
