#include "minigames/chest/TreasureChestScene.h"

#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/input/MobileInputHandler.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/views/ProgressionViews.h"
#include "minigames/chest/TreasureChestDataServer.h"
#include "minigames/chest/TreasureChestMiniGame.h"
#include "minigames/chest/TreasureChestTemplate.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace Dravik::Tessel {

using engine::GameObject;

TreasureChestMiniGame& BuildTreasureChestScene() {
    engine::SpriteCache* sprites = engine::ui::UiSystem::Current().sprites();
    GameObject& root = GameObject::Create("TreasureChestMiniGame");
    root.SetActive(false);

    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = TreasureChestLook::kCameraSize;
    auto& input = GameObject::Create("TouchInput", &root).AddComponent<MobileInputHandler>();
    auto& cameraControl = cameraObject.AddComponent<CameraMobileControl>();
    cameraControl.Cam = &camera;
    cameraControl.touchInputController = &input;
    cameraControl.CamZoomMin = TreasureChestLook::kZoomMin;
    cameraControl.CamZoomMax = TreasureChestLook::kZoomMax;

    // Templates stay off; their copies are switched on.
    GameObject& templates = GameObject::Create("Templates", &root);
    templates.SetActive(false);
    GameObject& mapObject = GameObject::Create("Map", &root);
    auto& builder = mapObject.AddComponent<MapGenerator>();
    builder.tileObject = TileCatalogue::Load(templates, sprites);
    builder.tileParent = &GameObject::Create("Tiles", &mapObject).transform();

    auto& maps = GameObject::Create("TreasureChestDataServer", &root)
                     .AddComponent<TreasureChestDataServer>();
    maps.LoadAssetMaps();

    auto& game = root.AddComponent<TreasureChestMiniGame>();
    game.type = MiniGameType::TreasureChest;
    game.config = GatheringProgressionConfig::Default();
    game.mapGenerator = &builder;
    game.cameraMobileControl = &cameraControl;
    game.cameraPaddingBound = {-1, -1, 2, 2};
    game.dataServer = &maps;
    game.treasureChestPrefab = &TreasureChestTemplate::Make(templates, sprites);

    GameObject& canvas = AppViews::BuildAppCanvas("TreasureChestUI");
    if (auto* drawn = canvas.GetComponent<engine::ui::Canvas>())
        drawn->setSortingOrder(TreasureChestLook::kCanvasOrder);
    LevelMiniGameView& badge = ProgressionViews::BuildLevelBadge(canvas, 40, 1640, game.config);
    auto& badgeButton = badge.gameObject().AddComponent<engine::ui::Button>();
    badgeButton.onClick.AddListener(static_cast<BaseMiniGame&>(game),
                                    &BaseMiniGame::LevelProgressionClick);
    game.levelView = &badge;
    auto& complete = AppViews::MakeButton(canvas, "BtnCompleteGame", 400, 1680, 340, 130,
                                          AppViews::ButtonStyle::Green, "Complete");
    complete.onClick.AddListener(static_cast<BaseMiniGame&>(game), &BaseMiniGame::CompleteGame);

    canvas.SetActive(true);
    root.SetActive(true);
    return game;
}

}  // namespace Dravik::Tessel
