/*
 * Assembles the scene parts that tile-map mini-games share, in three steps. The world is built
 * first, and its pointers are then copied into the game along with the default config. The canvas
 * comes last, because its level badge is built from `game.config`, which the wiring step sets.
 * From then on the badge and the complete button call back into the game.
 */
#include "minigames/frame/MiniGameSceneParts.h"

#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MobileInputHandler.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/views/ProgressionViews.h"
#include "minigames/frame/BaseMiniGame.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace Dravik::Tessel {

using engine::GameObject;

MiniGameWorld BuildMiniGameWorld(GameObject& root, const MiniGameCameraLook& look) {
    MiniGameWorld world;
    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition({0, 0, -10});
    world.camera = &cameraObject.AddComponent<engine::Camera>();
    // Not clamped to the zoom limits here, so a look should keep its size between them, as the
    // defaults do with 5 between 3 and 8.
    world.camera->orthographicSize = look.size;
    auto& input = GameObject::Create("TouchInput", &root).AddComponent<MobileInputHandler>();
    world.cameraControl = &cameraObject.AddComponent<CameraMobileControl>();
    world.cameraControl->Cam = world.camera;
    world.cameraControl->touchInputController = &input;
    world.cameraControl->CamZoomMin = look.zoomMin;
    world.cameraControl->CamZoomMax = look.zoomMax;

    world.templates = &GameObject::Create("Templates", &root);
    // Switched off before the tile catalogue loads into it, so the templates are never active in
    // the scene.
    world.templates->SetActive(false);
    GameObject& mapObject = GameObject::Create("Map", &root);
    world.mapGenerator = &mapObject.AddComponent<MapGenerator>();
    world.mapGenerator->tileObject =
        TileCatalogue::Load(*world.templates, engine::ui::UiSystem::Current().sprites());
    world.mapGenerator->tileParent = &GameObject::Create("Tiles", &mapObject).transform();
    // The struct holds plain pointers to components on objects under `root`, so it is valid only
    // while those objects live.
    return world;
}

void WireMiniGameFrame(BaseMiniGame& game, const MiniGameWorld& world) {
    game.config = GatheringProgressionConfig::Default();
    game.mapGenerator = world.mapGenerator;
    game.cameraMobileControl = world.cameraControl;
    game.cameraPaddingBound = {-1, -1, 2, 2};
}

GameObject& BuildMiniGameCanvas(const std::string& name, int sortingOrder, BaseMiniGame& game) {
    GameObject& canvas = AppViews::BuildAppCanvas(name);
    // A canvas object without this component is left at its existing order.
    if (auto* drawn = canvas.GetComponent<engine::ui::Canvas>())
        drawn->setSortingOrder(sortingOrder);
    LevelMiniGameView& badge = ProgressionViews::BuildLevelBadge(canvas, 40, 1640, game.config);
    auto& badgeButton = badge.gameObject().AddComponent<engine::ui::Button>();
    badgeButton.onClick.AddListener(game, &BaseMiniGame::LevelProgressionClick);
    // Gives the game the badge built from its config.
    game.levelView = &badge;
    auto& complete = AppViews::MakeButton(canvas, "BtnCompleteGame", 400, 1680, 340, 130,
                                          AppViews::ButtonStyle::Green, "Complete");
    complete.onClick.AddListener(game, &BaseMiniGame::CompleteGame);
    return canvas;
}

}  // namespace Dravik::Tessel
