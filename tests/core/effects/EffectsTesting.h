#pragma once
// A headless farm screen for the effect tests: a test engine, a recording audio device over the
// real clips, an empty preference store and a canvas scaled like the app's (1080 x 1920 canvas
// units on a 540 x 960 screen). With `draw`, an offscreen renderer that the UI and the world
// draw into, and the sprites of assets/, so frames can be saved under
// $TESSEL_ARTIFACTS_DIR/effects/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ui/SoundController.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"

namespace effects_test {

inline std::filesystem::path ArtifactsDir() {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    return std::filesystem::path(dir && *dir ? dir : "artifacts") / "effects";
}

struct EffectsScene {
    explicit EffectsScene(bool draw = false)
        : audio(std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds",
                [this] { return test.clock().Now(); }) {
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
                engine::FramePhase::Render, [this] { renderer->BeginFrame(background); }, -1000);
        } else {
            ui->SetScreenSize(engine::Vec2{540, 960});
            engine::WorldSystem::Current().SetScreenSize(engine::Vec2{540, 960});
        }
        canvas = &engine::ui::CreateUiObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::ui::CanvasScalerSettings scaling;
        scaling.uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        scaling.referenceResolution = {1080, 1920};
        scaling.matchWidthOrHeight = 0.5f;
        canvas->AddComponent<engine::ui::CanvasScaler>().SetSettings(scaling);
        // The sound service reads its switches when it starts.
        SoundController::Instance();
        test.Frame();
        audio->Clear();
    }
    ~EffectsScene() {
        engine::WorldSystem::Current().SetRenderer(nullptr);
        ui->SetSpriteCache(nullptr);
        ui->SetRenderer(nullptr);
        engine::Time::setTimeScale(1);
    }

    // A UI box of `size` canvas units centred at `centre` (canvas units from the lower left).
    engine::GameObject& Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine::ui::CreateUiObject(name, parent ? parent : canvas);
        auto& rt = engine::ui::Rt(o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(centre);
        return o;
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
    engine::GameObject* canvas = nullptr;
    engine::Color background = engine::Color::FromBytes(0xe8, 0xf5, 0xe9);
};

}  // namespace effects_test
