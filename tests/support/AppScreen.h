#pragma once
// The app's UI headless for a test: a test engine on a hand-stepped clock, the log captured, a
// recording audio device over the real clips, an empty preference store, and the phone screen
// (support/PhoneScreen.h), drawn offscreen with the app's sprites or only sized. Frames are saved
// under $TESSEL_ARTIFACTS_DIR/<folder>/.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/ui/views/AppLook.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "support/Offscreen.h"
#include "support/PhoneScreen.h"

namespace gametest {

struct AppScreen {
    AppScreen(std::string folder, bool draw)
        : audio(std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds",
                [this] { return test.clock().Now(); }),
          folder_(std::move(folder)) {
        engine::Preferences::Main().DeleteAll();
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            auto phone = DrawOffscreen(test, *ui, [this] { return background; });
            renderer = std::move(phone.renderer);
            sprites = std::move(phone.sprites);
        } else {
            ui->SetScreenSize(kPhoneScreen);
        }
    }
    ~AppScreen() {
        DetachScreen(*ui);
        engine::Time::setTimeScale(1);
    }
    AppScreen(const AppScreen&) = delete;
    AppScreen& operator=(const AppScreen&) = delete;

    void Frame(double dt = 1.0 / 60.0) { test.Frame(dt); }
    void Run(double seconds) { test.Run(seconds); }
    double Now() { return test.clock().Now(); }
    // The last frame as <folder>/<name>.png; a failure when nothing is drawn.
    void Save(const std::string& name) {
        SaveFrame(renderer.get(), ArtifactsFolder(folder_), name);
    }

    engine::TestEngine test;
    engine::LogCapture log;
    engine::ScopedAudioDevice<engine::RecordingAudioDevice> audio;
    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    // Each drawn frame starts cleared to it.
    engine::Color background = AppLook::kMint;

private:
    std::string folder_;
};

}  // namespace gametest
