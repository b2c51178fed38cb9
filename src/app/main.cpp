// Tessel: a farming game client. Runs against the settings' backend (the stand-in services by
// default); --headless draws offscreen, --frames=N stops after N frames, --screenshot=FILE saves
// the last frame.
#include <SDL.h>

#include "app/App.h"
#include "engine/base/Settings.h"

int main(int argc, char** argv) {
    engine::Settings::Load(argc, argv);
    tessel::App app(tessel::OptionsFromSettings());
    return app.Run();
}
