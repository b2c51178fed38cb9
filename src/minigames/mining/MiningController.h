#pragma once
// The swinging pivot of the mining hook and its rope. The pivot swings 80 -> 0 -> -80 -> 0 -> 80
// degrees in four 0.8 s legs (quadratic in and out), forever; a shot pauses the swing and the
// hook's return resumes it. Each frame the rope is drawn from the hook's end to the pivot, and
// a down-arrow key or primary button press shoots when the hook swings, the time scale is 1
// and the game's `checkFire` allows it (which is where the shot's stamina is paid), so a shot
// that cannot fire is never charged.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class LineRenderer;
class Transform;
}  // namespace engine

namespace Dravik::Tessel {

class MinerControl;

class MiningController : public engine::Component {
public:
    static constexpr float kSwingDegrees = 80;
    static constexpr float kSwingLegSeconds = 0.8f;
    static constexpr float kRopeTexture = 0.16f;  // units per repeat of the rope's texture
    static constexpr int kRopeSortingOrder = 9;

    inline static engine::Ref<MiningController> Instance;

    engine::Ref<MinerControl> miner;
    engine::Ref<engine::Animator> _ske;
    engine::Ref<engine::LineRenderer> _day;  // the rope; its texture scale is its material's
    engine::Ref<engine::Transform> _Moc;     // the hook's end of the rope
    engine::Ref<engine::Transform> _Origin;  // the swinging pivot

    // Wiring by the game root: may a shot start (pays its stamina when it may).
    std::function<bool()> checkFire;

    // A shot may be asked for: the hook swings and the time scale is 1.
    bool CanFire() const;
    // Pauses the swing and shoots the hook (nothing when it cannot fire).
    void Fire();
    // Resumes the swing.
    void StartLean();
    void OpenSound(std::string_view name) const;

    std::string typeName() const override { return "MiningController"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawRope();
};

}  // namespace Dravik::Tessel
