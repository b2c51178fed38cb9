#pragma once
// The reward popup's gift box, our own stand-in for a skeletal animation: "animation" shakes the
// box, lifts its lid and lets the box grow a little before it opens, in 2 s of game time.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Dravik::Tessel {

class UIGiftAnimation : public engine::Component {
public:
    static constexpr const char* kOpen = "animation";

    engine::Ref<engine::GameObject> lid;
    // The name of the last animation played, empty before.
    std::string playing;

    // Plays the named animation once on the first track; an unknown name is a warning.
    void PlayOnce(const std::string& name);

    std::string typeName() const override { return "UIGiftAnimation"; }
};

}  // namespace Dravik::Tessel
