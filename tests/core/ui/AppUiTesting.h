#pragma once
// A headless app UI for tests: a test engine on a hand-stepped clock, the log captured, a
// recording audio device over the real clips, an empty preference store, and a canvas laid out
// like the app's (1080 x 1920 canvas units on a 540 x 960 screen). With `draw`, an offscreen
// renderer and the app's sprites, so frames can be saved under $TESSEL_ARTIFACTS_DIR/app/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/foundation/HiddenValueLog.h"
#include "core/ui/views/AppLook.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace apptest {

inline std::filesystem::path ArtifactsDir() {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    return std::filesystem::path(dir ? dir : "artifacts") / "app";
}

struct AppUi {
    explicit AppUi(bool draw = false)
        : audio(std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds",
                [this] { return test.clock().Now(); }),
          driver(test) {
        RouteHiddenValueLogToEngine();
        engine::Preferences::Main().DeleteAll();
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            engine::RendererSettings settings;
            settings.logicalWidth = 540;
            settings.logicalHeight = 960;
            settings.headless = true;
            renderer = engine::Renderer::Create(settings);
            ui->SetRenderer(renderer.get());
            sprites = std::make_unique<engine::SpriteCache>(*renderer, TESSEL_ASSETS_DIR);
            ui->SetSpriteCache(sprites.get());
            test.engine().AddHook(
                engine::FramePhase::Render, [this] { renderer->BeginFrame(AppLook::kMint); },
                -1000);
        } else {
            ui->SetScreenSize(engine::Vec2{540, 960});
        }
    }
    ~AppUi() {
        ui->SetSpriteCache(nullptr);
        ui->SetRenderer(nullptr);
        engine::Time::setTimeScale(1);
    }

    // A canvas scaled like the app's; built active.
    engine::GameObject& MakeCanvas() {
        auto& canvas = engine::ui::CreateUiObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::ui::CanvasScalerSettings scaling;
        scaling.uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        scaling.referenceResolution = AppLook::kReferenceResolution;
        scaling.matchWidthOrHeight = 0.5f;
        canvas.AddComponent<engine::ui::CanvasScaler>().SetSettings(scaling);
        return canvas;
    }

    void Frame(double dt = 1.0 / 60.0) { test.Frame(dt); }
    void Run(double seconds) { test.Run(seconds); }
    double Now() { return test.clock().Now(); }
    void Save(const std::string& name) {
        ASSERT_TRUE(renderer) << "drawing was not asked for";
        ASSERT_TRUE(renderer->SaveFrame(ArtifactsDir() / (name + ".png")));
    }

    engine::TestEngine test;
    engine::LogCapture log;
    engine::ScopedAudioDevice<engine::RecordingAudioDevice> audio;
    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    engine::ui::UiTestDriver driver;
};

}  // namespace apptest
