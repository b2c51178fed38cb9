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
#include "support/MapPanStage.h"
#include "support/VisibleSpritesStraight.h"

namespace {

using namespace engine;

constexpr float kViewSize = 4;  // orthographic size: a few hundred tiles in view

struct MapWorld {
    bench::MapPanStage stage;
    TestEngine& test = stage.test;
    Camera* camera = nullptr;
    MapGenerator* builder = nullptr;
    Rect bound{};

    MapWorld() {
        auto& templates = GameObject::Create("Templates");
        auto& mapObject = GameObject::Create("Map");
        builder = &mapObject.AddComponent<MapGenerator>();
        builder->tileObject = TileCatalogue::Load(templates, stage.sprites.get());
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
    void PanTo(int step) { bench::MapPanStage::PanTo(*camera, bound, step); }
};

void BM_MapFrameWhilePanning(benchmark::State& state) {
    MapWorld world;
    bench::TimeEngineFrames(state, world);
    state.counters["tiles"] = WorldSystem::Current().drawableCount();
}

void BM_VisibleTilesStraight(benchmark::State& state) {
    MapWorld world;
    std::vector<const SpriteRenderer*> all;
    for (GameObject* tile : world.builder->tileRoot().children()) {
        if (auto* sprite = tile->GetComponent<SpriteRenderer>()) all.push_back(sprite);
    }
    bench::TimeStraightDraws(state, world, all);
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
