// One frame of 10,000 running float tweens, beside a plain loop that evaluates the same ease and
// writes the same floats. Also counts the heap allocations the tweens add to a frame (the aim
// is none).
#include <benchmark/benchmark.h>

#include "support/BenchRatio.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long> allocations{0};
}

// A counting replacement of the global allocator. g++ takes the free() of a block from this
// operator new for a mismatch once both are inlined; they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

constexpr int kCount = 10000;
constexpr double kDt = 1.0 / 60.0;

void BM_TweenFrame(benchmark::State& state) {
    engine::TestEngine test;
    // What the engine's own frame allocates, without tweens, is not the tweens' doing.
    test.Frames(2, kDt);
    long engineStart = allocations.load();
    test.Frames(10, kDt);
    double engineAllocations = static_cast<double>(allocations.load() - engineStart) / 10;

    std::vector<float> values(kCount);
    for (int i = 0; i < kCount; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; },
                           100.f + static_cast<float>(i), 1.f + static_cast<float>(i % 7) * 0.25f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    test.Frames(2, kDt);  // the tweens join and read their start values
    long before = allocations.load();
    for (auto _ : state) {
        test.Frame(kDt);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tween allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()) -
        engineAllocations;
    state.SetItemsProcessed(state.iterations() * kCount);
}

// The same work without the tween library: time, loop folding, ease and the write.
void BM_BaselineLoop(benchmark::State& state) {
    struct Plain {
        double elapsed = 0;
        float duration, start, end;
        float* out;
    };
    std::vector<float> values(kCount);
    std::vector<Plain> items;
    items.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        items.push_back({0, 1.f + static_cast<float>(i % 7) * 0.25f, 0.f,
                         100.f + static_cast<float>(i), &values[static_cast<size_t>(i)]});
    }
    for (auto _ : state) {
        for (auto& item : items) {
            item.elapsed += kDt;
            double loops = std::floor(item.elapsed / item.duration);
            double position = item.elapsed - loops * item.duration;
            if (static_cast<long>(loops) % 2 != 0) position = item.duration - position;
            float e = engine::EaseValue(engine::kDefaultEase,
                                        static_cast<float>(position / item.duration));
            *item.out = item.start + (item.end - item.start) * e;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"TweenFrame", "Baseline", "tween/baseline", "within 3"});
    benchmark::Shutdown();
    return 0;
}
