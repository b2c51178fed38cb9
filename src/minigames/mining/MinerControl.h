#pragma once
// The mining hook. While shooting it moves along its own down direction and senses the field
// with a segment from `Ori` to `Dir` (items tagged "gold"); it stops at the first item, asks the
// game whether it may take it (`hit`), and reels back with the item's weight to (0, -0.31, 0)
// under the rope's end, where it reports the item (`dragDone`) and destroys it. Leaving the
// camera's view while shooting reels it back with weight 1.
//
// The game root wires `hit`, `dragDone` and `controller` (bound to its own lifetime) and calls
// ApplySpeedUp at each start: speeds always come from the base speeds, so they never compound.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/visibility/VisibilityHandler.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Dravik::Tessel {

class GoldControl;
class MiningController;

class MinerControl : public engine::Component, public engine::IVisibilityHandler {
public:
    static constexpr float kBaseFireSpeed = 6;
    static constexpr float kBaseBackSpeed = 12;
    static constexpr engine::Vec3 kRestPosition{0, -0.31f, 0};

    float fireSpeed = kBaseFireSpeed;  // units per second
    float backSpeed = kBaseBackSpeed;  // units per second
    engine::Ref<engine::Transform> Ori;
    engine::Ref<engine::Transform> Dir;
    engine::Ref<engine::Animator> _ani;  // "normal", "back"
    bool _isPause = false;
    bool _isFire = false;
    bool _isBack = false;
    std::array<float, 2> resultCollision{};  // weight and score of the hooked item
    engine::Ref<engine::GameObject> _gold;
    std::vector<engine::Ref<engine::GameObject>> _Stone;
    bool _isItemStreng = false;

    // Wiring by the game root.
    std::function<bool(GoldControl& item)> hit;              // may the hook take it
    std::function<void(engine::Ref<GoldControl>)> dragDone;  // a landed item
    engine::Ref<MiningController> controller;

    // Both speeds raised by `percent` of the base speeds.
    void ApplySpeedUp(float percent);
    // Reels back to the rest position in weight * distance / backSpeed seconds.
    void BackToOrigin(float weight);
    // Destroys the hooked item and reels back empty.
    void destroyNoom();
    void Fire() { _isFire = true; }
    void EndGame();
    // Reeling an item while the preference "itemboom" is above 0.
    bool boom() const;
    // Swinging: neither shooting nor reeling.
    bool idle() const { return !_isFire && !_isBack; }
    void ForgetStone(const engine::GameObject& stone);

    void OnBecameVisible() override {}
    void OnBecameInvisible() override;

    std::string typeName() const override { return "MinerControl"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Sense();
    // The reel's end: the item reported and destroyed, the swing resumed.
    void Landed();
    engine::Routine DragSound();
    engine::RoutineHandle dragSound_;
};

}  // namespace Dravik::Tessel
