#pragma once
// The game application: the command line, settings, the window (or headless surface), the
// engine and its frame loop, paced to the target frame rate, and the devices the login reads QR
// codes from (the desktop's gallery and camera, or a picture given on the command line).
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/CameraScanner.h"
#include "engine/device/GalleryPicker.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Renderer.h"

namespace tessel {

struct AppOptions {
    bool headless = false;
    int maxFrames = 0;           // 0: run until the window closes (test aid)
    double quitAfter = 0;        // seconds of real time; 0: no limit
    std::string screenshotPath;  // written after the last frame when set
    std::string logPath;         // the log goes to this file as well when set
    std::string loginPicture;    // picked from the gallery once the login screen waits
    std::string startScene = "Login";
};

// The command line, read strictly: what the game understands, or an error to show with the
// usage. Options become settings ("--set KEY=VALUE" is the setting KEY), so that the settings
// file and TESSEL_* variables can give them too.
struct CommandLine {
    bool help = false;
    std::string error;
    // For engine::Settings, as "--key=value".
    std::vector<std::string> settingArgs;
};
CommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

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
    void OpenLogFile();
    void InstallDevices();
    void PickLoginPictureWhenWaiting();

    AppOptions options_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SdlEventPump> pump_;
    std::unique_ptr<engine::GalleryPicker> gallery_;
    std::unique_ptr<engine::CameraScanner> camera_;
    std::ofstream logFile_;
    int logSink_ = 0;
    bool loginPicturePicked_ = false;
};

// Reads the options from the global settings (command line, environment, settings file).
AppOptions OptionsFromSettings();

}  // namespace tessel
