#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/SceneRegistry.h"
#include "core/foundation/HiddenValueLog.h"
#include "core/foundation/TesselHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "values/EncryptHelper.h"

namespace tessel {

AppOptions OptionsFromSettings() {
    auto& settings = engine::Settings::Global();
    AppOptions options;
    options.headless = settings.GetBool("headless", false);
    options.maxFrames = settings.GetInt("frames", 0);
    options.screenshotPath = settings.GetString("screenshot", "");
    options.startScene = settings.GetString("scene", "Login");
    return options;
}

App::App(AppOptions options) : options_(std::move(options)) {
    RouteHiddenValueLogToEngine();
    // The hidden values' passphrase is a setting; without one each run makes a random one.
    auto& settings = engine::Settings::Global();
    if (settings.Has("cipher-passphrase")) {
        Dravikon::EncryptHelper::SetPassphrase(settings.GetString("cipher-passphrase"));
    }
    Dravik::Tessel::Helper::SetPointerOverUiTest([](int pointerId) {
        return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
    });

    engine::RendererSettings rs;
    rs.headless = options_.headless;
    renderer_ = engine::Renderer::Create(rs);
    engine_ = std::make_unique<engine::Engine>();
    if (!renderer_) return;

    auto size = renderer_->LogicalSize();
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    auto* renderer = renderer_.get();
    pump_ = std::make_unique<engine::SdlEventPump>(
        *engine_, renderer_->NativeWindow(),
        [renderer](engine::Vec2 p) { return renderer->WindowToLogical(p); });

    // The frame is cleared first and presented last; everything else draws in between.
    engine_->AddHook(
        engine::FramePhase::Render,
        [renderer] { renderer->BeginFrame(engine::Color::FromBytes(0x8f, 0xd3, 0x7a)); }, -1000);
    engine_->AddHook(
        engine::FramePhase::Render, [renderer] { renderer->EndFrame(); }, 1000);

    engine::ui::UiSystem::Current().SetRenderer(renderer_.get());
    RegisterScenes(engine_->scenes(), *renderer_);
}

App::~App() {
    pump_.reset();
    engine_.reset();
    renderer_.reset();
}

void App::PaceFrame(double frameStart) {
    int fps = engine::Time::targetFrameRate();
    if (fps <= 0 || options_.headless) return;
    double budget = 1.0 / fps;
    double elapsed = engine_->clock().Now() - frameStart;
    if (elapsed < budget) {
        std::this_thread::sleep_for(std::chrono::duration<double>(budget - elapsed));
    }
}

int App::Run() {
    if (!renderer_) {
        engine::Log::Error("Tessel cannot start: no window or renderer could be made");
        return 1;
    }
    engine_->scenes().LoadScene(options_.startScene);
    int frames = 0;
    while (!engine_->quitRequested()) {
        double start = engine_->clock().Now();
        engine_->Step();
        ++frames;
        if (options_.maxFrames > 0 && frames >= options_.maxFrames) break;
        PaceFrame(start);
    }
    if (!options_.screenshotPath.empty()) {
        if (!renderer_->SaveFrame(options_.screenshotPath)) return 1;
        engine::Log::Info("Saved a screenshot to " + options_.screenshotPath);
    }
    return 0;
}

}  // namespace tessel
