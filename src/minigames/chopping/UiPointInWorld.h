#pragma once
// Keeps its object on the world point that a UI element shows over (its rectangle's centre,
// through the camera), so that world pick-ups can fly to a counter of the UI. Without the
// element it keeps to a fixed point of the view. Updated after everything else each frame.
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace Dravik::Tessel {

class UiPointInWorld : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> target;
    // Null: the main camera.
    engine::Ref<engine::Camera> camera;
    // Where in the view (0..1 from the bottom left) without a target.
    engine::Vec2 viewportPoint{0.15f, 0.85f};

    // Moves the object now.
    void Follow();

    std::string typeName() const override { return "UiPointInWorld"; }

protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace Dravik::Tessel
