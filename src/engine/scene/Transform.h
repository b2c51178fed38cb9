#pragma once
// Position, rotation and scale of an object relative to its parent. The world is 2D with a depth:
// x and y compose through parents with rotation about z and x/y scale; z adds up. Rotations are
// Euler angles in degrees; only z takes part in composition (x and y are kept for callers).
#include "engine/math/Affine2D.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World space.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // This transform's placement in its parent's space.
    virtual Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    float WorldZ() const;

    Transform* parent() const;
    int childCount() const;
    Transform& GetChild(int index) const;
    // A child (or '/'-separated path) by name.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Increases on every change of this transform; caches compare it.
    uint64_t version() const { return version_; }
    // Increases on every change of any transform: a cache of many can tell nothing moved.
    static uint64_t changeCount() { return changeCount_; }

    std::string typeName() const override { return "Transform"; }

protected:
    virtual void OnTransformChanged() {}
    void MarkChanged() {
        ++version_;
        ++changeCount_;
        OnTransformChanged();
    }

private:
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    inline static uint64_t changeCount_ = 0;
};

}  // namespace engine
