#pragma once
// The mini-game suites' drawn world: a test engine on a 540 x 960 phone screen, the world and UI
// drawing offscreen (cleared to `background` each frame), the game's art, a main camera at the
// origin, scripted pointer input, and the scene's pick-up spawner with the game's templates.
#include <memory>
#include <string>

#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/pickups/PickupTemplates.h"
#include "support/Offscreen.h"

namespace minigametest {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr double kFrame = 1.0 / 60.0;

struct DrawnWorld {
    explicit DrawnWorld(engine::Rgba8 background) : driver(test) {
        engine::Screen::SetSize(kWidth, kHeight);
        test.engine();
        renderer = gametest::MakeOffscreen(kWidth, kHeight);
        engine::WorldSystem::Current().SetRenderer(renderer.get());
        engine::ui::UiSystem::Current().SetRenderer(renderer.get());
        gametest::ClearEachFrame(test, *renderer, [background] {
            return engine::Color::FromBytes(background.r, background.g, background.b);
        });
        sprites = std::make_unique<engine::SpriteCache>(*renderer, engine::Paths::AssetsDir());
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();

        engine::GameObject& spawnerObject = engine::GameObject::Create("ItemsDropSpawner");
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<Dravik::Tessel::ItemsDropSpawner>();
        Dravik::Tessel::PickupTemplates::Install(
            *spawner, engine::GameObject::Create("PickupTemplates"), sprites.get());
        spawnerObject.SetActive(true);
    }
    ~DrawnWorld() {
        engine::WorldSystem::Current().SetRenderer(nullptr);
        engine::ui::UiSystem::Current().SetRenderer(nullptr);
    }

    // Screen point (top-left origin) of a world point.
    engine::Vec2 At(engine::Vec3 world) const {
        engine::Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, float(kHeight) - s.y};
    }
    // The last frame's pixel at a screen point (top-left origin), which must be on screen.
    engine::Rgba8 PixelAt(engine::Vec2 p) const {
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight) << "off screen";
        return renderer->ReadPixels().PixelBytesAt(int(p.x), int(p.y));
    }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("minigames"), name);
    }

    engine::TestEngine test;
    engine::ui::UiTestDriver driver;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    engine::Camera* camera = nullptr;
    Dravik::Tessel::ItemsDropSpawner* spawner = nullptr;
};

}  // namespace minigametest
