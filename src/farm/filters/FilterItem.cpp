/*
 * On waking, the row asks the wiring check for its toggle alone.
 */
#include "farm/filters/FilterItem.h"

#include "engine/scene/Wiring.h"

namespace Dravik::Filter {

void FilterItem::Awake() {
    engine::Wiring(*this).Need("toggle", toggle);
}

}  // namespace Dravik::Filter
