// One frame of a world of 10,000 sprites (a tile map of 100 x 100 cells) of which about a tenth
// is in view: the whole engine step with the world drawing offscreen through culling, beside a
// baseline that draws only the sprites in view, straight with the Renderer.
#include <benchmark/benchmark.h>

#include "support/BenchRatio.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

namespace {

using namespace engine;

// Measures what it costs to find and draw the visible part of a large, still tile map. Both
// benchmarks build the same World of 10,000 sprites around a centred camera. One steps the engine,
// with the world system drawing; the other picks the overlapping sprites once, ahead of timing,
// and then calls their Draw directly. The difference is the engine step together with the culling.
constexpr int kSide = 100;          // cells a side
constexpr float kCell = 0.25f;      // world units
// The map is 100 x 0.25 = 25 units a side, or 625 square units, so a tenth is about 62. Changing
// the cell size or count shifts that share unless this changes too.
constexpr float kViewSize = 5.27f;  // orthographic size: about a tenth of the map in view
constexpr Color kClear{0.3f, 0.5f, 0.3f, 1};

struct World {
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> sprites;

    World() {
        test.engine();
        RendererSettings settings;
        settings.headless = true;
        renderer = Renderer::Create(settings);
        WorldSystem::Current().SetRenderer(renderer.get());
        // Clears the frame ahead of the world's drawing in the same phase, hence the low order.
        test.engine().AddHook(
            FramePhase::Render, [this] { renderer->BeginFrame(kClear); }, -1000);

        std::vector<std::shared_ptr<Sprite>> tiles;
        const Rgba8 colors[4] = {
            {90, 160, 70, 255}, {120, 180, 90, 255}, {160, 130, 80, 255}, {70, 120, 180, 255}};
        for (Rgba8 c : colors) {
            Image image(22, 22);
            image.Fill(c);
            tiles.push_back(Sprite::FromTexture(renderer->CreateTexture(image)));
        }
        GameObject& map = GameObject::Create("Map");
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                GameObject& cell = GameObject::Create("Cell", &map);
                cell.transform().setLocalPosition({x * kCell, y * kCell, 0});
                auto& sprite = cell.AddComponent<SpriteRenderer>();
                // Four tiles are shared by all cells. A step in x adds 7 and a step in y adds 3,
                // both 3 modulo 4, so side-by-side cells differ: x = 0, 1, 2 in row 0 take tiles
                // 0, 3, 2.
                sprite.sprite = tiles[size_t((x * 7 + y * 3) % 4)];
                sprites.push_back(&sprite);
            }
        }
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        // The middle of the map is (12.5, 12.5).
        cameraObject.transform().setPosition({kSide * kCell / 2, kSide * kCell / 2, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = kViewSize;
        test.Frame();
    }
    // Detaches the renderer from the shared world system before the member that owns it is
    // destroyed.
    ~World() { WorldSystem::Current().SetRenderer(nullptr); }
};

void BM_CulledWorldFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.test.Frame();
    }
    state.counters["drawn"] = WorldSystem::Current().lastDrawn();
    state.counters["sprites"] = WorldSystem::Current().drawableCount();
}

void BM_Baseline(benchmark::State& state) {
    World world;
    const Rect view = world.camera->ViewRect();
    std::vector<const SpriteRenderer*> inView;
    for (const SpriteRenderer* s : world.sprites) {
        // Neither camera nor sprites move, so one test per sprite holds for the whole run and
        // stays out of the timings.
        if (view.Overlaps(s->bounds())) inView.push_back(s);
    }
    Renderer& renderer = *world.renderer;
    const WorldDrawContext context{renderer, *world.camera, world.camera->WorldToRendererMatrix(),
                                   world.camera->pixelsPerUnit()};
    for (auto _ : state) {
        renderer.BeginFrame(kClear);
        for (const SpriteRenderer* s : inView)
            s->Draw(context);
        benchmark::ClobberMemory();
    }
    // Reported under the same name as in BM_CulledWorldFrame, so the two counts can be compared:
    // the ratio means little if they differ much.
    state.counters["drawn"] = double(inView.size());
}

BENCHMARK(BM_CulledWorldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"CulledWorldFrame", "Baseline", "world culling/baseline", "within 1.5"});
    benchmark::Shutdown();
    return 0;
}
