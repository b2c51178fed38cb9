#pragma once
// Marks a copy made by an effect pool and names the pool that owns it.
#include <memory>

#include "engine/scene/Component.h"

namespace Module::Vrk::Pattern {

class Pool;

class PoolIdentify : public engine::Component {
public:
    PoolIdentify() = default;
    PoolIdentify(const PoolIdentify&) = default;

    // The owning pool; expired once the pool is forgotten.
    std::weak_ptr<Pool> pool;
    // The copy sits in its pool's stack (returned and not taken since). A copy returned again
    // while it sits there is ignored, so one copy is never handed out twice.
    bool inPool = false;

    std::string typeName() const override { return "PoolIdentify"; }
};

}  // namespace Module::Vrk::Pattern
