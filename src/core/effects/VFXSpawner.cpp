/*
 * Takes feedback effects from the pool, puts them under a parent and starts them. Spawn places a
 * copy by local position and SpawnAt by world position; both only place it, and ShowEffect or the
 * effect's own Show then starts the timer that ends it. The LE flight has a path of its own
 * because its callback must run whether or not a particle can fly. Awake publishes the instance
 * and fills the LE pools, and Update turns presses into tap sparks.
 */
#include "core/effects/VFXSpawner.h"

#include "core/effects/SmartPool.h"
#include "core/effects/VFXBase.h"
#include "core/effects/VFXLeFly.h"
#include "core/effects/VFXWater.h"
#include "core/ui/SoundController.h"
#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"

using Module::Vrk::Pattern::SmartPool;

namespace {

void PlaySound(EnumSound sound) {
    SoundController::Instance().PlaySoundOneShootMul(sound);
}

// Accepts null, so callers can pass on the result of Spawn or SpawnAt unchecked. A copy without
// VFXBase is only activated and gets no hide timer.
void ShowEffect(engine::GameObject* copy) {
    if (!copy) return;
    if (auto* effect = copy->GetComponent<VFXBase>()) {
        effect->Show();
    } else {
        copy->SetActive(true);
    }
}

}  // namespace

void VFXSpawner::Awake() {
    instance = this;
    // Templates left null are skipped; the others get their copies now, so the first harvest finds
    // them waiting.
    for (auto* prefab : {vfxLeStart.get(), vfxLeFly.get(), vfxLeReceive.get()}) {
        if (prefab) SmartPool::Preload(*prefab, kLePreload);
    }
}

void VFXSpawner::OnDestroy() {
    // Another spawner that woke later may have taken the slot, so it is cleared only while it
    // still names this one.
    if (instance.get() == this) instance = nullptr;
}

void VFXSpawner::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vec2 pointer = engine::Input::mousePosition();
    // Only x and y are used from here on; SpawnTap sets the depth itself.
    engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    SpawnTap(world.x, world.y);
}

engine::GameObject* VFXSpawner::Spawn(engine::GameObject* prefab, engine::Transform& parent,
                                      float x, float y) {
    if (!prefab) {
        engine::Log::Warning("VFXSpawner: an effect template is missing");
        return nullptr;
    }
    engine::GameObject* copy = SmartPool::Spawn(*prefab, {x, y, 0}, {});
    if (!copy) return nullptr;
    // The pool placed the copy in world space. The parent comes first, since local scale and
    // position count from it: (0, 0) then lands on the parent itself.
    copy->SetParent(&parent.gameObject(), false);
    copy->transform().setLocalScale({1, 1, 1});
    copy->transform().setLocalPosition({x, y, 0});
    return copy;
}

engine::GameObject* VFXSpawner::SpawnAt(engine::GameObject* prefab, engine::Transform& startPos,
                                        engine::Transform& parent, float scale) {
    if (!prefab) {
        engine::Log::Warning("VFXSpawner: an effect template is missing");
        return nullptr;
    }
    engine::Vec3 at = startPos.position();
    engine::GameObject* copy = SmartPool::Spawn(*prefab, at, {});
    if (!copy) return nullptr;
    copy->SetParent(&parent.gameObject(), false);
    // Set again after the change of parent, which may move the copy in the world.
    copy->transform().setPosition(at);
    copy->transform().setLocalScale({scale, scale, scale});
    return copy;
}

void VFXSpawner::SpawnTap(float x, float y) {
    SoundController::Instance().PlayClick();
    engine::GameObject* copy = Spawn(vfxTap.get(), transform(), x, y);
    if (!copy) return;
    // Spawn left the copy at local (x, y, 0), but the tap's coordinates are world ones, so the
    // position is set over.
    copy->transform().setPosition({x, y, kTapDepth});
    ShowEffect(copy);
}

// The crow chase and the watering effects sit on the card's box itself (local position 0).
void VFXSpawner::SpawnChaseCrow(engine::Transform& startPos) {
    PlaySound(EnumSound::UI_fx_chase_crows);
    ShowEffect(Spawn(vfxChaseWater.get(), startPos, 0, 0));
}

void VFXSpawner::SpawnWater(engine::Transform& startPos, int numWater) {
    PlaySound(EnumSound::UI_fx_Give_water_farm);
    PlaySound(EnumSound::UI_fx_Give_water_farm_earn_point);
    engine::GameObject* copy = Spawn(vfxWater.get(), startPos, 0, 0);
    if (!copy) return;
    // Show(int) also writes the amount; the plain Show behind ShowEffect would leave the label's
    // text as it was.
    if (auto* water = copy->GetComponent<VFXWater>()) {
        water->Show(numWater);
    } else {
        ShowEffect(copy);
    }
    // Comes after Show, which activates the copy. The name must match the state that BuildWater
    // gives the label of vfxWater.
    if (auto* animator = copy->GetComponentInChildren<engine::Animator>()) {
        animator->Play("give_water_number");
    }
}

void VFXSpawner::SpawnWaterWT(engine::Transform& startPos, int numWater) {
    PlaySound(EnumSound::UI_fx_water_worldtree);
    PlaySound(EnumSound::UI_fx_water_worldtree_earn_point);
    engine::GameObject* copy = Spawn(vfxWaterWT.get(), startPos, 0, 0);
    if (!copy) return;
    if (auto* water = copy->GetComponent<VFXWater>()) {
        water->Show(numWater);
    } else {
        ShowEffect(copy);
    }
}

void VFXSpawner::SpawnLeStart(engine::Transform& startPos) {
    PlaySound(EnumSound::UI_fx_LE_harvest_Sound_B_1);
    // startPos is both place and parent, so the burst moves along with it.
    ShowEffect(SpawnAt(vfxLeStart.get(), startPos, startPos, 1));
}

void VFXSpawner::SpawnLeFly(int index, engine::Transform& startPos, engine::Transform& target,
                            std::function<void(int)> callback) {
    // Each way out of this method without a flight calls back at once, so the LE numbers still
    // move when there is no particle.
    if (!vfxLeFly) {
        engine::Log::Warning("VFXSpawner: an effect template is missing");
        if (callback) callback(index);
        return;
    }
    engine::GameObject* copy = SmartPool::Spawn(*vfxLeFly, startPos.position(), {});
    if (!copy) {
        if (callback) callback(index);
        return;
    }
    // The pool hands the copy out active. It is switched off until parent, place and scale are
    // final, so that whatever starts on activation starts from there.
    copy->SetActive(false);
    copy->SetParent(&gameObject(), false);
    copy->transform().setPosition(startPos.position());
    copy->transform().setLocalScale({kLeFlyScale, kLeFlyScale, kLeFlyScale});
    copy->SetActive(true);
    if (auto* fly = copy->GetComponent<VFXLeFly>()) {
        // The callback is moved away only in this branch, so the one below can still call it.
        fly->Show(index, startPos, target, std::move(callback));
    } else if (callback) {
        callback(index);
    }
}

void VFXSpawner::SpawnLeReceive(engine::Transform& startPos, std::function<void()> /*callback*/) {
    PlaySound(EnumSound::UI_fx_LE_harvest_Sound_B_2);
    // Parented to the spawner rather than to startPos, so the flash does not follow startPos
    // afterwards.
    ShowEffect(SpawnAt(vfxLeReceive.get(), startPos, transform(), 1));
}
