// Tessel: a farming game client. Runs against the settings' backend (the stand-in services by
// default). `tessel --help` lists the command line.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/base/Settings.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tessel::CommandLine line = tessel::ParseCommandLine(args);
    if (line.help) {
        std::cout << tessel::Usage();
        return 0;
    }
    if (!line.error.empty()) {
        std::cerr << "tessel: " << line.error << "\n" << tessel::Usage();
        return 2;
    }
    std::vector<const char*> settingArgv{argv[0]};
    for (const auto& arg : line.settingArgs)
        settingArgv.push_back(arg.c_str());
    engine::Settings::Load(static_cast<int>(settingArgv.size()), settingArgv.data());

    tessel::App app(tessel::OptionsFromSettings());
    return app.Run();
}
