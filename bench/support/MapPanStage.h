#pragma once
// What the tile-map benchmarks run on: the test engine, a headless renderer of a phone's
// logical size cleared each frame, the world and UI drawing through it with the game's art,
// and the figure the camera pans along, so every map bench walks the same positions.
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"

namespace bench {

struct MapPanStage {
    static constexpr int kPanSteps = 64;  // pan positions, walked in a loop
    static constexpr engine::Color kClear{0.1f, 0.12f, 0.14f, 1};

    engine::TestEngine test;
    engine::LogCapture quiet;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;

    MapPanStage() {
        test.engine();
        engine::RendererSettings settings;
        settings.headless = true;
        settings.logicalWidth = 540;
        settings.logicalHeight = 960;
        renderer = engine::Renderer::Create(settings);
        engine::WorldSystem::Current().SetRenderer(renderer.get());
        test.engine().AddHook(
            engine::FramePhase::Render, [this] { renderer->BeginFrame(kClear); }, -1000);
        sprites = std::make_unique<engine::SpriteCache>(*renderer, engine::Paths::AssetsDir());
        engine::ui::UiSystem::Current().SetSpriteCache(sprites.get());
    }
    ~MapPanStage() {
        engine::WorldSystem::Current().SetRenderer(nullptr);
        engine::ui::UiSystem::Current().SetSpriteCache(nullptr);
    }
    MapPanStage(const MapPanStage&) = delete;
    MapPanStage& operator=(const MapPanStage&) = delete;

    // Puts `camera` at step `step` of a slow figure across the middle of `bound`.
    static void PanTo(engine::Camera& camera, const engine::Rect& bound, int step) {
        const float t = float(step % kPanSteps) / kPanSteps * 2 * 3.14159265f;
        camera.transform().setPosition({bound.x + std::sin(t) * bound.width / 4,
                                        bound.y + std::sin(2 * t) * bound.height / 4, -10});
    }
};

}  // namespace bench
