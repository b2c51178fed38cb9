#pragma once
// The game application: settings, the window (or headless surface), the engine and its frame
// loop, paced to the target frame rate.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Renderer.h"

namespace tessel {

struct AppOptions {
    bool headless = false;
    int maxFrames = 0;           // 0: run until the window closes
    std::string screenshotPath;  // written after the last frame when set
    std::string startScene = "Login";
};

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Runs until quit; returns the process exit code.
    int Run();

    engine::Engine& engine() { return *engine_; }
    engine::Renderer& renderer() { return *renderer_; }

private:
    void PaceFrame(double frameStart);

    AppOptions options_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SdlEventPump> pump_;
};

// Reads the options from the global settings (command line, environment, settings file).
AppOptions OptionsFromSettings();

}  // namespace tessel
