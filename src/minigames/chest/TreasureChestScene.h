#pragma once
// The chest game's scene ("TreasureChest"), loaded by the trip on top of the route map: its own
// main camera with pan and zoom, the map builder with the tile art, the chest maps and
// template, the game's root, and a canvas under the trip's with the complete button and the
// level badge (which opens the trip's level popup). The skip is the trip's skip button.
namespace Dravik::Tessel {

class TreasureChestMiniGame;

inline constexpr const char* kTreasureChestScene = "TreasureChest";

struct TreasureChestLook {
    static constexpr float kCameraSize = 5;  // orthographic size at start, world units
    static constexpr float kZoomMin = 3;
    static constexpr float kZoomMax = 8;
    static constexpr int kCanvasOrder = -1;  // under the trip's popups
};

TreasureChestMiniGame& BuildTreasureChestScene();

}  // namespace Dravik::Tessel
