#pragma once
// The frame every popup of the app shares: a full-screen root holding the dimming background
// ("Bg", which also stops taps reaching what is below) and the panel ("Box") with a title ribbon
// and a close button in its top-right corner. Views add their content under `content`.
#include <string>

#include "core/ui/UIBasePopup.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/CanvasGroup.h"

namespace AppViews {

struct PopupFrame {
    GameObject* root = nullptr;
    GameObject* box = nullptr;
    // Below the ribbon, inset from the panel's edges.
    GameObject* content = nullptr;
    engine::ui::CanvasGroup* boxGroup = nullptr;
    engine::ui::CanvasGroup* bgGroup = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* close = nullptr;
};

// Built inactive: a popup is closed until shown.
PopupFrame MakePopupFrame(GameObject& parent, const std::string& name, float width, float height,
                          const std::string& title);

// The frame with popup component T on its root, its box and groups assigned.
template <class T>
T& MakePopup(GameObject& parent, const std::string& name, float width, float height,
             const std::string& title, PopupFrame& frame) {
    frame = MakePopupFrame(parent, name, width, height, title);
    T& popup = frame.root->AddComponent<T>();
    popup.box = &engine::ui::Rt(*frame.box);
    popup.csGroupBox = frame.boxGroup;
    popup.csGroupBg = frame.bgGroup;
    return popup;
}

}  // namespace AppViews
