#pragma once
// The mining game's scene ("Mining"), loaded by the trip on top of the route map: its own
// camera over a field of earth, the miner on the surface with the swinging pivot, rope and
// hook, the item templates (tagged "gold", each with a box collider) and a ready-made field for
// a game without a row, and a canvas under the trip's with the timer, the boom and direction
// buttons, the start panel, the fly-to-bag effect, the complete button and the level badge.
// The skip is the trip's skip button.
namespace Dravik::Tessel {

class MiningMiniGame;

inline constexpr const char* kMiningScene = "Mining";

struct MiningLook {
    static constexpr float kCameraSize = 7;  // orthographic size, world units
    static constexpr float kSurfaceY = 1.6f;
    static constexpr float kPivotY = 1.55f;
    static constexpr int kCanvasOrder = -1;  // under the trip's popups
};

MiningMiniGame& BuildMiningScene();

}  // namespace Dravik::Tessel
