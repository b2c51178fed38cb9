/*
 * Assembles the whole fishing scene in code: the world, the rod builder, the pick-up spawner, the
 * game component, its data and the UI canvas. The root stays inactive while the parts are made and
 * joined, since the game's Awake checks the references set here. The views are built before the
 * screen that receives them, and the screen is then handed to the game. Activation comes last, the
 * canvas first and the root after it.
 */
#include "minigames/fishing/FishingScene.h"

#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gathering/trip/UIToastFishing.h"
#include "gathering/trip/views/TripHudViews.h"
#include "gathering/trip/views/TripViews.h"
#include "minigames/fishing/FishingDataServer.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/fishing/FishingRodBuilder.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/fishing/UIModifyFishing.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/views/FishingViews.h"
#include "minigames/frame/MiniGameSceneParts.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/pickups/PickupTemplates.h"
#include "minigames/tilemap/MapGenerator.h"

namespace Dravik::Tessel {

using engine::GameObject;

namespace {

// Index = the data server's SizeMap.
constexpr const char* kMaps[] = {"maps/fishing/fishing_small.json",
                                 "maps/fishing/fishing_large.json"};
// What a chest without rewards of its own holds: one of these, drawn.
constexpr const char* kRandomRewards[] = {R"([{"le": 10}])", R"([{"le": 20}])", R"([{"le": 30}])"};

FishingDataServer& BuildDataServer(GameObject& root) {
    auto& data = GameObject::Create("FishingDataServer", &root).AddComponent<FishingDataServer>();
    for (const char* path : kMaps) {
        if (auto text = engine::Resources::LoadText(path))
            data.mapDataList.push_back(std::move(*text));
        else
            engine::Log::Error(std::string("FishingDataServer: cannot read ") + path);
    }
    data.LightEnergy = FishingLook::kLightEnergy;
    data.PriceFishing = FishingLook::kPriceFishing;
    return data;
}

// A view stretched over the canvas, its top moved down to the trip header's bottom.
void BelowTripHeader(GameObject& view) {
    // Only the top edge moves: offsetMax is measured from the upper right anchor, so a negative y
    // lowers it, while x keeps its value.
    auto& rect = engine::ui::Rt(view);
    rect.setOffsetMax({rect.offsetMax().x, -TripHudViews::kHeaderBottom});
}

}  // namespace

// The plain scene, with FishingMiniGame itself as the root component.
FishingMiniGame& BuildFishingScene() {
    return BuildFishingScene(
        [](GameObject& root) -> FishingMiniGame& { return root.AddComponent<FishingMiniGame>(); });
}

// `addRoot` chooses the game component, so a caller can put a derived class in its place. It must
// add the component to the object it is given, and it is called while that object is still
// inactive.
FishingMiniGame& BuildFishingScene(FishingMiniGame& (*addRoot)(GameObject& root)) {
    engine::SpriteCache* sprites = engine::ui::UiSystem::Current().sprites();
    GameObject& root = GameObject::Create("FishingMiniGame");
    // Switched off before any component is added, so that none wakes with its references still
    // empty.
    root.SetActive(false);
    const MiniGameWorld world = BuildMiniGameWorld(
        root, {FishingLook::kCameraSize, FishingLook::kZoomMin, FishingLook::kZoomMax});

    // Rods stand beside the tiles, not among them: the camera's bounds are the map's.
    auto& rods = GameObject::Create("FishingRodBuilder", &root).AddComponent<FishingRodBuilder>();
    rods.prefabRob = &FishingViews::BuildRodTemplate(*world.templates, sprites).gameObject();
    // The rods' parent hangs under the map generator's object, so the rods share the map's
    // transform.
    rods.envTile = &GameObject::Create("Rods", &world.mapGenerator->gameObject());

    auto& spawner = GameObject::Create("ItemsDropSpawner", &root).AddComponent<ItemsDropSpawner>();
    PickupTemplates::Install(spawner, GameObject::Create("PickupTemplates", world.templates),
                             sprites);

    FishingMiniGame& game = addRoot(root);
    game.type = MiniGameType::Fishing;
    WireMiniGameFrame(game, world);
    // The references that FishingMiniGame::Awake asks for are filled from here on; a new one
    // belongs before the activation at the end.
    game.dataServer = &BuildDataServer(root);
    game.fishingRobBuider = &rods;
    game.listRewardRandom.assign(std::begin(kRandomRewards), std::end(kRandomRewards));

    GameObject& canvas = BuildMiniGameCanvas("FishingUI", FishingLook::kCanvasOrder, game);
    UIToastFishing& toast = TripViews::BuildToast(canvas);
    UIPopupConfirmFishing& confirm = FishingViews::BuildConfirmPopup(canvas);
    UIPopupPullFishingRod& pull = FishingViews::BuildPullPopup(canvas);
    UIFishing& screen = FishingViews::BuildFishingScreen(canvas, confirm, toast, pull);
    // The screen's bar lies under the buttons, the popups and the toast.
    screen.gameObject().SetAsFirstSibling();
    game.uiFishing = &screen;
    // The panel can be null, which is why the loop below tests each view before moving it.
    UIModifyFishing* panel = FishingViews::BuildModifyPanelForDevTools(canvas);
    // The trip's header is drawn over this canvas: everything of the game's lies below it.
    for (engine::Component* view :
         std::initializer_list<engine::Component*>{&toast, &confirm, &pull, &screen, panel}) {
        if (view) BelowTripHeader(view->gameObject());
    }

    canvas.SetActive(true);
    // From here the game may wake and use the screen and popups, so no wiring may follow this
    // line.
    root.SetActive(true);
    return game;
}

}  // namespace Dravik::Tessel
