#pragma once
// A headless farm screen for the effect tests: a test engine, a recording audio device over the
// real clips, an empty preference store and a canvas scaled like the app's (1080 x 1920 canvas
// units on a 540 x 960 screen). With `draw`, an offscreen renderer that the UI and the world
// draw into, and the sprites of assets/, so frames can be saved under
// $TESSEL_ARTIFACTS_DIR/effects/.
#include <gtest/gtest.h>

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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"
#include "support/PhoneScreen.h"

namespace effects_test {

struct EffectsScene {
    explicit EffectsScene(bool draw = false)
        : audio(std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds",
                [this] { return test.clock().Now(); }) {
        engine::Preferences::Main().DeleteAll();
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            auto phone = gametest::DrawOffscreen(test, *ui, [this] { return background; });
            renderer = std::move(phone.renderer);
            sprites = std::move(phone.sprites);
        } else {
            ui->SetScreenSize(gametest::kPhoneScreen);
            engine::WorldSystem::Current().SetScreenSize(gametest::kPhoneScreen);
        }
        canvas = &gametest::MakeAppCanvas();
        // The sound service reads its switches when it starts.
        SoundController::Instance();
        test.Frame();
        audio->Clear();
    }
    ~EffectsScene() {
        engine::WorldSystem::Current().SetRenderer(nullptr);
        gametest::DetachScreen(*ui);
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
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("effects"), name);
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
