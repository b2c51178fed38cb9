/*
 * Settings are kept in the component itself, and each setter passes the change to the physics
 * world through Changed() when a Box2D body exists. Velocity, force and position bypass the
 * settings and talk to the body directly, divided by the world's units per meter on the way in and
 * multiplied by it on the way out. Enabling hands the component to the world; disabling or
 * destroying takes it back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

// body_ and writtenVersions_ keep their defaults, so a copy starts without a body and never shares
// the other's.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      type_(other.type_),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      linearDrag_(other.linearDrag_),
      fixedRotation_(other.fixedRotation_) {}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    type_ = type;
    Changed();
}

void Rigidbody2D::setMass(float kilograms) {
    // Zero, negative and NaN input all fail the comparison, which keeps the mass positive.
    mass_ = kilograms > 0 ? kilograms : 0.0001f;
    Changed();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    Changed();
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag > 0 ? drag : 0;
    Changed();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    Changed();
}

void Rigidbody2D::Changed() {
    if (!body_) return;
    if (auto* world = PhysicsWorld::Find()) world->BodyChanged(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    const float scale = PhysicsWorld::Current().unitsPerMeter();
    return {v.x * scale, v.y * scale};
}

void Rigidbody2D::setVelocity(Vec2 unitsPerSecond) {
    if (!body_) return;
    const float scale = PhysicsWorld::Current().unitsPerMeter();
    body_->SetLinearVelocity({unitsPerSecond.x / scale, unitsPerSecond.y / scale});
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!body_) return;
    const float scale = PhysicsWorld::Current().unitsPerMeter();
    // The final true wakes a sleeping body, which would otherwise ignore the force.
    body_->ApplyForceToCenter({force.x / scale, force.y / scale}, true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) {
        const Vec3 p = transform().position();
        return {p.x, p.y};
    }
    const b2Vec2 p = body_->GetPosition();
    const float scale = PhysicsWorld::Current().unitsPerMeter();
    return {p.x * scale, p.y * scale};
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (auto* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (auto* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

}  // namespace engine
