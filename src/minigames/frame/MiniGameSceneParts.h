#pragma once
// What the scene of every mini-game played on a tile map is built from: the game's own main
// camera with pan and zoom, the inactive holder of templates, the map builder with the tile art,
// and the canvas under the trip's with the level badge (which opens the trip's level popup) and
// the complete button. The skip is the trip's skip button.
#include <string>

#include "engine/scene/GameObject.h"

class MapGenerator;

namespace engine {
class Camera;
}

namespace Dravik::Tessel {

class BaseMiniGame;
class CameraMobileControl;

struct MiniGameCameraLook {
    float size = 5;  // orthographic size at start, world units
    float zoomMin = 3;
    float zoomMax = 8;
};

struct MiniGameWorld {
    engine::Camera* camera = nullptr;
    CameraMobileControl* cameraControl = nullptr;
    engine::GameObject* templates = nullptr;  // inactive: copies are switched on
    MapGenerator* mapGenerator = nullptr;
};

// The camera, the templates and the map builder under `root`.
MiniGameWorld BuildMiniGameWorld(engine::GameObject& root, const MiniGameCameraLook& look);
// Hands the world to the game's frame: its map, camera and padding, the tool tables.
void WireMiniGameFrame(BaseMiniGame& game, const MiniGameWorld& world);
// The game's canvas (inactive), drawn at `sortingOrder` under the trip's, with the level badge
// and the complete button wired to `game`.
engine::GameObject& BuildMiniGameCanvas(const std::string& name, int sortingOrder,
                                        BaseMiniGame& game);

}  // namespace Dravik::Tessel
