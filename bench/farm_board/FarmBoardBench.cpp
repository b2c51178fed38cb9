// One frame of the farm board with a full page of cards, their cancel countdowns running and a
// harvest-all LE stream in flight, offscreen, beside a baseline that draws the board's sprites and
// cached text textures straight with the Renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/effects/VFXSpawner.h"
#include "core/effects/VfxTemplates.h"
#include "core/player/DateTime.h"
#include "core/player/ServerTime.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/views/AppLook.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "farm/board/FarmBoardView.h"
#include "farm/board/UIScreenFarm.h"
#include "support/BenchRatio.h"
#include "support/StraightDraw.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// Compares stepping a live farm board with redrawing a still picture of it. Board sets up a
// headless renderer, a fixed server time and the board's UI, then feeds it a made-up page of ten
// farms. Step advances the engine one frame and restarts the harvest particles at intervals. Both
// benchmarks warm up with the same steps; after that one keeps stepping, while the other captures
// the board in a StraightDraw and repeats that.
constexpr int kStreamFrames = 30;  // a new stream every half second keeps particles in flight

// Builds a reply of ten farms that differ by index, so the cards show a mix of states. Farm 3 is
// fire, paused, holds 43 to harvest and has neither crow nor need of water; farm 4 is water,
// farming, has nothing to harvest, but has a crow and needs water. Times are offsets from now:
// started ten minutes ago, harvest in ten hours, cancel in three days plus 7 seconds more per
// farm, so the countdowns don't all read alike.
Json Page(const DateTime& now) {
    Json data = Json::array();
    for (int i = 0; i < 10; ++i) {
        Json farm = {{"_id", "farm-" + std::to_string(i)},
                     {"plantId", 20001230 + i},
                     {"plant",
                      {{"type", 1},
                       {"farmConfig", {{"le", 20}, {"hours", 4}}},
                       {"stats", {{"type", i % 2 ? "fire" : "water"}}}}},
                     {"land", {{"x", i}, {"y", -i}}},
                     {"stage", i % 3 ? "farming" : "paused"},
                     {"totalHarvest", i % 2 ? 40 + i : 0},
                     {"hasCrow", i % 4 == 0},
                     {"needWater", i % 3 == 1},
                     {"activeTools", {{{"type", "POT"}, {"id", 1}, {"count", 2}}}},
                     {"startTime", now.AddSeconds(-600).ToIsoString()},
                     {"harvestTime", now.AddSeconds(36000 + i).ToIsoString()},
                     {"pausedTime", now.AddSeconds(-60).ToIsoString()},
                     {"cancelAt", now.AddSeconds(86400 * 3 + i * 7).ToIsoString()}};
        data.push_back(farm);
    }
    // The total repeats the loop's count, so change the two together.
    return Json{{"status", 0}, {"total", 10}, {"data", data}};
}

struct Board {
    LogCapture log;  // the board logs every page it lays out
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    UIScreenFarm* board = nullptr;
    int frame = 0;

    Board() {
        test.engine();
        RendererSettings settings;
        settings.logicalWidth = 540;
        settings.logicalHeight = 960;
        settings.headless = true;
        renderer = Renderer::Create(settings);
        sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
        auto& ui = ui::UiSystem::Current();
        ui.SetRenderer(renderer.get());
        ui.SetSpriteCache(sprites.get());
        test.engine().AddHook(
            FramePhase::Render, [this] { renderer->BeginFrame(AppLook::kMint); }, -1000);

        // A fixed moment, used for both the server clock and the page, keeps the countdowns the
        // same from run to run. The text is a constant, so the parse result is dereferenced
        // without a check.
        const DateTime now = *DateTime::ParseIso8601("2021-10-05T10:00:00");
        ServerTime::InitTimeServer(now);
        GameObject& canvas = ui::CreateUiObject("UIMain");
        // Kept inactive while the scaler, the effects, the board and UIMain are attached, and
        // switched on once the tree is complete.
        canvas.SetActive(false);
        canvas.AddComponent<ui::Canvas>();
        ui::CanvasScalerSettings scaling;
        scaling.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
        scaling.referenceResolution = AppLook::kReferenceResolution;
        scaling.matchWidthOrHeight = 0.5f;
        canvas.AddComponent<ui::CanvasScaler>().SetSettings(scaling);
        ResourcesController::Instance();
        vfx_templates::BuildVfxSpawner(&canvas, *sprites);
        board = &FarmBoardView::BuildFarmBoard(canvas);
        canvas.AddComponent<UIMain>();
        canvas.SetActive(true);
        // The board as Show lays it out, without asking a backend.
        board->gameObject().SetActive(true);
        for (auto* child : board->contentList->gameObject().children())
            board->uiItemCardFullList.emplace_back(child->GetComponent<UIItemCardFull>());
        // Goes through text, as LoadFarms takes the reply as a string; the parsing happens before
        // any timing.
        board->LoadFarms(Page(now).dump());
        test.Run(1.0);
    }
    // Both pointers in the shared UiSystem are cleared before the members they refer to are
    // destroyed.
    ~Board() {
        ui::UiSystem::Current().SetSpriteCache(nullptr);
        ui::UiSystem::Current().SetRenderer(nullptr);
    }

    // Every half second the harvestable cards start a new stream; the LE count-downs of the one
    // before are stopped first, so no reload is ever asked for.
    void Step() {
        // The old value is tested, so the very first step starts a stream, then steps 30, 60 and
        // so on.
        if (frame++ % kStreamFrames == 0) {
            for (auto& card : board->uiItemCardFullList) {
                // Passes over empty entries, hidden cards and cards without a record; the record's
                // data is read after this test.
                if (!card || !card->gameObject().activeSelf() || !card->HasRecord()) continue;
                // On this page the odd farms hold 41 to 49 and the even ones 0, so five farms
                // qualify.
                if (card->data->totalHarvest <= 0) continue;
                // Has to come before the new effect: killing afterwards could also stop what that
                // effect has just started.
                Tweens::KillTarget(*card->txtLe);
                card->ShowEffectHarvest(1, UIItemCardFull::kParticles, nullptr);
            }
        }
        test.Frame();
    }
};

void BM_BoardFrame(benchmark::State& state) {
    Board screen;
    // Brings a stream into flight before timing. The counter then stands at 30, so the first timed
    // step starts the next stream.
    for (int i = 0; i < kStreamFrames; ++i)
        screen.Step();
    for (auto _ : state)
        screen.Step();
    state.counters["graphics"] = ui::UiSystem::Current().lastDrawnGraphics();
}

void BM_Baseline(benchmark::State& state) {
    Board screen;
    for (int i = 0; i < kStreamFrames; ++i)
        screen.Step();
    // Taken after the warm-up, with the particles of the first stream 29 frames on. The engine
    // isn't stepped again, so each pass draws the same content.
    const bench::StraightDraw board(*screen.renderer, screen.board->gameObject());
    for (auto _ : state) {
        board.Draw(AppLook::kMint);
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(board.count());
}

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"BoardFrame", "Baseline", "board/baseline", "within 2"});
    benchmark::Shutdown();
    return 0;
}
