#pragma once
// Helpers of the adventure and the mini-games.
#include <functional>
#include <string>

namespace Dravik::Tessel {

class Helper {
public:
    // Whether the UI has an element under a pointer: -1 asks about the mouse, any other value
    // about the touch of that finger id. The UI layer installs it; without one nothing is over
    // the UI.
    using PointerOverUiTest = std::function<bool(int pointerId)>;
    static void SetPointerOverUiTest(PointerOverUiTest test);

    // True when the mouse, or else any current touch (in touch order), is over a UI element.
    // World input (camera drags, node and pick-up taps) does nothing while it is.
    static bool IsPointerOverGameObject();

    // "1H35m" below a day, "1D 1h30m" from 1440 minutes on; numbers are not zero-padded.
    static std::string MinutesToStringTime(int minutes);
};

}  // namespace Dravik::Tessel
