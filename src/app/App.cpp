/*
 * Turns the command line into settings, builds the desktop application from them and runs its
 * frame loop. ParseCommandLine produces "--key=value" strings, and OptionsFromSettings reads them
 * back from the global settings, which must be loaded in between. The constructor then sets up the
 * log, renderer, engine, input, devices and scenes, in an order in which later parts use earlier
 * ones. Run steps the engine until something asks it to stop, and the destructor takes the parts
 * down so that no callback outlives what it uses.
 */
#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/SceneRegistry.h"
#include "core/chain/TokenController.h"
#include "core/foundation/HiddenValueLog.h"
#include "core/foundation/TesselHelper.h"
#include "core/net/Config.h"
#include "core/startup/LoginDevices.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIPopupPictures.h"
#include "core/startup/UIScreenLogin.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/DesktopGalleryPicker.h"
#include "engine/device/TestCameraScanner.h"
#include "engine/device/TestGalleryPicker.h"
#include "engine/device/V4l2CameraScanner.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"
#include "values/EncryptHelper.h"

namespace tessel {

namespace {

constexpr const char* kUsage =
    "usage: tessel [options]\n"
    "  --headless             draw offscreen: no window, no sound card\n"
    "  --set KEY=VALUE        any setting, e.g. --set api-url=https://127.0.0.1:8443/api/\n"
    "                         --set ca-file=/tmp/tessel-ca.pem (repeatable)\n"
    "  --login-picture PATH   pick this picture on the login screen, as if chosen from the\n"
    "                         gallery\n"
    "  --quit-after SECONDS   quit cleanly after this much real time\n"
    "  --screenshot PATH      save the last frame as a PNG at exit\n"
    "  --log PATH             write the log to this file as well\n"
    "  --frames N             quit after N frames, unpaced (tests)\n"
    "  --help                 this text\n"
    "Settings also come from TESSEL_<KEY> variables and ~/.config/tessel/settings.json.\n"
    "Useful keys: api-url, ca-file, update-url, secret-store (auto, file, memory),\n"
    "request-timeout, connect-timeout, chain-url, token-contract.\n";

// Options that take a value, and the setting each becomes.
struct ValueOption {
    const char* name;
    const char* setting;
};
// A row here is enough for an option to be parsed and stored as a setting; whoever needs the value
// reads it from the settings.
constexpr ValueOption kValueOptions[] = {
    {"--login-picture", "login-picture"},
    {"--quit-after", "quit-after"},
    {"--screenshot", "screenshot"},
    {"--log", "log"},
    {"--frames", "frames"},
    {"--scene", "scene"},
    {"--settings", "settings"},
};

// The whole text must be a number: "5s" fails at the s. strtod also accepts "inf" and "nan", which
// isfinite turns away.
bool IsPositiveNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value > 0;
}

}  // namespace

const char* Usage() {
    return kUsage;
}

// Stops at the first mistake and reports it in `error`. "--quit-after 5" and "--quit-after=5" both
// become the setting argument "--quit-after=5".
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    auto fail = [&line](std::string why) {
        line.error = std::move(why);
        return line;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The first "=" splits the argument, so "--set=frames=3" has the name "--set" and the
        // value "frames=3".
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const bool inlineValue = equals != std::string::npos;
        // Takes the value after "=" or else the next argument. The second form moves the loop
        // index on, so call it once per option.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = arg.substr(equals + 1);
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };

        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a later mistake can still set `error` beside
            // `help`.
            line.help = true;
        } else if (name == "--headless" && !inlineValue) {
            line.settingArgs.push_back("--headless=true");
        } else if (name == "--set") {
            std::string pair;
            if (!value(pair)) return fail("--set needs KEY=VALUE");
            const size_t split = pair.find('=');
            // "=x" has no key and is refused, while "key=" passes and sets an empty value.
            if (split == std::string::npos || split == 0)
                return fail("--set needs KEY=VALUE, not \"" + pair + "\"");
            // The pair is not checked against known keys.
            line.settingArgs.push_back("--" + pair);
        } else {
            const ValueOption* option = nullptr;
            for (const auto& candidate : kValueOptions)
                if (name == candidate.name) option = &candidate;
            if (!option) return fail("unknown argument: " + arg);
            std::string text;
            // Unlike --set, these options refuse an empty value.
            if (!value(text) || text.empty()) return fail(name + " needs a value");
            if (name == "--quit-after" && !IsPositiveNumber(text))
                return fail("--quit-after needs a number of seconds above 0, not \"" + text + "\"");
            line.settingArgs.push_back(std::string("--") + option->setting + "=" + text);
        }
    }
    return line;
}

// The defaults switch features off: 0 frames and 0 seconds mean no limit, and an empty path means
// no file or picture.
AppOptions OptionsFromSettings() {
    auto& settings = engine::Settings::Global();
    AppOptions options;
    options.headless = settings.GetBool("headless", false);
    options.maxFrames = settings.GetInt("frames", 0);
    options.quitAfter = settings.GetDouble("quit-after", 0);
    options.screenshotPath = settings.GetString("screenshot", "");
    options.logPath = settings.GetString("log", "");
    options.loginPicture = settings.GetString("login-picture", "");
    options.startScene = settings.GetString("scene", "Login");
    return options;
}

