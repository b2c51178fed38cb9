#pragma once
#include "engine/scene/Component.h"

namespace Dravik::Filter {

// A sub-node's marker; it has no behaviour of its own.
class SubTreeFilterItem : public engine::Component {
public:
    std::string typeName() const override { return "SubTreeFilterItem"; }
};

}  // namespace Dravik::Filter
