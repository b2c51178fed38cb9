// The LE market with every material row ticked and no rarity filter, its pages loaded on the
// test clock until it holds all 5,000 listings; then one frame of the list scrolling, offscreen,
// beside a baseline that draws the page's sprites and cached text textures straight with the
// Renderer. Also counts the heap allocations of a frame once the rows are made: idle, and
// scrolling (cells coming into view are filled with their rows' texts).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "core/resources/ResourcesController.h"
#include "core/ui/views/AppLook.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "farm/market/MarketDisplayAsset.h"
#include "farm/market/MarketViews.h"
#include "farm/market/UILeMarketControl.h"
#include "gathering/server/GatheringServer.h"
#include "support/AllocationCounter.h"
#include "support/BenchRatio.h"
#include "support/StraightDraw.h"

namespace {

using namespace engine;
using Dravik::Tessel::GatheringServer;
using Dravik::Tessel::UILeMarketControl;

constexpr float kStep = 12;  // canvas units the list moves a frame

double idleAllocations = -1, scrollAllocations = -1, emptyAllocations = -1;
double drawnIdleAllocations = -1, baselineAllocations = -1;
int listings = 0;

struct Market {
    LogCapture log;  // the market logs every page it loads
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    UILeMarketControl* market = nullptr;
    float position = 0;

    // Without `withMarket`: the same stage with an empty canvas, the frame's floor. Without
    // `draw`: nothing is drawn, so a frame costs only the engine's and the page's own work.
    explicit Market(bool withMarket = true, bool draw = true) {
        test.engine();
        auto& ui = ui::UiSystem::Current();
        if (draw) {
            RendererSettings settings;
            settings.logicalWidth = 540;
            settings.logicalHeight = 960;
            settings.headless = true;
            renderer = Renderer::Create(settings);
            sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
            ui.SetRenderer(renderer.get());
            ui.SetSpriteCache(sprites.get());
            test.engine().AddHook(
                FramePhase::Render, [this] { renderer->BeginFrame(AppLook::kMint); }, -1000);
        } else {
            ui.SetScreenSize(Vec2{540, 960});
        }
        GameObject& canvas = ui::CreateUiObject("UIMain");
        canvas.AddComponent<ui::Canvas>();
        ui::CanvasScalerSettings scaling;
        scaling.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
        scaling.referenceResolution = AppLook::kReferenceResolution;
        scaling.matchWidthOrHeight = 0.5f;
        canvas.AddComponent<ui::CanvasScaler>().SetSettings(scaling);
        ResourcesController::Instance();
        if (!withMarket) {
            test.Frames(3);
            return;
        }
        market = &MarketViews::BuildLeMarket(canvas, Dravik::Tessel::LoadMarketDisplayAsset());
        market->InitFilter();
        market->InitMarket();
        test.Run(0.5);
        // Every page: show the placeholder, wait out the load.
        while (Listings() < GatheringServer::kMarketListings) {
            const int before = Listings();
            market->scroller->JumpToDataIndex(static_cast<int>(market->data->size()) - 1, 1, 1);
            // Quarter-second steps: the two-second wait of each page passes in a few frames.
            test.Frames(9, 0.25);
            if (Listings() == before) break;
        }
        listings = Listings();
        market->scroller->setScrollPosition(0);
        test.Frames(3);
    }
    ~Market() {
        ui::UiSystem::Current().SetSpriteCache(nullptr);
        ui::UiSystem::Current().SetRenderer(nullptr);
    }
    int Listings() const {
        int count = 0;
        for (const auto& row : *market->data)
            count += !row.isLoadingItem;
        return count;
    }
    // Down the list and back to the top, short of the placeholder at the end.
    void Scroll() {
        position += kStep;
        if (position > market->scroller->scrollSize() - 400) position = 0;
        market->scroller->setScrollPosition(position);
        test.Frame();
    }
};

long Count(const std::function<void()>& frames) {
    const long before = bench::allocations.load();
    frames();
    return bench::allocations.load() - before;
}

// Made once for the run (every benchmark function is called several times) and kept to the
// end of the process, past the engine's own statics.
Market& Shared() {
    static Market* market = new Market();
    return *market;
}

void BM_MarketScrollFrame(benchmark::State& state) {
    Market& screen = Shared();
    // Every cell made once: a stretch of scrolling first.
    for (int i = 0; i < 200; ++i)
        screen.Scroll();
    drawnIdleAllocations = static_cast<double>(Count([&] { screen.test.Frames(20); })) / 20;
    for (auto _ : state)
        screen.Scroll();
    state.counters["graphics"] = ui::UiSystem::Current().lastDrawnGraphics();
    state.counters["cells"] =
        screen.market->scroller->activeCellCount() + screen.market->scroller->pooledCellCount();
}

void BM_Baseline(benchmark::State& state) {
    Market& screen = Shared();
    const bench::StraightDraw page(*screen.renderer, screen.market->gameObject(), true);
    baselineAllocations = static_cast<double>(Count([&] {
                              for (int i = 0; i < 20; ++i)
                                  page.Draw(AppLook::kMint);
                          })) /
                          20;
    for (auto _ : state) {
        page.Draw(AppLook::kMint);
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(page.count());
}

BENCHMARK(BM_MarketScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Without drawing: the engine's idle frame, then the market's idle and scrolling frames.
    {
        Market empty(false, false);
        emptyAllocations = static_cast<double>(Count([&] { empty.test.Frames(20); })) / 20;
    }
    {
        Market logic(true, false);
        for (int i = 0; i < 200; ++i)
            logic.Scroll();
        idleAllocations = static_cast<double>(Count([&] { logic.test.Frames(20); })) / 20;
        scrollAllocations = static_cast<double>(Count([&] {
                                for (int i = 0; i < 20; ++i)
                                    logic.Scroll();
                            })) /
                            20;
    }
    bench::RunWithRatio(
        {"MarketScrollFrame", "Baseline", "LE market scroll/baseline", "within 1.5"});
    std::printf("listings loaded: %d\n", listings);
    std::printf(
        "allocations per frame without drawing, once the rows are made: idle %.1f, "
        "scrolling %.1f; an empty canvas %.1f (aim: idle equal to empty)\n",
        idleAllocations, scrollAllocations, emptyAllocations);
    if (drawnIdleAllocations >= 0) {
        std::printf("allocations per drawn frame: idle market %.1f, baseline %.1f\n",
                    drawnIdleAllocations, baselineAllocations);
    }
    benchmark::Shutdown();
    return 0;
}
