/*
 * Builds the panel that the market screens start from and returns pointers to it and to its Back
 * button; the click handler and the moment of activation are left to the caller.
 */
#include "farm/market/MarketScreenFrame.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"

namespace MarketViews {

using namespace AppViews;

ScreenFrame MakeScreenFrame(engine::GameObject& canvas, const std::string& name,
                            const std::string& title) {
    GameObject& screen = Stretch(canvas, name);
    screen.SetActive(false);
    // The background gives up its proportions to fill a canvas of a different shape.
    AddSprite(Stretch(screen, "Bg"), AppLook::kBackground).preserveAspect = false;
    AddLabel(Place(screen, "Title", 0, 40, 1080, 90), title, AppLook::kTitleSize,
             AppLook::kLeafDark, engine::ui::TextAnchor::MiddleCenter, true);
    auto& back = MakeIconButton(screen, "BtnBack", 30, 40, 100, AppLook::kArrowBack);
    return {&screen, &back};
}

}  // namespace MarketViews
