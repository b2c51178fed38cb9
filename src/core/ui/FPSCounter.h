#pragma once
// A developer's frame-rate readout: at once and then every second of game time it writes the
// whole frames per second of the last frame (1 / its unscaled duration) into `txt`.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class FPSCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txt;

    std::string typeName() const override { return "FPSCounter"; }

protected:
    void Start() override;

private:
    engine::Routine Count();
};
