/*
 * Runs one hook cycle through two flags. `_isFire` makes Update move the hook and sense the field
 * each frame; a hit, or leaving the view, hands over to BackToOrigin, which swaps the flags and
 * starts a tween. The tween's completion, Landed, clears `_isBack` and tells the controller to
 * resume the swing. `_gold` carries a hooked item from Sense to Landed.
 */
#include "minigames/mining/MinerControl.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/visibility/VisibilitySystem.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MiningController.h"

namespace Dravik::Tessel {

void MinerControl::ApplySpeedUp(float percent) {
    // With percent 50 the speeds become 9 and 18, whatever they were before the call.
    fireSpeed = kBaseFireSpeed + kBaseFireSpeed * percent / 100;
    backSpeed = kBaseBackSpeed + kBaseBackSpeed * percent / 100;
}

void MinerControl::OnEnable() {
    engine::VisibilitySystem::Current().Watch(*this);
}

void MinerControl::OnDisable() {
    engine::VisibilitySystem::Current().Unwatch(*this);
}

void MinerControl::Start() {
    if (_ani) _ani->Play("normal");
    _Stone.clear();
    _isItemStreng = false;
}

void MinerControl::Update() {
    if (!_isFire) return;
    const engine::Affine2D m = transform().LocalToWorld();
    engine::Vec2 down{-m.c, -m.d};
    const float length = down.Length();
    // Normalising takes the transform's scale out of the step, so the speed depends on `fireSpeed`
    // alone; the test avoids dividing by zero.
    if (length > 0) down = down / length;
    const float step = fireSpeed * engine::Time::smoothDeltaTime();
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x + down.x * step, p.y + down.y * step, p.z});
    Sense();
}

void MinerControl::Sense() {
    if (!Ori || !Dir) return;
    const engine::Vec3 from = Ori->position(), to = Dir->position();
    engine::QueryFilter filter;
    filter.tag = GoldControl::kTag;
    const engine::RaycastHit2D found =
        engine::PhysicsWorld::Current().Raycast({from.x, from.y}, {to.x, to.y}, filter);
    if (!found) return;
    GoldControl* item = found.collider->gameObject().GetComponentInParent<GoldControl>();
    _isFire = false;
    if (!item) {
        BackToOrigin(1);
        return;
    }
    // Stored before `hit` is asked, because a refusal goes to destroyNoom, which destroys whatever
    // `_gold` holds.
    _gold = engine::Ref<engine::GameObject>(&item->gameObject());
    if (hit && !hit(*item)) {
        destroyNoom();
        return;
    }
    resultCollision = item->CollisionMoc();
    // As a child of the hook at local zero, the item follows the reel's tween without any movement
    // code of its own.
    item->gameObject().SetParent(&gameObject(), false);
    item->transform().setLocalPosition({0, 0, 0});
    item->transform().setLocalEulerAngles({0, 0, 0});
    BackToOrigin(resultCollision[0]);
}

void MinerControl::OnBecameInvisible() {
    // Only a shooting hook turns back here: a reel under way is not started twice.
    if (_isFire) BackToOrigin(1);
}

void MinerControl::BackToOrigin(float weight) {
    _isFire = false;
    _isBack = true;
    if (_ani) _ani->Play("back");
    if (gameObject().activeInHierarchy()) {
        // Stopping the earlier routine first keeps a single sound loop when destroyNoom restarts a
        // reel already under way.
        StopRoutine(dragSound_);
        dragSound_ = StartRoutine(DragSound());
    }
    const engine::Vec3 d = transform().localPosition() - kRestPosition;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Weight 2 over a distance of 6 at speed 12 takes 1 second; a speed of zero or less gives time
    // 0 rather than a division by zero.
    const float time = backSpeed > 0 ? weight * distance / backSpeed : 0;
    engine::Log::Info("time " + std::to_string(time));
    engine::Tweens::LocalMove(transform(), kRestPosition, time)
        .OnComplete(engine::WhileAlive(*this, &MinerControl::Landed));
}

void MinerControl::Landed() {
    engine::GameObject* item = _gold.get();
    engine::Log::Info(std::string("local move ") + (item ? item->name() : "null"));
    _isBack = false;
    StopRoutine(dragSound_);
    if (item) {
        engine::Log::Info("IsBack add score");
        engine::Ref<GoldControl> gold(item->GetComponent<GoldControl>());
        if (dragDone) dragDone(gold);
        // Destroyed only after `dragDone` has returned, so the callback can still read the item's
        // type and score.
        engine::Destroy(item);
    } else {
        engine::Log::Info("Gold null");
    }
    // Cleared so that a later empty reel does not report this item again.
    _gold = {};
    if (controller) controller->StartLean();
    if (_ani) _ani->Play("normal");
}

void MinerControl::destroyNoom() {
    if (engine::GameObject* item = _gold.get()) engine::Destroy(item);
    _gold = {};
    // The running reel must go before BackToOrigin starts another, or two tweens would move the
    // same transform.
    engine::Tweens::KillTarget(transform());
    BackToOrigin(1);
}

// Stops both motions: the shot through the flag Update tests each frame, the reel through its
// tween.
void MinerControl::EndGame() {
    _isFire = false;
    engine::Tweens::KillTarget(transform());
}

bool MinerControl::boom() const {
    return _isBack && _gold && engine::Preferences::Main().GetInt("itemboom") > 0;
}

// Also drops references whose stones are already gone, so the list does not collect dead entries.
void MinerControl::ForgetStone(const engine::GameObject& stone) {
    std::erase_if(
        _Stone, [&](const engine::Ref<engine::GameObject>& s) { return !s || s.get() == &stone; });
}

// Has no end of its own; it runs until Landed or a new reel stops it through `dragSound_`.
engine::Routine MinerControl::DragSound() {
    while (true) {
        if (controller) controller->OpenSound("drag");
        co_await engine::WaitSeconds(0.75f);
    }
}

}  // namespace Dravik::Tessel
