// One frame of a busy screen (200 widgets, 30 text labels): the whole engine step with input,
// events, layout and the UI drawing offscreen, beside a baseline that draws the same sprites
// and the same cached text textures straight with the Renderer.
#include <benchmark/benchmark.h>

#include "support/BenchRatio.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Compares a full engine frame of a static screen with drawing the same picture by hand. Both
// benchmarks build the same Screen, whose constructor wires a headless renderer into the shared
// UiSystem, lays out the widgets and runs one frame. The engine side then steps whole frames. The
// baseline reads the laid-out quads and cached texts once and replays them as plain draw calls, so
// its timed loop holds no layout, events or text lookup.
constexpr int kWidgets = 200;
constexpr int kLabels = 30;
constexpr Color kClear{0.9f, 0.95f, 0.9f, 1};

// Owns the engine, the renderer and the widgets for one benchmark run. The engine is declared
// first and so is destroyed last, after the sprite cache and the renderer. The render hook
// captures this, so a Screen has to stay where it was built while frames run.
struct Screen {
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    std::vector<ui::Image*> images;
    std::vector<ui::Text*> labels;

    Screen() {
        test.engine();
        RendererSettings settings;
        settings.headless = true;
        renderer = Renderer::Create(settings);
        sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
        auto& ui = ui::UiSystem::Current();
        ui.SetRenderer(renderer.get());
        // BeginFrame clears the target, so it has to come before the UI's drawing in the same
        // phase; the low order is there for that.
        test.engine().AddHook(
            FramePhase::Render, [this] { renderer->BeginFrame(kClear); }, -1000);

        GameObject& canvas = ui::CreateUiObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        auto button = sprites->Get("ui/button");
        auto star = sprites->Get("ui/star");
        auto track = sprites->Get("ui/track");
        // A 10 x 20 grid of 54 x 48 cells: buttons, icons and progress bars.
        for (int i = 0; i < kWidgets; ++i) {
            GameObject& o = ui::CreateUiObject("W" + std::to_string(i), &canvas);
            ui::RectTransform& rt = ui::Rt(o);
            rt.SetAnchors({0, 1}, {0, 1});
            rt.setPivot({0, 1});
            rt.setSizeDelta({50, 44});
            // Ten columns, filled row by row from the top left, with y going down as a negative
            // offset. Widget 23 is column 3, row 2, at x = 2 + 162 = 164 and y = -2 - 96 = -98.
            // The 50 x 44 size leaves 4 units between neighbours.
            rt.setAnchoredPosition({2.f + 54 * (i % 10), -2.f - 48 * (i / 10)});
            auto& image = o.AddComponent<ui::Image>();
            // The remainder picks the kind: 3 is a star, 2 a bar, 0 and 1 are buttons. Of 200
            // widgets that makes 50 stars, 50 bars and 100 buttons.
            if (i % 4 == 3) {
                image.setSprite(star);
            } else if (i % 4 == 2) {
                image.setSprite(track);
                image.type = ui::ImageType::Filled;
                image.fillMethod = FillMethod::Horizontal;
                image.setFillAmount(0.6f);
            } else {
                image.setSprite(button);
                image.type = ui::ImageType::Sliced;
                image.setColor(Color::FromBytes(67, 160, 71));
                o.AddComponent<ui::Button>();
            }
            images.push_back(&image);
            // Labels go on every fourth widget, which is a button each time. The cap stops them at
            // 30, so the last one sits on widget 116.
            if (int(labels.size()) < kLabels && i % 4 == 0) {
                GameObject& l = ui::CreateUiObject("Label", &o);
                ui::Rt(l).StretchToParent();
                auto& text = l.AddComponent<ui::Text>();
                text.setText("Item " + std::to_string(i));
                text.setFontSize(14);
                text.setAlignment(ui::TextAnchor::MiddleCenter);
                text.setColor(Color::White());
                // The label covers its whole button, so it is kept out of pointer hits and leaves
                // them to the button below.
                text.raycastTarget = false;
                labels.push_back(&text);
            }
        }
        // Runs the first frame outside the timings, and before BM_Baseline reads any rectangle or
        // text.
        test.Frame();
    }
    // Runs before the members are destroyed, so the shared UiSystem lets go of the renderer while
    // it still exists.
    ~Screen() { ui::UiSystem::Current().SetRenderer(nullptr); }
};

void BM_UiFrame(benchmark::State& state) {
    Screen screen;
    TextRenderer* text = ui::UiSystem::Current().textRenderer();
    // The texts don't change during the run, so a difference above zero at the end means some were
    // rasterised again in the timed loop.
    int before = text->Rasterizations();
    for (auto _ : state) {
        screen.test.Frame();
    }
    state.counters["graphics"] = ui::UiSystem::Current().lastDrawnGraphics();
    state.counters["text rasterisations"] = text->Rasterizations() - before;
}

void BM_Baseline(benchmark::State& state) {
    Screen screen;
    Renderer& renderer = *screen.renderer;
    TextRenderer* text = ui::UiSystem::Current().textRenderer();
    const float height = renderer.LogicalSize().y;
    struct SpriteDraw {
        const ui::Image* image;
        Quad quad;
    };
    std::vector<SpriteDraw> sprites;
    // Quads are worked out once here, since nothing on the screen moves; the timed loop just reads
    // them.
    for (ui::Image* image : screen.images)
        sprites.push_back({image, image->rectTransform().ScreenQuad(height)});
    struct TextDraw {
        // Shares ownership of the rendered text, so its texture stays valid through the loop
        // whatever the cache does.
        std::shared_ptr<const RenderedText> rendered;
        Quad quad;
    };
    std::vector<TextDraw> texts;
    for (ui::Text* label : screen.labels) {
        Rect box = label->rectTransform().ScreenQuad(height).Bounds();
        TextSettings settings = label->settings();
        // The colour is read from the label separately and has to be in the settings before the
        // lookup, as Get is handed no other colour.
        settings.color = label->color();
        auto rendered = text->Get(label->text(), settings, box.Size());
        texts.push_back({rendered, Quad::FromRect(rendered->layout.Place(box))});
    }
    for (auto _ : state) {
        renderer.BeginFrame(kClear);
        for (const auto& d : sprites) {
            const ui::Image& image = *d.image;
            const Sprite& sprite = *image.sprite();
            switch (image.type) {
                case ui::ImageType::Sliced:
                    renderer.DrawSlicedSprite(sprite, d.quad, image.color());
                    break;
                case ui::ImageType::Filled:
                    renderer.DrawFilledSprite(
                        sprite, d.quad,
                        {image.fillMethod, image.fillOrigin, image.fillAmount(), true},
                        image.color());
                    break;
                case ui::ImageType::Simple:
                    renderer.DrawSprite(sprite, d.quad, image.color());
                    break;
            }
        }
        for (const auto& t : texts) {
            // A rendered text may have no texture, and is then skipped.
            if (t.rendered->texture) renderer.DrawTexture(*t.rendered->texture, t.quad);
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"UiFrame", "Baseline", "ui/baseline", "within 2"});
    benchmark::Shutdown();
    return 0;
}
