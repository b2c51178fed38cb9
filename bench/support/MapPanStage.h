#pragma once
// What the tile-map benchmarks run on: the test engine, a headless renderer of a phone's
// logical size cleared each frame, the world and UI drawing through it with the game's art,
// and the figure the camera pans along, so every map bench walks the same positions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "support/VisibleSpritesStraight.h"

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

// The two timed loops of a map bench; `World` has `stage`, `camera` and `PanTo(step)`.
// One whole engine step per pan position, drawing through the world's culling.
template <class World>
void TimeEngineFrames(benchmark::State& state, World& world) {
    int step = 0;
    for (auto _ : state) {
        world.PanTo(++step);
        world.stage.test.Frame();
    }
    state.counters["drawn"] = engine::WorldSystem::Current().lastDrawn();
}

// The baseline: only the sprites of `all` each pan position shows, drawn straight.
template <class World>
void TimeStraightDraws(benchmark::State& state, World& world,
                       const std::vector<const engine::SpriteRenderer*>& all) {
    const VisibleSpritesStraight straight(all, *world.camera, MapPanStage::kPanSteps,
                                          [&](int step) { world.PanTo(step); });
    std::size_t drawn = 0;
    int step = 0;
    for (auto _ : state) {
        world.PanTo(++step);
        drawn = straight.Draw(*world.stage.renderer, *world.camera, step, MapPanStage::kClear);
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = double(drawn);
}

}  // namespace bench
