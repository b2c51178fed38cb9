// One frame of 10,000 active components with an Update each, beside a plain loop of virtual
// calls over a vector doing the same work.
#include <benchmark/benchmark.h>

#include "support/BenchRatio.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"

namespace {

// Times one engine frame that updates 10,000 components against a bare loop of 10,000 virtual
// calls, so the gap between them is what the engine adds. Both sides do the same increment, and
// both build their objects ahead of the timed loop. The two results are then set against each
// other in main through RunWithRatio.
constexpr int kCount = 10000;

struct Counter : engine::Component {
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter final : PlainBase {
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

void BM_EngineFrame(benchmark::State& state) {
    engine::TestEngine test;
    for (int i = 0; i < kCount; ++i) {
        engine::GameObject::Create("o" + std::to_string(i)).AddComponent<Counter>();
    }
    test.Frames(2);  // starts and drops the transforms from the lists
    for (auto _ : state)
        test.Frame();
    // Counts component updates, not frames: 50 iterations report 500,000 items, the same scale the
    // baseline uses.
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_BaselineVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kCount; ++i)
        items.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state) {
        for (auto& item : items)
            item->Update();
        // Makes the compiler treat memory as used here, so the writes of one pass can't be carried
        // over into the next.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio(
        {"EngineFrame", "Baseline", "engine frame / virtual-call baseline", "within 3"});
    benchmark::Shutdown();
    return 0;
}
