#pragma once
// Reads SDL's event queue once per frame (BeginFrame) and turns it into input events, window
// changes, dropped files and the quit request. Mouse events SDL makes up from touches are skipped:
// the touches themselves are counted.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

struct SDL_Window;

namespace engine {

class InputService;

class SdlEventPump {
public:
    // `windowToScreen` maps window coordinates (as SDL reports the mouse) to screen pixels;
    // by default they are the same.
    SdlEventPump(Engine& engine, SDL_Window* window,
                 std::function<Vec2(Vec2)> windowToScreen = nullptr);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    std::function<void(int width, int height)> onWindowResized;
    std::function<void(const std::string& path)> onFileDropped;
    // Called on the window's close button; by default the engine is asked to quit.
    std::function<void()> onQuit;

    void Poll();

private:
    Engine& engine_;
    SDL_Window* window_;
    std::function<Vec2(Vec2)> windowToScreen_;
    InputService& input_;
    int hookId_;
};

}  // namespace engine
