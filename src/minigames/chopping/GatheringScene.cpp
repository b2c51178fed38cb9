/*
 * Assembles the chopping scene in code and returns its game component. The root object is created
 * inactive and filled step by step: the shared world with camera and map builder, the tree
 * templates, the maps, the pick-up spawner, then the game itself. The game holds pointers to these
 * parts, so each part is built before it is handed over. Links to the running trip are optional.
 * The canvas is built once the game exists, and both are switched on at the very end, when the
 * wiring is complete.
 */
#include "minigames/chopping/GatheringScene.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/trip/GatheringManager.h"
#include "minigames/chopping/ChoppingTemplates.h"
#include "minigames/chopping/GatheringDataServer.h"
#include "minigames/chopping/GatheringMiniGame.h"
#include "minigames/chopping/UiPointInWorld.h"
#include "minigames/frame/MiniGameSceneParts.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/pickups/PickupTemplates.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

using engine::GameObject;
using namespace AppViews;

namespace {

// A panel over the middle of the screen with a title, a line and, when given, a button.
engine::ui::CanvasGroup& Panel(GameObject& canvas, const char* name, const char* title,
                               const char* line, engine::ui::Text** lineText) {
    GameObject& panel = Place(canvas, name, 140, 620, 800, 520);
    AddSprite(panel, "ui/panel");
    AddLabel(Place(panel, "Title", 40, 40, 720, 110), title, 64, AppLook::kInk,
             engine::ui::TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
    auto& text = AddLabel(Place(panel, "Line", 40, 170, 720, 140), line, 44, AppLook::kInk,
                          engine::ui::TextAnchor::MiddleCenter);
    // Neither label takes raycasts, so a press over the text is not caught by the text itself.
    text.raycastTarget = false;
    // The out pointer is optional: the start panel passes null because its line never changes
    // here.
    if (lineText) *lineText = &text;
    return panel.AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

GatheringMiniGame& BuildGatheringScene() {
    engine::SpriteCache* sprites = engine::ui::UiSystem::Current().sprites();
    GameObject& root = GameObject::Create("GatheringMiniGame");
    // Stays off until the last step, so the parts below are added and linked under an inactive
    // parent.
    root.SetActive(false);

    const MiniGameWorld world = BuildMiniGameWorld(
        root, {GatheringLook::kCameraSize, GatheringLook::kZoomMin, GatheringLook::kZoomMax});
    engine::Camera& camera = *world.camera;
    // The maps stand above the origin.
    camera.transform().setPosition({0, GatheringLook::kCameraY, -10});
    GameObject& templates = *world.templates;
    MapGenerator& builder = *world.mapGenerator;
    // The tree templates get their colliders and stump presses before the maps are loaded and the
    // root goes live.
    ChoppingTemplates::EquipTrees(*builder.tileObject, templates, sprites);

    auto& maps =
        GameObject::Create("GatheringDataServer", &root).AddComponent<GatheringDataServer>();
    maps.LoadAssetMaps();

    GameObject& spawnerObject = GameObject::Create("ItemsDropSpawner", &root);
    auto& spawner = spawnerObject.AddComponent<ItemsDropSpawner>();
    PickupTemplates::Install(spawner, GameObject::Create("PickupTemplates", &root), sprites);

    auto& game = root.AddComponent<GatheringMiniGame>();
    game.type = MiniGameType::Chopping;
    WireMiniGameFrame(game, world);
    game.dataServer = &maps;
    game.hammerAnim = &ChoppingTemplates::MakeHammer(root, sprites);

    // Light energy flies to the trip's stamina counter (a point of the view without a trip).
    auto& target = GameObject::Create("TargetLE", &root).AddComponent<UiPointInWorld>();
    target.camera = &camera;
    // The game gets the transform, not a position, because UiPointInWorld keeps moving it as the
    // counter or camera moves.
    game.targetLE = &target.transform();
    // Without a trip these counters and the wood target are left unset.
    if (GatheringManager* trip = GatheringManager::Instance.get()) {
        game.txtLE = trip->txtStamina;
        // With no stamina text the target stays null, and the point falls back to its default
        // viewport place, 0.15 across and 0.85 up.
        if (trip->txtStamina) target.target = &trip->txtStamina->rectTransform();
        game.txtWood = trip->txtWood;
        game.targetWood = trip->travelBagPos;
    }

    GameObject& canvas = BuildMiniGameCanvas("GatheringUI", GatheringLook::kCanvasOrder, game);

    // The start panel stays closed: the game plays from its scene start.
    auto& start = Panel(canvas, "StartPanel", "Chopping", "Tap a tree to chop it", nullptr);
    auto& startButton = MakeButton(start.gameObject(), "BtnStartGame", 230, 360, 340, 120,
                                   ButtonStyle::Orange, "Start");
    startButton.onClick.AddListener(game, &GatheringMiniGame::StartGame);
    start.gameObject().SetActive(false);
    game.startPanel = &start;
    engine::ui::Text* woodLine = nullptr;
    // One text serves both rewards, so what is written through rewardWood or rewardLE replaces
    // what the other showed.
    game.EndPanel = &Panel(canvas, "EndPanel", "Well chopped", "", &woodLine);
    game.rewardWood = woodLine;
    game.rewardLE = woodLine;

    // The canvas goes on before the root, so the panels are already in place when the game becomes
    // active.
    canvas.SetActive(true);
    root.SetActive(true);
    return game;
}

}  // namespace Dravik::Tessel
