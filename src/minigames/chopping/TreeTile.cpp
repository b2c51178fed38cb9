/*
 * Carries out what a tree does when it is pressed, hit, felled or cleared, and handles the
 * pick-ups it releases. Presses are only passed on through callbacks; the tree decides nothing
 * about them and never lowers its own Health, which OnHit merely reads. Pick-ups are kept in a
 * list whose positions serve as their ids, from spawning through tapping to claiming. Equip
 * prepares a template and sets the stump object, which Awake needs in order to hook up the stump's
 * press.
 */
#include "minigames/chopping/TreeTile.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/BoxCollider.h"
#include "gathering/input/MouseClickAction.h"

using Dravik::Tessel::MouseClickAction;

std::string TreeTile::typeName() const {
    return "TreeTile";
}

void TreeTile::Awake() {
    // A tree without a stump object at this point gets no stump press, so Equip has to come first.
    if (!deadTree) return;
    if (auto* press = deadTree->GetComponent<MouseClickAction>())
        press->onMouseDown.AddListener(*this, &TreeTile::ChopTheTreeStump);
}

void TreeTile::OnPointerDown(engine::ui::PointerEventData&) {
    if (onChop) onChop(*this);
}

void TreeTile::ChopTheTreeStump() {
    if (onChopStump) onChopStump(*this);
}

void TreeTile::OnHit() {
    // Without a hit point the effect appears at the tree's own position.
    engine::Transform* at = hitPosition ? hitPosition.get() : &transform();
    if (chopEff) {
        engine::GameObject& effect = engine::Instantiate(*chopEff, &gameObject());
        // Switched on explicitly, so that a template kept inactive still gives a visible effect.
        effect.SetActive(true);
        effect.transform().setPosition(at->position());
        engine::Destroy(&effect, 3.0);
    }
    engine::Transform* target = nullptr;
    // At Health 1 the standing picture shakes, at 0 or below the stump does. The caller therefore
    // has to update Health before calling OnHit.
    if (Health <= 0)
        target = deadTree ? &deadTree->transform() : nullptr;
    else
        target = sprite ? &sprite->transform() : nullptr;
    if (!target) return;
    // Ends the shake of the previous hit, so quick taps do not leave two tweens driving the same
    // transform.
    engine::Tweens::KillTarget(*target);
    engine::Tweens::ShakePosition(*target, dur, streght, {vib, randomness, snaping, fadeout});
}

void TreeTile::OnDead() {
    // With these off, presses no longer reach the standing tree. The stump's own collider is not
    // in this list and stays usable.
    for (auto& collider : colliders) {
        if (collider) collider->setEnabled(false);
    }
    if (deadTree) deadTree->SetActive(true);
    // The picture is on the tree's own object, the stump's parent: only the renderer goes.
    if (sprite) sprite->setEnabled(false);
}

void TreeTile::OnTreeStumpDead() {
    if (deadTree) deadTree->SetActive(false);
}

void TreeTile::SpawnLE() {
    if (!LEPrefab) return;
    engine::GameObject& pickup = engine::Instantiate(LEPrefab->gameObject(), &gameObject());
    pickup.SetActive(true);
    items.emplace_back(&pickup);
    // The listener remembers this position, so entries must not be removed or reordered while
    // pick-ups can be tapped. The third pick-up, for example, has index 2.
    const int index = static_cast<int>(items.size()) - 1;
    if (auto* press = pickup.GetComponent<MouseClickAction>()) {
        // The pick-up is the tree's child: the listener cannot outlive the tree.
        press->onMouseDown.AddListener([this, index] { OnLEClick(index); });
    }
    engine::Transform& t = pickup.transform();
    // By default it grows from nothing to 0.6 in one second.
    t.setLocalScale({LEBeginScale, LEBeginScale, LEBeginScale});
    engine::Tweens::Scale(t, LETargetScale, LESwampTime);
    if (paths.empty()) return;  // no path: it grows where it is
    // The upper bound is exclusive: three paths give 0, 1 or 2.
    const auto& path = paths[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(paths.size())))];
    // Uses the same duration as the growth, so both end together. The path is in the tree's local
    // space, as the pick-up is its child.
    engine::Tweens::LocalPath(t, path, LESwampTime);
}

