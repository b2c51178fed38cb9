#pragma once
// The screen the game draws to, in logical pixels (the UI's units), as the app reports it.
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static int width();
    static int height();
    // Area not covered by notches or rounded corners; the whole screen on desktops.
    static Rect safeArea();
    static float dpi();
    static ScreenOrientation orientation() {
        return height() >= width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    // True on phone or tablet builds; always false on desktops.
    static bool isMobilePlatform() { return false; }

    // Set by the app (window size changes) and by tests.
    static void SetSize(int width, int height, float dpi = 96.f);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
