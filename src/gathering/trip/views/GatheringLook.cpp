/*
 * Makes the small shared pieces of the adventure's views: tool pictures, show-one-of-many states,
 * fill bars and picture buttons. IconButton relies on ButtonOn, which reuses a button already on
 * the object.
 */
#include "gathering/trip/views/GatheringLook.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GatheringLook {

using namespace AppViews;
using namespace engine::ui;

const char* ToolPicture(int type) {
    switch (type) {
        case 0:
            return kToolAxe;
        case 1:
            return kToolPickaxe;
        case 2:
            return kToolRod;
        default:
            return kIconLevel;
    }
}

// Object k is recorded with "1" in state k and "0" elsewhere: of three objects, the second gets
// "0", "1", "0". A null keeps its number, so the later states do not shift, and its own state
// shows nothing.
vask::vs2::VisualState& OnePerState(GameObject& host, const std::vector<GameObject*>& perState) {
    auto& state = host.AddComponent<vask::vs2::VisualState>();
    for (std::size_t i = 0; i < perState.size(); ++i)
        state.stateNames.push_back(std::to_string(i));
    for (std::size_t k = 0; k < perState.size(); ++k) {
        if (!perState[k]) continue;
        std::vector<std::string> values;
        for (std::size_t i = 0; i < perState.size(); ++i)
            values.push_back(i == k ? "1" : "0");
        state.Record(*perState[k], "m_IsActive", values);
    }
    return state;
}

Image& Bar(GameObject& parent, const std::string& name, float x, float y, float w, float h,
           engine::Color fill) {
    GameObject& track = Place(parent, name, x, y, w, h);
    AddSprite(track, kBarTrack).raycastTarget = false;
    // The fill sits 4 inside the track on each side; progress changes the fill amount, not this
    // size.
    GameObject& fillObject = Stretch(track, "Fill", 4, 4, 4, 4);
    auto& image = AddSprite(fillObject, kBarFill, fill);
    image.type = ImageType::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.raycastTarget = false;
    image.setFillAmount(0);
    return image;
}

Button& ButtonOn(GameObject& object) {
    auto* button = object.GetComponent<Button>();
    if (!button) {
        button = &object.AddComponent<Button>();
        // Only a new button gets the feedback, so a second call on the same object does not add it
        // twice.
        AddPressFeedback(*button);
    }
    return *button;
}

Button& IconButton(GameObject& parent, const std::string& name, float x, float y, float size,
                   const char* picture, const std::string& caption) {
    GameObject& holder = Place(parent, name, x, y, size, size);
    AddSprite(holder, picture).preserveAspect = true;
    if (!caption.empty()) {
        // The caption overlaps the picture by 6 and sticks out 30 on each side: at size 110 it
        // starts at y 104 and is 170 wide.
        auto& text = AddLabel(Place(holder, "Caption", -30, size - 6, size + 60, 40), caption, 26,
                              AppLook::kWhite, TextAnchor::MiddleCenter, true);
        text.raycastTarget = false;
    }
    return ButtonOn(holder);
}

}  // namespace GatheringLook
