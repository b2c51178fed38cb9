/*
 * Holds one screen record shared by the whole process, which the setters write and the getters
 * read.
 */
#include "engine/input/Screen.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 96.f;
    bool customSafeArea = false;
    Rect safeArea{0, 0, 540, 960};
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

Rect Screen::safeArea() {
    auto& s = State();
    // Without a custom area the result follows each resize; once set, the custom area stays as
    // given whatever the size becomes.
    if (s.customSafeArea) return s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSize(int width, int height, float dpi) {
    auto& s = State();
    // Sizes below 1 become 1, so SetSize(0, -5) gives a 1 by 1 screen.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    State().customSafeArea = true;
    State().safeArea = area;
}

}  // namespace engine
