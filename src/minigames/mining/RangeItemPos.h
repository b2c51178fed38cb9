#pragma once
// A horizontal band of the mining field: the vertical range between two markers' world heights.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Dravik::Tessel {

struct RangeItemPos {
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> bottom;

    // World heights of the markers; 0 for a marker that is not set.
    float topY() const;
    float bottomY() const;
};

}  // namespace Dravik::Tessel