App::App(AppOptions options) : options_(std::move(options)) {
    // Comes first, so that messages from the steps below can reach the file.
    OpenLogFile();
    RouteHiddenValueLogToEngine();
    // The hidden values' passphrase is a setting; without one each run makes a random one.
    auto& settings = engine::Settings::Global();
    if (settings.Has("cipher-passphrase")) {
        Dravikon::EncryptHelper::SetPassphrase(settings.GetString("cipher-passphrase"));
    }
    Config::Load(settings);
    TokenController::Load(settings);
    Dravik::Tessel::Helper::SetPointerOverUiTest([](int pointerId) {
        return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
    });

    engine::RendererSettings rs;
    rs.headless = options_.headless;
    renderer_ = engine::Renderer::Create(rs);
    engine_ = std::make_unique<engine::Engine>();
    // Without a renderer the constructor stops here, with pump_, gallery_ and camera_ still empty.
    // Run reports the failure, and the destructor copes with the empty pointers.
    if (!renderer_) return;

    auto size = renderer_->LogicalSize();
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // The callbacks below keep this plain pointer. It stays good because the destructor drops
    // pump_ and engine_ before renderer_.
    auto* renderer = renderer_.get();
    pump_ = std::make_unique<engine::SdlEventPump>(
        *engine_, renderer_->NativeWindow(),
        [renderer](engine::Vec2 p) { return renderer->WindowToLogical(p); });

    // The screen takes the window's shape at the same height, so a resize is a new resolution
    // for the UI and the world (and the canvases' resolution watch), not a letterbox.
    pump_->onWindowResized = [renderer](int width, int height) {
        // Also keeps a zero height out of the division below.
        if (width <= 0 || height <= 0) return;
        int logicalHeight = static_cast<int>(renderer->LogicalSize().y);
        // With a logical height of 1080, an 800 by 600 window becomes 1440 wide. Multiplying as
        // double avoids integer overflow and rounding down, and max keeps a very narrow window at
        // one unit.
        int logicalWidth =
            std::max(1, static_cast<int>(std::lround(double(logicalHeight) * width / height)));
        renderer->SetLogicalSize(logicalWidth, logicalHeight);
        engine::Screen::SetSize(logicalWidth, logicalHeight);
    };

    // The frame is cleared first and presented last; everything else draws in between.
    engine_->AddHook(
        engine::FramePhase::Render,
        [renderer] { renderer->BeginFrame(engine::Color::FromBytes(0x8f, 0xd3, 0x7a)); }, -1000);
    engine_->AddHook(
        engine::FramePhase::Render, [renderer] { renderer->EndFrame(); }, 1000);

    engine::ui::UiSystem::Current().SetRenderer(renderer_.get());
    engine::WorldSystem::Current().SetRenderer(renderer_.get());
    // Run loads the first scene later, so the login screen finds its devices already installed.
    InstallDevices();
    RegisterScenes(engine_->scenes(), *renderer_);
}

App::~App() {
    // Scene objects first: the login's camera overlay lets go of the camera as it goes.
    if (engine_) engine_->scenes().DestroyAll();
    // LoginDevices was given plain pointers to the gallery and camera, so it has to forget them
    // before they are destroyed.
    LoginDevices::Uninstall();
    // The pump's drop callback calls gallery_, so the pump goes before it.
    pump_.reset();
    gallery_.reset();
    camera_.reset();
    // The devices and the pump were built on a reference to the engine, so it outlives them.
    engine_.reset();
    renderer_.reset();
    // Removed last, so that messages from the teardown are still written. The sink uses this
    // object's file and must not stay behind.
    if (logSink_) engine::Log::RemoveSink(logSink_);
}

void App::OpenLogFile() {
    if (options_.logPath.empty()) return;
    // Appends, so the logs of earlier runs are kept.
    logFile_.open(options_.logPath, std::ios::out | std::ios::app);
    // A log that cannot be opened is a warning, not a reason to stop; no sink is added then.
    if (!logFile_) {
        engine::Log::Warning("Cannot write the log to " + options_.logPath);
        return;
    }
    // Lines arrive masked: no registered secret reaches the file.
    logSink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        const char* level = line.level == engine::LogLevel::Error     ? "error"
                            : line.level == engine::LogLevel::Warning ? "warning"
                                                                      : "info";
        logFile_ << "[" << level << "] " << line.text << "\n";
        // Flushed line by line, so the last messages before a crash are in the file.
        logFile_.flush();
    });
}

