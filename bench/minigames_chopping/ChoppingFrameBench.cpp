// One frame of the chopping game on the largest map (the 10,000-cell ground, with a tree on
// every fifth free cell: about 1,500 trees and big trees, each with its hidden stump), built by
// the game's own scene, while the camera pans across it: the whole engine step drawing
// offscreen through the world's culling, beside a baseline that draws only the sprites in view,
// straight with the Renderer, in drawing order. Both walk the same pan positions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "gathering/input/CameraMobileControl.h"
#include "minigames/chopping/GatheringMiniGame.h"
#include "minigames/chopping/GatheringScene.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/WorldData.h"
#include "support/BenchRatio.h"
#include "support/VisibleSpritesStraight.h"

namespace {

using namespace engine;
using Dravik::Tessel::GatheringMiniGame;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kViewSize = 5.5f;  // the game's own view
constexpr int kPanSteps = 64;      // pan positions, walked in a loop
constexpr int kTreeEvery = 5;      // every fifth free cell has a tree
constexpr Color kClear{0.1f, 0.12f, 0.14f, 1};

// The largest map as a second-version map listing its trees.
std::string ForestMap() {
    WorldData map = WorldData::Parse(
        ReadFileText(Paths::AssetsDir() / "maps/large/ground_100x100.json").text.value_or(""));
    constexpr std::array<TileEnum, 4> kTrees = {TileEnum::obj_tree_ha, TileEnum::obj_tree_thu,
                                                TileEnum::obj_tree_dong, TileEnum::obj_tree_xuan};
    int free = 0;
    for (const TileData& cell : map.data) {
        const auto number = TileNumber(cell.tile);
        if (cell.obj != 0 || (number >= 7 && number <= 10)) continue;
        if (free++ % kTreeEvery != 0) continue;
        TileData tree{cell.x, cell.y, 1, kTrees[size_t(free / kTreeEvery) % kTrees.size()], 0};
        if (free % (kTreeEvery * 16) == 1) {
            tree.tile = TileEnum::obj_root_com;
            map.bigTrees.push_back(tree);
        } else {
            map.trees.push_back(tree);
        }
    }
    map.dataV2 = true;
    return map.ToJson();
}

struct ChoppingWorld {
    TestEngine test;
    LogCapture quiet;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    GatheringMiniGame* game = nullptr;
    Camera* camera = nullptr;
    Rect bound{};

    ChoppingWorld() {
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
        ui::UiSystem::Current().SetSpriteCache(sprites.get());

        game = &Dravik::Tessel::BuildGatheringScene();
        game->dataServer->mapDataListV2 = {ForestMap()};
        camera = game->cameraMobileControl->Cam.get();
        // The bench moves the camera itself.
        game->cameraMobileControl->EnableControl = false;
        camera->orthographicSize = kViewSize;
        test.Frames(4);
        bound = game->mapGenerator->GetBound();
        PanTo(0);
        test.Frame();
    }
    ~ChoppingWorld() {
        WorldSystem::Current().SetRenderer(nullptr);
        ui::UiSystem::Current().SetSpriteCache(nullptr);
    }

    // Step `step` of a slow figure across the middle of the map.
    void PanTo(int step) {
        const float t = float(step % kPanSteps) / kPanSteps * 2 * 3.14159265f;
        camera->transform().setPosition({bound.x + std::sin(t) * bound.width / 4,
                                         bound.y + std::sin(2 * t) * bound.height / 4, -10});
    }
};

void BM_ChoppingFrameWhilePanning(benchmark::State& state) {
    ChoppingWorld world;
    int step = 0;
    for (auto _ : state) {
        world.PanTo(++step);
        world.test.Frame();
    }
    state.counters["drawn"] = WorldSystem::Current().lastDrawn();
    state.counters["drawables"] = WorldSystem::Current().drawableCount();
    state.counters["trees"] = double(world.game->Trees.size());
}

void BM_VisibleSpritesStraight(benchmark::State& state) {
    ChoppingWorld world;
    std::vector<const SpriteRenderer*> all;
    for (GameObject* tile : world.game->mapGenerator->tileRoot().children()) {
        for (const SpriteRenderer* s : tile->GetComponentsInChildren<SpriteRenderer>()) {
            if (s->isActiveAndEnabled()) all.push_back(s);
        }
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

BENCHMARK(BM_ChoppingFrameWhilePanning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibleSpritesStraight)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"ChoppingFrameWhilePanning", "VisibleSpritesStraight",
                         "chopping frame/straight", "within 1.5"});
    benchmark::Shutdown();
    return 0;
}
