#pragma once
// The phone-sized screen of the game's UI tests: 540 x 960 pixels, either drawn offscreen (a
// headless renderer with the sprites of assets/, cleared at the start of each frame) or only
// sized, and canvases scaled like the app's (1080 x 1920 canvas units on it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TestEngine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace gametest {

inline constexpr engine::Vec2 kPhoneScreen{540, 960};
inline constexpr engine::Vec2 kAppCanvas{1080, 1920};

// Where a suite saves its pictures: $TESSEL_ARTIFACTS_DIR/<folder> (./artifacts/<folder> without).
inline std::filesystem::path ArtifactsFolder(const std::string& folder) {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    return std::filesystem::path(dir && *dir ? dir : "artifacts") / folder;
}

struct OffscreenPhone {
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
};

// The UI draws into a headless phone-sized renderer with the game's sprites; each frame starts
// cleared to `background()`. The fixture keeps what it returns and calls DetachScreen at its end.
inline OffscreenPhone DrawOffscreen(engine::TestEngine& test, engine::ui::UiSystem& ui,
                                    std::function<engine::Color()> background) {
    engine::RendererSettings settings;
    settings.logicalWidth = int(kPhoneScreen.x);
    settings.logicalHeight = int(kPhoneScreen.y);
    settings.headless = true;
    OffscreenPhone phone;
    phone.renderer = engine::Renderer::Create(settings);
    ui.SetRenderer(phone.renderer.get());
    phone.sprites = std::make_unique<engine::SpriteCache>(*phone.renderer, TESSEL_ASSETS_DIR);
    ui.SetSpriteCache(phone.sprites.get());
    test.engine().AddHook(
        engine::FramePhase::Render,
        [renderer = phone.renderer.get(), background = std::move(background)] {
            renderer->BeginFrame(background());
        },
        -1000);
    return phone;
}

inline void DetachScreen(engine::ui::UiSystem& ui) {
    ui.SetSpriteCache(nullptr);
    ui.SetRenderer(nullptr);
}

// A canvas with the app's scaler, built active.
inline engine::GameObject& MakeAppCanvas(const std::string& name = "Canvas") {
    auto& canvas = engine::ui::CreateUiObject(name);
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::CanvasScalerSettings scaling;
    scaling.uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaling.referenceResolution = kAppCanvas;
    scaling.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<engine::ui::CanvasScaler>().SetSettings(scaling);
    return canvas;
}

// The frame as <folder>/<name>.png; a failure when nothing is drawn.
inline void SaveFrame(engine::Renderer* renderer, const std::filesystem::path& folder,
                      const std::string& name) {
    ASSERT_TRUE(renderer) << "drawing was not asked for";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->SaveFrame(folder / (name + ".png")));
}

}  // namespace gametest
