#pragma once
// Turns its object round and round while it is enabled, in real time, so that it keeps turning
// while the game is paused.
#include "engine/scene/Component.h"

namespace AppViews {

class Spinner : public engine::Component {
public:
    float secondsPerTurn = 1.2f;

    std::string typeName() const override { return "Spinner"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace AppViews
