#pragma once
// The chopping game's scene ("Gathering"), loaded by the trip on top of the route map for
// chopping and boss nodes: its own main camera with pan and zoom, the map builder with the tile
// art and its trees made ready for play, the chopping maps, the pick-up spawner, the hammer, the
// game's root, and a canvas under the trip's with the complete button, the level badge, and the
// start and end panels. The skip is the trip's skip button; light-energy pick-ups fly to the
// trip's stamina counter.
namespace Dravik::Tessel {

class GatheringMiniGame;

inline constexpr const char* kGatheringScene = "Gathering";

struct GatheringLook {
    static constexpr float kCameraSize = 5.5f;  // orthographic size at start, world units
    static constexpr float kCameraY = 3;        // the maps stand above the origin
    static constexpr float kZoomMin = 3;
    static constexpr float kZoomMax = 8;
    static constexpr int kCanvasOrder = -1;  // under the trip's popups
};

GatheringMiniGame& BuildGatheringScene();

}  // namespace Dravik::Tessel
