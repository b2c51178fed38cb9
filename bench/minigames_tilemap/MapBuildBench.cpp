// Building the largest map (10,000 cells) with the map builder, beside reading its JSON alone.
// The build reads the text too, then makes, places and groups every tile from the catalogue;
// taking the old tiles away between runs is not measured.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/FileText.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "minigames/tilemap/WorldData.h"
#include "support/BenchRatio.h"

namespace {

using namespace engine;

const std::string& LargestMap() {
    static const std::string text =
        ReadFileText(Paths::AssetsDir() / "maps/large/ground_100x100.json").text.value_or("");
    return text;
}

void BM_ReadMapJson(benchmark::State& state) {
    const std::string& text = LargestMap();
    for (auto _ : state) {
        WorldData map = WorldData::Parse(text);
        benchmark::DoNotOptimize(map.data.data());
    }
    state.counters["cells"] = double(WorldData::Parse(text).data.size());
}

void BM_BuildMap(benchmark::State& state) {
    const std::string& text = LargestMap();
    LogCapture quiet;
    TestEngine test;
    test.engine();
    auto& templates = GameObject::Create("Templates");
    auto catalogue = TileCatalogue::Load(templates, nullptr);
    auto& mapObject = GameObject::Create("Map");
    auto& builder = mapObject.AddComponent<MapGenerator>();
    builder.tileObject = catalogue;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (builder.tileParent) DestroyImmediate(&builder.tileParent->gameObject());
        builder.tileParent = &GameObject::Create("Tiles", &mapObject).transform();
        state.ResumeTiming();
        builder.Generate(text);
        placed = builder.tileRoot().childCount();
    }
    state.counters["cells"] = placed;
}

BENCHMARK(BM_BuildMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"BuildMap", "ReadMapJson", "map build/read", "within 2"});
    benchmark::Shutdown();
    return 0;
}
