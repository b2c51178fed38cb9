/*
 * Turns the stored local position, angles and scale into world values and back. No world value is
 * cached: a read walks up the parent chain and composes what it finds, so its cost grows with
 * depth. World setters convert into the parent's space and then use the local setters, which mark
 * the change. The hierarchy itself lives in the GameObject, and the parent and child calls here
 * only ask it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    // Raises this transform's own version, not its children's, so a cache of a world value must
    // also watch the ancestors or the global change count.
    MarkChanged();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    MarkChanged();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2D Transform::LocalToWorld() const {
    Affine2D local = LocalMatrix();
    // The parent goes on the left, so a point passes through this transform first and its
    // ancestors after.
    if (auto* p = parent()) return p->LocalToWorld() * local;
    return local;
}

float Transform::WorldZ() const {
    float z = localPosition_.z;
    for (auto* p = parent(); p; p = p->parent())
        z += p->localPosition_.z;
    return z;
}

Vec3 Transform::position() const {
    Vec2 p = parent() ? parent()->LocalToWorld().Apply(localPosition_.xy()) : localPosition_.xy();
    return Vec3::FromXY(p, WorldZ());
}

void Transform::setPosition(Vec3 p) {
    if (auto* par = parent()) {
        Vec2 local = par->WorldToLocal().Apply(p.xy());
        // Depth only adds up, so a subtraction undoes it: under a parent at world z 5, a world z
        // of 7 is stored as 2.
        setLocalPosition({local.x, local.y, p.z - par->WorldZ()});
    } else {
        setLocalPosition(p);
    }
}

Vec3 Transform::eulerAngles() const {
    return {localEuler_.x, localEuler_.y, LocalToWorld().RotationDegrees()};
}

void Transform::setEulerAngles(Vec3 degrees) {
    // Only z is made relative: under a parent turned 30 degrees, a world angle of 90 is stored as
    // 60.
    float parentZ = parent() ? parent()->LocalToWorld().RotationDegrees() : 0.f;
    setLocalEulerAngles({degrees.x, degrees.y, degrees.z - parentZ});
}

Vec3 Transform::lossyScale() const {
    Vec2 s = LocalToWorld().AxisScale();
    float z = localScale_.z;
    for (auto* p = parent(); p; p = p->parent())
        z *= p->localScale_.z;
    return {s.x, s.y, z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3::FromXY(LocalToWorld().Apply(local.xy()), WorldZ() + local.z);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3::FromXY(WorldToLocal().Apply(world.xy()), world.z - WorldZ());
}

Transform* Transform::parent() const {
    auto* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return gameObject().childCount();
}

Transform& Transform::GetChild(int index) const {
    return gameObject().child(index).transform();
}

Transform* Transform::Find(std::string_view path) const {
    auto* o = gameObject().Find(path);
    return o ? &o->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
