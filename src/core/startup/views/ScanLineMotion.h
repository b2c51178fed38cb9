#pragma once
// Sweeps its object up and down the scan window while it is enabled, in real time.
#include "engine/scene/Component.h"

namespace LoginViews {

class ScanLineMotion : public engine::Component {
public:
    // Anchored y at the two ends of the sweep, and the seconds of one way.
    float topY = 340;
    float bottomY = -340;
    float seconds = 1.4f;

    std::string typeName() const override { return "ScanLineMotion"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace LoginViews
