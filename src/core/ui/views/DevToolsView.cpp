#include "core/ui/FPSCounter.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"

namespace AppViews {

using namespace engine::ui;

FPSCounter& BuildDevTools(GameObject& canvas) {
    // Built last, so it is drawn over every screen and popup; it takes no presses.
    GameObject& tools = Stretch(canvas, "DevTools");
    GameObject& box = Place(tools, "FPS", 20, 20, 150, 64);
    AddColor(box, engine::Color::FromBytes(0, 0, 0, 150)).raycastTarget = false;
    auto& text =
        AddLabel(Stretch(box, "Text"), "", 40, AppLook::kWhite, TextAnchor::MiddleCenter, true);
    auto& counter = box.AddComponent<FPSCounter>();
    counter.txt = &text;
    return counter;
}

}  // namespace AppViews
