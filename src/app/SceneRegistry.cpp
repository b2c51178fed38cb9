#include "app/SceneRegistry.h"

#include <memory>

#include "core/startup/LoginScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/base/Paths.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"
#include "gathering/trip/RouteMapScene.h"
#include "gathering/trip/launcher/MiniGameController.h"
#include "gathering/trip/launcher/MiniGameScene.h"
#include "minigames/chest/TreasureChestScene.h"
#include "minigames/chopping/GatheringScene.h"
#include "minigames/fishing/FishingScene.h"
#include "minigames/mining/MiningScene.h"

namespace tessel {
namespace {

// What the scenes need from the app for as long as the builders exist (the engine's life): the
// sprite cache the views look their pictures up in, and a sound card when none was installed.
struct SceneAssets {
    std::unique_ptr<engine::SpriteCache> sprites;
    bool ownsAudio = false;

    ~SceneAssets() {
        if (ownsAudio) engine::Audio::SetDevice(nullptr);
    }
};

}  // namespace

void RegisterScenes(engine::SceneManager& scenes, engine::Renderer& renderer) {
    auto assets = std::make_shared<SceneAssets>();
    auto& ui = engine::ui::UiSystem::Current();
    if (!ui.sprites()) {
        assets->sprites =
            std::make_unique<engine::SpriteCache>(renderer, engine::Paths::AssetsDir());
        ui.SetSpriteCache(assets->sprites.get());
    }
    if (dynamic_cast<engine::SilentAudioDevice*>(&engine::Audio::Device())) {
        engine::Audio::SetDevice(
            std::make_unique<engine::MixerAudioDevice>(engine::Paths::AssetsDir() / "sounds"));
        assets->ownsAudio = true;
    }
    // The start scene: the UI root and the app's persistent services.
    scenes.Register("Login", [assets](engine::Scene&) { BuildLoginScene(); });
    // The gathering adventure's route map, loaded alone.
    scenes.Register(Dravik::Tessel::kRouteMapScene,
                    [assets](engine::Scene&) { Dravik::Tessel::BuildRouteMapScene(); });
    // The prototype launcher of the mini-games, loaded alone.
    scenes.Register(MiniGameController::kSceneName,
                    [assets](engine::Scene&) { BuildMiniGameScene(); });
    // The chest game, loaded by the trip on top of the route map.
    scenes.Register(Dravik::Tessel::kTreasureChestScene,
                    [assets](engine::Scene&) { Dravik::Tessel::BuildTreasureChestScene(); });
    // The fishing game, loaded by the trip on top of the route map.
    scenes.Register(Dravik::Tessel::kFishingScene,
                    [assets](engine::Scene&) { Dravik::Tessel::BuildFishingScene(); });
    // The mining game, loaded by the trip on top of the route map.
    scenes.Register(Dravik::Tessel::kMiningScene,
                    [assets](engine::Scene&) { Dravik::Tessel::BuildMiningScene(); });
    // The chopping game, loaded by the trip on top of the route map (chopping and boss nodes).
    scenes.Register(Dravik::Tessel::kGatheringScene,
                    [assets](engine::Scene&) { Dravik::Tessel::BuildGatheringScene(); });
}

}  // namespace tessel