void App::InstallDevices() {
    if (!options_.loginPicture.empty()) {
        auto picker = std::make_unique<engine::TestGalleryPicker>();
        // Just hands over the path; the pick itself starts when PickLoginPictureWhenWaiting calls
        // OnBtnChose.
        picker->QueuePick(options_.loginPicture);
        gallery_ = std::move(picker);
    } else {
        engine::DesktopGalleryOptions galleryOptions;
        // A headless run has no desktop window to put a file chooser on.
        galleryOptions.useFileChooser = !options_.headless;
        auto picker = std::make_unique<engine::DesktopGalleryPicker>(*engine_, galleryOptions);
        picker->showPictureList =
            [](std::vector<std::filesystem::path> pictures,
               std::function<void(std::optional<std::filesystem::path>)> choose) {
                // Without the popup the request is answered with "nothing chosen", so the picker
                // is not left waiting for a reply.
                if (auto* list = UIPopupPictures::Find())
                    list->Show(std::move(pictures), std::move(choose));
                else
                    choose(std::nullopt);
            };
        gallery_ = std::move(picker);
    }
    // The login screen takes pictures dropped while no pick is under way.
    pump_->onFileDropped = [this](const std::string& path) { gallery_->OnFileDropped(path); };

    if (options_.headless) {
        // No camera is looked for in a headless run.
        auto camera = std::make_unique<engine::TestCameraScanner>(*engine_);
        camera->SetHasCamera(false);
        camera_ = std::move(camera);
    } else {
        camera_ = std::make_unique<engine::V4l2CameraScanner>(*engine_);
    }
    // App keeps ownership of both; LoginDevices gets plain pointers, which the destructor
    // withdraws.
    LoginDevices::Install(gallery_.get(), camera_.get());

    if (!options_.loginPicture.empty()) {
        // Polled after updates because the login screen appears some frames after the start; runs
        // without a login picture do not pay for the check.
        engine_->AddHook(engine::FramePhase::AfterUpdate,
                         [this] { PickLoginPictureWhenWaiting(); });
    }
}

// The picture of --login-picture is chosen once, as soon as the login screen waits for a code.
void App::PickLoginPictureWhenWaiting() {
    if (loginPicturePicked_) return;
    auto* root = UIMain::Instance.get();
    // A missing root or another kind of screen gives null, and the next frame tries again.
    auto* login = root ? dynamic_cast<UIScreenLogin*>(root->uiScreenLogin.get()) : nullptr;
    if (!login || !login->IsWaitingForCode()) return;
    // Set before the click, so a login screen that waits for a code again does not get a second
    // pick.
    loginPicturePicked_ = true;
    engine::Log::Info("Choosing the login picture " + options_.loginPicture);
    login->OnBtnChose();
}

// Spends what is left of the frame's time. At 60 frames a second the budget is about 16.7 ms, so a
// frame that took 5 ms waits about 11.7 ms more.
void App::PaceFrame(double frameStart) {
    // Frame-counted runs go as fast as they can; everything else keeps to the frame rate.
    if (options_.maxFrames > 0) return;
    int fps = engine::Time::targetFrameRate();
    // A target of zero or less means none was set, and it would make the division below
    // meaningless.
    if (fps <= 0) fps = 60;
    double budget = 1.0 / fps;
    double elapsed = engine_->clock().Now() - frameStart;
    // A late frame is not made up for: the next one gets a full budget of its own.
    if (elapsed >= budget) return;
    // A headless run waits on the network instead of sleeping, so replies are taken at once.
    if (auto* http = engine_->findService<engine::HttpClient>(); http && options_.headless) {
        // The cast drops the fraction, so 11.7 ms waits at most 11 here. The time is then measured
        // again and any rest is slept below.
        http->WaitForActivity(static_cast<int>((budget - elapsed) * 1000));
        elapsed = engine_->clock().Now() - frameStart;
        if (elapsed >= budget) return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(budget - elapsed));
}

int App::Run() {
    // The constructor cannot return a failure, so it shows up here as exit code 1.
    if (!renderer_) {
        engine::Log::Error("Tessel cannot start: no window or renderer could be made");
        return 1;
    }
    engine_->scenes().LoadScene(options_.startScene);
    // Taken after LoadScene returns, so the time spent in that call does not count towards
    // --quit-after.
    const double started = engine_->clock().Now();
    int frames = 0;
    while (!engine_->quitRequested()) {
        double start = engine_->clock().Now();
        engine_->Step();
        ++frames;
        // Tested after the step, so --frames 3 runs three full frames and leaves without pacing
        // the last one.
        if (options_.maxFrames > 0 && frames >= options_.maxFrames) break;
        // Looked at once per frame, so the run ends with the first frame that finishes at or past
        // the limit, not in the middle of one.
        if (options_.quitAfter > 0 && engine_->clock().Now() - started >= options_.quitAfter) {
            engine::Log::Info("Quitting after " + std::to_string(options_.quitAfter) + " s");
            break;
        }
        PaceFrame(start);
    }
    // Reached by every way out of the loop, so a quit request also gets its picture. A failed save
    // makes the exit code 1, which lets a test notice it.
    if (!options_.screenshotPath.empty()) {
        if (!renderer_->SaveFrame(options_.screenshotPath)) return 1;
        engine::Log::Info("Saved a screenshot to " + options_.screenshotPath);
    }
    return 0;
}

}  // namespace tessel
