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
#include "support/MapPanStage.h"
#include "support/VisibleSpritesStraight.h"

namespace {

using namespace engine;
using Dravik::Tessel::GatheringMiniGame;

constexpr float kViewSize = 5.5f;  // the game's own view
constexpr int kTreeEvery = 5;      // every fifth free cell has a tree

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
    bench::MapPanStage stage;
    TestEngine& test = stage.test;
    GatheringMiniGame* game = nullptr;
    Camera* camera = nullptr;
    Rect bound{};

    ChoppingWorld() {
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
    void PanTo(int step) { bench::MapPanStage::PanTo(*camera, bound, step); }
};

void BM_ChoppingFrameWhilePanning(benchmark::State& state) {
    ChoppingWorld world;
    bench::TimeEngineFrames(state, world);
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
    bench::TimeStraightDraws(state, world, all);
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
