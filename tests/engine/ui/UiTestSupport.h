#pragma once
// A headless UI scene for tests: a test engine, an offscreen renderer the UI draws into every
// frame, a canvas covering it and the test driver. Pixels are read after a frame.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "support/Offscreen.h"

namespace engine::ui::testing {

struct UiScene {
    explicit UiScene(int width = 240, int height = 320, bool draw = true) : driver(test) {
        test.engine();  // current from here on
        ui = &UiSystem::Current();
        if (draw) {
            renderer = gametest::MakeOffscreen(width, height);
            ui->SetRenderer(renderer.get());
            sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
            ui->SetSpriteCache(sprites.get());
            gametest::ClearEachFrame(test, *renderer, [this] { return background; });
        } else {
            ui->SetScreenSize(Vec2{float(width), float(height)});
        }
        canvas = &CreateUiObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~UiScene() {
        if (ui) {
            ui->SetSpriteCache(nullptr);
            ui->SetRenderer(nullptr);
        }
    }

    // A child of `parent` (the canvas by default) at a rect given by its lower-left corner
    // and size in canvas units, anchored at the parent's lower left.
    GameObject& Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = CreateUiObject(name, parent ? parent : canvas);
        RectTransform& rt = Rt(o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setSizeDelta(r.Size());
        rt.setAnchoredPosition(r.Min());
        return o;
    }

    void Frame() { test.Frame(); }
    // A pixel of the last frame, top-left origin.
    Rgba8 Pixel(int x, int y) { return renderer->ReadPixels().PixelBytesAt(x, y); }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("ui"), name);
    }

    TestEngine test;
    UiSystem* ui = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    GameObject* canvas = nullptr;
    UiTestDriver driver;
    Color background = Color::Black();
};

using gametest::Near;

}  // namespace engine::ui::testing
