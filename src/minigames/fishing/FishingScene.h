#pragma once
// The fishing game's scene ("Fishing"), loaded by the trip on top of the route map: its own main
// camera with pan and zoom, the map builder with the tile art and the fishing maps, the rods,
// the pick-up spawner, the game's root, and a canvas under the trip's with the fishing screen,
// its popups and toast, the complete button and the level badge (which opens the trip's level
// popup); the pull game's tuning panel too when the `dev-tools` setting is on. The skip is the
// trip's skip button.
namespace engine {
class GameObject;
}

namespace Dravik::Tessel {

class FishingMiniGame;

inline constexpr const char* kFishingScene = "Fishing";

struct FishingLook {
    static constexpr float kCameraSize = 5;  // orthographic size at start, world units
    static constexpr float kZoomMin = 3;
    static constexpr float kZoomMax = 8;
    static constexpr int kCanvasOrder = -1;  // under the trip's popups
    // The cast budget and its price per cast.
    static constexpr int kLightEnergy = 100;
    static constexpr int kPriceFishing = 10;
};

FishingMiniGame& BuildFishingScene();
// The same with the root added by `addRoot` to the (inactive) root object, e.g. a kind of the
// game that records its steps.
FishingMiniGame& BuildFishingScene(FishingMiniGame& (*addRoot)(engine::GameObject& root));

}  // namespace Dravik::Tessel
