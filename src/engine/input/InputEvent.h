#pragma once
// A raw input event, from the platform (SDL) or injected by a test. Positions are screen pixels
// with the origin at the top left, y down (the renderer's convention).
#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text
    };
    Kind kind = Kind::MouseMove;
    Vec2 position{};
    int button = 0;      // mouse: 0 left, 1 right, 2 middle
    int64_t finger = 0;  // touch: the platform's finger id
    KeyCode key = KeyCode::None;
    std::string text;  // Text: UTF-8 typed text
    Vec2 wheel{};      // MouseWheel: x and y steps (y > 0 away from the user)

    static InputEvent Mouse(Kind kind, Vec2 position, int button = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = position;
        e.button = button;
        return e;
    }
    static InputEvent Finger(Kind kind, int64_t finger, Vec2 position) {
        InputEvent e;
        e.kind = kind;
        e.finger = finger;
        e.position = position;
        return e;
    }
    static InputEvent Key(Kind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent TextInput(std::string text) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent Wheel(Vec2 position, Vec2 steps) {
        InputEvent e;
        e.kind = Kind::MouseWheel;
        e.position = position;
        e.wheel = steps;
        return e;
    }
};

}  // namespace engine
