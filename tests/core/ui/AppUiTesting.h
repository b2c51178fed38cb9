#pragma once
// A headless app UI for tests: a test engine on a hand-stepped clock, the log captured, a
// recording audio device over the real clips, an empty preference store, and a canvas laid out
// like the app's (1080 x 1920 canvas units on a 540 x 960 screen). With `draw`, an offscreen
// renderer and the app's sprites, so frames can be saved under $TESSEL_ARTIFACTS_DIR/app/.
#include <gtest/gtest.h>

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "support/PhoneScreen.h"

namespace apptest {

struct AppUi {
    explicit AppUi(bool draw = false)
        : audio(std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds",
                [this] { return test.clock().Now(); }),
          driver(test) {
        RouteHiddenValueLogToEngine();
        engine::Preferences::Main().DeleteAll();
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            auto phone = gametest::DrawOffscreen(test, *ui, [] { return AppLook::kMint; });
            renderer = std::move(phone.renderer);
            sprites = std::move(phone.sprites);
        } else {
            ui->SetScreenSize(gametest::kPhoneScreen);
        }
    }
    ~AppUi() {
        gametest::DetachScreen(*ui);
        engine::Time::setTimeScale(1);
    }

    // A canvas scaled like the app's; built active.
    engine::GameObject& MakeCanvas() { return gametest::MakeAppCanvas(); }

    void Frame(double dt = 1.0 / 60.0) { test.Frame(dt); }
    void Run(double seconds) { test.Run(seconds); }
    double Now() { return test.clock().Now(); }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("app"), name);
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