void TreeTile::OnLEClick(int index) {
    Claim(index, "OnLeClick ", "Error wood index ");
}

void TreeTile::OnStaminaClick(int index) {
    Claim(index, "OnStaminaClick ", "Error OnStaminaClick index ");
}

void TreeTile::Claim(int index, const char* what, const char* error) {
    engine::Log::Info(what + std::to_string(index));
    // The range is tested before the slot is read. A slot whose pick-up has been destroyed counts
    // as an error too.
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[size_t(index)]) {
        engine::Log::Error(error + std::to_string(index));
        return;
    }
    engine::GameObject& pickup = *items[size_t(index)];
    // Disabled before the callback, so a second tap cannot claim the same pick-up again.
    if (auto* collider = pickup.GetComponent<engine::Collider>()) collider->setEnabled(false);
    if (onClaimLE) onClaimLE(*this, pickup);
}

void TreeTile::FlyTo(engine::GameObject& pickup, const engine::Transform& target,
                     std::function<void()> done) {
    if (auto* renderer = pickup.GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = 1000;
    // A weak handle lets the completion step see whether the pick-up still exists. `done` is
    // called either way, so the caller's counting does not depend on it.
    engine::Ref<engine::GameObject> flying(&pickup);
    // The target position is read once, at the start: a target that moves later does not bend the
    // flight.
    engine::Tweens::Move(pickup.transform(), target.position(), 1)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([flying, done = std::move(done)] {
            if (flying) flying->SetActive(false);
            if (done) done();
        });
}

void TreeTile::ClaimLESuccess(engine::GameObject& pickup, const engine::Transform& target,
                              std::function<void()> done) {
    FlyTo(pickup, target, std::move(done));
}

void TreeTile::ClaimWoodSuccess(engine::GameObject& pickup, const engine::Transform& target,
                                std::function<void()> done) {
    FlyTo(pickup, target, std::move(done));
}

void TreeTile::Equip(TreeTile& tree) {
    engine::GameObject& object = tree.gameObject();
    // Stands in for the picture's size when the tree has no sprite.
    engine::Vec2 size{1, 1.5f};
    if (tree.sprite && tree.sprite->sprite) size = tree.sprite->sprite->WorldSize();
    // Pictures stand on their bottom corner: the crown is above the object's place.
    auto& box = object.AddComponent<engine::BoxCollider>();
    // A 1 by 1.5 picture gets a 0.7 by 1.2 box centred at height 0.75, so it covers heights 0.15
    // to 1.35 and leaves the margins free.
    box.size = {size.x * 0.7f, size.y * 0.8f};
    box.offset = {0, size.y * 0.5f};
    tree.colliders = {engine::Ref<engine::Collider>(&box)};
    auto& hit = engine::GameObject::Create("HitPosition", &object);
    hit.transform().setLocalPosition({0, size.y * 0.3f, 0});
    tree.hitPosition = &hit.transform();
    // A tree without a stump picture is complete here; its deadTree is not set.
    if (!tree.rootImg) return;
    engine::GameObject& stump = tree.rootImg->gameObject();
    engine::Vec2 stumpSize{size.x * 0.5f, size.y * 0.3f};
    if (tree.rootImg->sprite) stumpSize = tree.rootImg->sprite->WorldSize();
    auto& stumpBox = stump.AddComponent<engine::BoxCollider>();
    stumpBox.size = {stumpSize.x * 0.7f, stumpSize.y};
    stumpBox.offset = {0, stumpSize.y * 0.5f};
    stump.AddComponent<MouseClickAction>();
    // This link is what Awake, OnDead and OnTreeStumpDead use to find the stump.
    tree.deadTree = &stump;
}
