#pragma once
// A tree of the chopping game: a tile that takes hits while it stands, falls to a stump (its
// colliders off, the stump shown) and is cleared when the stump is chopped away; it spawns the
// light-energy pick-ups that fly to the counter when tapped.
//
// A press on the tree's collider asks the game to chop it (`onChop`), a press on the stump asks
// it to chop the stump (`onChopStump`), a tapped pick-up asks it to claim (`onClaimLE`): the game
// root wires these, bound to its own lifetime, when it places the tree. Equip gives a catalogue
// tree template its colliders, stump press and hit point.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/world/SpriteRenderer.h"
#include "minigames/tilemap/Tile.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace Dravik::Tessel {
class MouseClickAction;
}

class TreeTile : public Tile, public engine::ui::IPointerDownHandler {
public:
    TreeTile() = default;
    TreeTile(const TreeTile&) = default;

    engine::Ref<engine::SpriteRenderer> rootImg;  // the stump
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::GameObject> chopEff;  // hit effect template
    engine::Ref<engine::GameObject> fallingLeavesEff;
    engine::Ref<engine::Transform> hitPosition;
    engine::Ref<engine::GameObject> deadTree;
    engine::Ref<Dravik::Tessel::MouseClickAction> woodPrefab;
    engine::Ref<Dravik::Tessel::MouseClickAction> keyPrefab;
    engine::Ref<Dravik::Tessel::MouseClickAction> LEPrefab;
    std::vector<std::vector<engine::Vec3>> paths;  // local flight paths of pick-ups
    int ObjectId = 0;
    int Health = 5;
    int TreeStumpHealth = 5;
    bool isBigTree = false;
    float woodBeginScale = 0, woodTargetScale = 0.15f, woodSwampTime = 1;
    float LEBeginScale = 0, LETargetScale = 0.6f, LESwampTime = 1;
    float keyBeginScale = 0, keyTargetScale = 0.3f, keySwampTime = 1;
    std::vector<engine::Ref<engine::GameObject>> items;  // pick-ups by spawn order
    float dur = 0.15f;
    engine::Vec3 streght{0.05f, 0, 0};
    int vib = 10;
    float randomness = 90;
    bool snaping = false;
    bool fadeout = true;

    // Wiring by the game root.
    std::function<void(TreeTile&)> onChop;
    std::function<void(TreeTile&)> onChopStump;
    std::function<void(TreeTile&, engine::GameObject& pickup)> onClaimLE;

    // The hit effect and the shake (of the stump once the tree is down, else of the tree).
    virtual void OnHit();
    // Colliders off, the stump shown, the tree's picture hidden.
    virtual void OnDead();
    // The stump hidden.
    virtual void OnTreeStumpDead();

    void SpawnLE();
    void OnLEClick(int index);
    void OnStaminaClick(int index);
    // The pick-up flies to the target's world place in 1 s on top of everything, then hides and
    // `done` runs.
    void ClaimLESuccess(engine::GameObject& pickup, const engine::Transform& target,
                        std::function<void()> done);
    void ClaimWoodSuccess(engine::GameObject& pickup, const engine::Transform& target,
                          std::function<void()> done);
    void OnWoodClick(int) {}
    void RandomSpawnLE() {}
    void SpawnWood() {}
    // The stump's press.
    void ChopTheTreeStump();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

    // Completes a catalogue tree template for play: a collider over the tree's picture (the
    // tree's `colliders`), a collider and a press on the stump, and the hit point.
    static void Equip(TreeTile& tree);

    std::string typeName() const override;

protected:
    void Awake() override;

private:
    void Claim(int index, const char* what, const char* error);
    static void FlyTo(engine::GameObject& pickup, const engine::Transform& target,
                      std::function<void()> done);
};
