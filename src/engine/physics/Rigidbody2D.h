#pragma once
// A body of the physics world (PhysicsWorld.h) for its object: the enabled colliders on the
// object and below it (those with no nearer Rigidbody2D) are its fixtures. Its settings reach a
// live body at once; forces and velocities are in world units (mass in kilograms).
//
// Dynamic bodies move by forces and gravity and write their place into the transform after each
// step; kinematic and static ones follow their transform. The body is made when the component
// is enabled and removed when it is disabled or destroyed.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Static = 0, Kinematic = 1, Dynamic = 2 };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);
    // The body's whole mass, whatever the size of its shapes (default 1).
    float mass() const { return mass_; }
    void setMass(float kilograms);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Linear damping: each step the velocity is divided by (1 + step * drag).
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // World units per second; zero without a body.
    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    // A force (kg * units / s^2) at the centre of mass, acting over the next step.
    void AddForce(Vec2 force);
    // The body's place (world units); the transform's when there is no body.
    Vec2 position() const;

    bool hasBody() const { return body_ != nullptr; }

    std::string typeName() const override { return "Rigidbody2D"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    bool fixedRotation_ = false;
    b2Body* body_ = nullptr;
    uint64_t writtenVersions_ = 0;  // of the transform chain when the body last wrote it
};

}  // namespace engine
