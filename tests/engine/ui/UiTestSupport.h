#pragma once
// A headless UI scene for tests: a test engine, an offscreen renderer the UI draws into every
// frame, a canvas covering it and the test driver. Pixels are read after a frame.
#include <cstdlib>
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

namespace engine::ui::testing {

inline std::filesystem::path ArtifactsDir() {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    return std::filesystem::path(dir ? dir : "artifacts") / "ui";
}

struct UiScene {
    explicit UiScene(int width = 240, int height = 320, bool draw = true) : driver(test) {
        test.engine();  // current from here on
        ui = &UiSystem::Current();
        if (draw) {
            RendererSettings settings;
            settings.logicalWidth = width;
            settings.logicalHeight = height;
            settings.headless = true;
            renderer = Renderer::Create(settings);
            ui->SetRenderer(renderer.get());
            sprites = std::make_unique<SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
            ui->SetSpriteCache(sprites.get());
            test.engine().AddHook(
                FramePhase::Render, [this] { renderer->BeginFrame(background); }, -1000);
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
    void Save(const std::string& name) { renderer->SaveFrame(ArtifactsDir() / (name + ".png")); }

    TestEngine test;
    UiSystem* ui = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    GameObject* canvas = nullptr;
    UiTestDriver driver;
    Color background = Color::Black();
};

// Channels within `tolerance` of each other.
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace engine::ui::testing
