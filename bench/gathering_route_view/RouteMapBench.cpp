// One frame of the route map built by GenerateNewMap (15 layers) while two fingers pinch in and
// out and their centre drifts, so that the view zooms and glides: the whole engine step (gesture
// recogniser, camera, tweens of the pulsing nodes, world drawing offscreen), beside a baseline
// that draws the same sprites and lines straight with the Renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Screen.h"
#include "engine/input/TouchTestDriver.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapWorld.h"
#include "support/BenchRatio.h"

namespace {

using namespace engine;

// Both benchmarks build the same RouteMap fixture, which owns the engine, the offscreen renderer,
// the sprites and the generated map with two fingers already down. The measured one moves the
// fingers and runs a whole engine frame per iteration. The baseline runs no engine frames after
// setup: it picks the visible drawables once and redraws them under a still camera. main then
// compares the two times.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Color kClear{0.55f, 0.72f, 0.5f, 1};

struct RouteMap {
    // Member order matters: touch needs test built before it, and destruction in reverse frees the
    // sprites and renderer while the engine still exists.
    LogCapture quiet;
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    Dravik::Tessel::RouteMapWorld world;
    TouchTestDriver touch{test};
    int frame = 0;

    RouteMap() {
        Screen::SetSize(kWidth, kHeight);
        test.engine();
        RendererSettings settings;
        settings.headless = true;
        renderer = Renderer::Create(settings);
        sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
        auto& ui = ui::UiSystem::Current();
        ui.SetRenderer(renderer.get());
        ui.SetSpriteCache(sprites.get());
        ui.SetScreenSize(Vec2{float(kWidth), float(kHeight)});
        WorldSystem::Current().SetRenderer(renderer.get());
        WorldSystem::Current().SetScreenSize(Vec2{float(kWidth), float(kHeight)});
        // The hook keeps this and reads renderer on each call, so no frame may run once the
        // renderer is gone.
        test.engine().AddHook(
            FramePhase::Render, [this] { renderer->BeginFrame(kClear); }, -1000);

        auto& manager =
            GameObject::Create("RoutesMapManager").AddComponent<Dravik::Tessel::RoutesMapManager>();
        world = Dravik::Tessel::BuildRouteMapWorld(manager);
        // Seeding just before generation makes draws from the shared generator repeat for each
        // fixture.
        Random::Shared().Seed(3);
        manager.GenerateNewMap();
        test.Frames(4);
        // These points equal PinchStep at time 0 (270 ± 70, y 480), so the first move starts
        // without a jump.
        touch.Down(1, {200, 480});
        touch.Down(2, {340, 480});
        touch.Frame();
    }
    ~RouteMap() {
        // Runs before the members are destroyed, so neither system is left pointing at a freed
        // renderer or cache.
        WorldSystem::Current().SetRenderer(nullptr);
        ui::UiSystem::Current().SetSpriteCache(nullptr);
        ui::UiSystem::Current().SetRenderer(nullptr);
    }

    // The fingers of the next frame: apart and together every two seconds, drifting up and down.
    void PinchStep() {
        ++frame;
        // Time comes from the frame count, not a clock, so the path is the same on a slow machine.
        const float t = float(frame) / 60.f;
        // Ranges from 20 to 120: at frame 30, t is 0.5 and the fingers stand at x 150 and 390.
        const float half = 70 + 50 * std::sin(t * 3.14159f);
        const float y = 480 + 200 * std::sin(t * 0.7f);
        touch.Move(1, {270 - half, y});
        touch.Move(2, {270 + half, y});
    }
};

void BM_RouteMapFrame(benchmark::State& state) {
    RouteMap map;
    for (auto _ : state) {
        map.PinchStep();
        map.touch.Frame();
    }
    state.counters["drawn"] = WorldSystem::Current().lastDrawn();
    state.counters["drawables"] = WorldSystem::Current().drawableCount();
}

void BM_Baseline(benchmark::State& state) {
    RouteMap map;
    Camera& camera = *map.world.camera;
    std::vector<const WorldDrawable*> drawn;
    // Done once, outside the timed loop, so searching and culling cost the baseline nothing.
    for (const WorldDrawable* d : map.test.engine().scenes().FindObjectsOfType<WorldDrawable>())
        if (camera.IsVisible(d->bounds())) drawn.push_back(d);
    Renderer& renderer = *map.renderer;
    const WorldDrawContext context{renderer, camera, camera.WorldToRendererMatrix(),
                                   camera.pixelsPerUnit()};
    for (auto _ : state) {
        renderer.BeginFrame(kClear);
        for (const WorldDrawable* d : drawn)
            d->Draw(context);
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = double(drawn.size());
}

BENCHMARK(BM_RouteMapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The first two strings are matched as parts of benchmark names; if a filter leaves one out,
    // no ratio is printed.
    bench::RunWithRatio({"RouteMapFrame", "Baseline", "route map frame/baseline", "within 1.5"});
    benchmark::Shutdown();
    return 0;
}
