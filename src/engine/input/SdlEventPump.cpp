/*
 * Drains SDL's queue and sorts each event into two paths. Mouse, touch, key and text events are
 * translated and queued on InputService, which applies them in its own BeginFrame; quit, resize
 * and file drops go straight to callbacks while polling. In the other direction, InputService's
 * text input switch is wired to SDL for as long as the pump lives.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/input/InputService.h"

namespace engine {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    // The cast relies on KeyCode giving letters and digits the same values as SDL; keys outside
    // these ranges need the table below.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        default:
            break;
    }
    // Works by offset, so both enums must number F1 to F12 consecutively: F3 is F1 + 2 in each.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

}  // namespace

SdlEventPump::SdlEventPump(Engine& engine, SDL_Window* window,
                           std::function<Vec2(Vec2)> windowToScreen)
    : engine_(engine),
      window_(window),
      windowToScreen_(std::move(windowToScreen)),
      input_(engine.service<InputService>()) {
    // Calling an empty std::function throws, so a missing mapping becomes the identity and Poll
    // can call it unconditionally.
    if (!windowToScreen_) windowToScreen_ = [](Vec2 p) { return p; };
    hookId_ = engine_.AddHook(
        FramePhase::BeginFrame, [this] { Poll(); }, -200);
    // This takes over the service's single callback slot, replacing any callback set earlier.
    input_.onTextInputActiveChanged = [](bool active) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    };
    // InputService's flag starts as false and it reports only changes, so SDL is put in the
    // matching state here.
    SDL_StopTextInput();
}

SdlEventPump::~SdlEventPump() {
    // The hook captures this and has to go with the pump. The service is only referenced and can
    // live on, so its callback is cleared too, and later focus changes no longer reach SDL.
    engine_.RemoveHook(hookId_);
    input_.onTextInputActiveChanged = nullptr;
}

void SdlEventPump::Poll() {
    using Kind = InputEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // A set onQuit replaces the engine's quit request, so the handler decides whether
                // to stop.
                if (onQuit) {
                    onQuit();
                } else {
                    engine_.RequestQuit();
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onWindowResized)
                    onWindowResized(e.window.data1, e.window.data2);
                break;
            case SDL_DROPFILE:
                if (e.drop.file) {
                    // SDL hands over ownership of this string. It is copied and then released with
                    // SDL_free before the callback runs, so the memory is returned even when no
                    // callback is set.
                    std::string path = e.drop.file;
                    SDL_free(e.drop.file);
                    if (onFileDropped) onFileDropped(path);
                }
                break;
            case SDL_MOUSEMOTION:
                // The same contact also arrives as a finger event, so queuing this one would count
                // it twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input_.Queue(InputEvent::Mouse(
                    Kind::MouseMove, windowToScreen_({float(e.motion.x), float(e.motion.y)})));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                             : e.button.button == SDL_BUTTON_RIGHT  ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
                // Extra buttons, such as the side buttons, have no index in InputService and are
                // dropped.
                if (button < 0) break;
                input_.Queue(InputEvent::Mouse(
                    e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                    windowToScreen_({float(e.button.x), float(e.button.y)}), button));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                int x = 0, y = 0;
                // The position comes from SDL's current mouse state, in window coordinates, so it
                // goes through the same mapping as mouse motion.
                SDL_GetMouseState(&x, &y);
                // The precise values keep the fractional steps of smooth wheels and touchpads.
                input_.Queue(InputEvent::Wheel(windowToScreen_({float(x), float(y)}),
                                               {e.wheel.preciseX, e.wheel.preciseY}));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = 1, h = 1;
                if (window_) SDL_GetWindowSize(window_, &w, &h);
                // SDL reports finger positions as fractions of the window, so they are scaled
                // first: 0.5 in a window 800 wide is 400. Without a window, the size of 1 by 1
                // passes the fractions on unscaled.
                Vec2 p = windowToScreen_({e.tfinger.x * float(w), e.tfinger.y * float(h)});
                Kind kind = e.type == SDL_FINGERDOWN ? Kind::TouchDown
                            : e.type == SDL_FINGERUP ? Kind::TouchUp
                                                     : Kind::TouchMove;
                input_.Queue(InputEvent::Finger(kind, static_cast<int64_t>(e.tfinger.fingerId), p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is not a new press; a key counts as held until its release arrives.
                if (e.key.repeat) break;
                KeyCode key = ToKeyCode(e.key.keysym.sym);
                if (key == KeyCode::None) break;
                input_.Queue(
                    InputEvent::Key(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
                break;
            }
            case SDL_TEXTINPUT:
                input_.Queue(InputEvent::TextInput(e.text.text));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
