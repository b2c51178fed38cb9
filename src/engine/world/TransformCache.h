#pragma once
// A transform's world matrix and depth, kept until the transform, one of its parents or the
// hierarchy changes. Reading it costs a walk up the parents comparing change counters, not the
// matrix products: what thousands of world objects need every frame for culling and picking.
#include <cstdint>

#include "engine/math/Affine2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class TransformCache {
public:
    const Affine2D& LocalToWorld(const Transform& transform) const {
        Refresh(transform);
        return localToWorld_;
    }
    const Affine2D& WorldToLocal(const Transform& transform) const {
        Refresh(transform);
        return worldToLocal_;
    }
    float WorldZ(const Transform& transform) const {
        Refresh(transform);
        return z_;
    }

private:
    void Refresh(const Transform& transform) const {
        uint64_t versions = 0;
        for (const Transform* t = &transform; t; t = t->parent())
            versions += t->version() + 1;
        const uint64_t hierarchy = GameObject::hierarchyVersion();
        if (valid_ && versions == versions_ && hierarchy == hierarchy_) return;
        localToWorld_ = transform.LocalToWorld();
        worldToLocal_ = localToWorld_.Inverse();
        z_ = transform.WorldZ();
        versions_ = versions;
        hierarchy_ = hierarchy;
        valid_ = true;
    }

    mutable Affine2D localToWorld_{};
    mutable Affine2D worldToLocal_{};
    mutable float z_ = 0;
    mutable uint64_t versions_ = 0;
    mutable uint64_t hierarchy_ = 0;
    mutable bool valid_ = false;
};

}  // namespace engine
