/*
 * Builds the chest game's object tree in code and returns the game component on its root. The root
 * stays inactive until the world, maps, chest template and canvas are in place, because the game's
 * Awake checks its wired fields.
 */
#include "minigames/chest/TreasureChestScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "minigames/chest/TreasureChestDataServer.h"
#include "minigames/chest/TreasureChestMiniGame.h"
#include "minigames/chest/TreasureChestTemplate.h"
#include "minigames/frame/MiniGameSceneParts.h"

namespace Dravik::Tessel {

using engine::GameObject;

TreasureChestMiniGame& BuildTreasureChestScene() {
    engine::SpriteCache* sprites = engine::ui::UiSystem::Current().sprites();
    GameObject& root = GameObject::Create("TreasureChestMiniGame");
    root.SetActive(false);
    const MiniGameWorld world = BuildMiniGameWorld(
        root,
        {TreasureChestLook::kCameraSize, TreasureChestLook::kZoomMin, TreasureChestLook::kZoomMax});

    auto& maps = GameObject::Create("TreasureChestDataServer", &root)
                     .AddComponent<TreasureChestDataServer>();
    // Loaded here so that the texts are ready when the game's SceneStart asks for a map.
    maps.LoadAssetMaps();

    auto& game = root.AddComponent<TreasureChestMiniGame>();
    game.type = MiniGameType::TreasureChest;
    WireMiniGameFrame(game, world);
    game.dataServer = &maps;
    game.treasureChestPrefab = &TreasureChestTemplate::Make(*world.templates, sprites);

    GameObject& canvas =
        BuildMiniGameCanvas("TreasureChestUI", TreasureChestLook::kCanvasOrder, game);
    // The canvas goes active before the root, so it is already up when the game starts.
    canvas.SetActive(true);
    root.SetActive(true);
    return game;
}

}  // namespace Dravik::Tessel
