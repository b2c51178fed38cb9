// One frame of the largest map (10,000 cells, built by the map builder from the game's tile
// catalogue and art) while the camera pans across it: the whole engine step drawing offscreen
// through the world's culling, beside a baseline that draws only the tiles in view, straight
// with the Renderer, in drawing order. Both walk the same pan positions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FileText.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "support/BenchRatio.h"
#include "support/VisibleSpritesStraight.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kViewSize = 4;  // orthographic size: a few hundred tiles in view
constexpr int kPanSteps = 64;   // pan positions, walked in a loop
constexpr Color kClear{0.1f, 0.12f, 0.14f, 1};

struct MapWorld {
    TestEngine test;
    LogCapture quiet;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    Camera* camera = nullptr;
    MapGenerator* builder = nullptr;
    Rect bound{};

    MapWorld() {
        test.engine();
        RendererSettings settings;
        settings.headless = true;
        settings.logicalWidth = kWidth;
        settings.logicalHeight = kHeight;
        renderer = Renderer::Create(settings);
        WorldSystem::Current().SetRenderer(renderer.get());
        test.engine().AddHook(
            FramePhase::Render, [this] { renderer->BeginFrame(kClear); }, -1000);
        sprites = std::make_unique<SpriteCache>(*renderer, Paths::AssetsDir());

        auto& templates = GameObject::Create("Templates");
        auto& mapObject = GameObject::Create("Map");
        builder = &mapObject.AddComponent<MapGenerator>();
        builder->tileObject = TileCatalogue::Load(templates, sprites.get());
        builder->Generate(
            ReadFileText(Paths::AssetsDir() / "maps/large/ground_100x100.json").text.value_or(""));
        bound = builder->GetBound();

        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = kViewSize;
        PanTo(0);
        test.Frame();
    }
    ~MapWorld() { WorldSystem::Current().SetRenderer(nullptr); }

    // Step `step` of a slow figure across the middle of the map.
    void PanTo(int step) {
        const float t = float(step % kPanSteps) / kPanSteps * 2 * 3.14159265f;
        camera->transform().setPosition({bound.x + std::sin(t) * bound.width / 4,
                                         bound.y + std::sin(2 * t) * bound.height / 4, -10});
    }
};

void BM_MapFrameWhilePanning(benchmark::State& state) {
    MapWorld world;
    int step = 0;
    for (auto _ : state) {
        world.PanTo(++step);
        world.test.Frame();
    }
    state.counters["drawn"] = WorldSystem::Current().lastDrawn();
    state.counters["tiles"] = WorldSystem::Current().drawableCount();
}

void BM_VisibleTilesStraight(benchmark::State& state) {
    MapWorld world;
    std::vector<const SpriteRenderer*> all;
    for (GameObject* tile : world.builder->tileRoot().children()) {
        if (auto* sprite = tile->GetComponent<SpriteRenderer>()) all.push_back(sprite);
    }
    const bench::VisibleSpritesStraight straight(all, *world.camera, kPanSteps,
                                                 [&](int step) { world.PanTo(step); });
    size_t drawn = 0;
    int step = 0;
    for (auto _ : state) {
        world.PanTo(++step);
        drawn = straight.Draw(*world.renderer, *world.camera, step, kClear);
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = double(drawn);
}

BENCHMARK(BM_MapFrameWhilePanning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibleTilesStraight)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio(
        {"MapFrameWhilePanning", "VisibleTilesStraight", "map frame/straight", "within 1.5"});
    benchmark::Shutdown();
    return 0;
}
