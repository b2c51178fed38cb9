#pragma once
// The pull game's box as a body of the physics world: a dynamic body with a box collider
// between two static end colliders, on a rig of its own far from the map (every collider of the
// world is a fixture, and the map's water cells are colliders too). The track's units map to
// world units by kTrackUnitsPerUnit; the popup reads the box's height on the track (y, 0 at the
// track's middle) after each fixed step.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class Rigidbody2D;
class GameObject;
}  // namespace engine

class FishingPullBox : public engine::Component {
public:
    static constexpr float kTrackUnitsPerUnit = 100;
    static constexpr float kWidth = 102;                    // track units, the box's collider width
    static constexpr float kEndThickness = 50;              // track units
    static constexpr engine::Vec2 kRigPlace{10000, 10000};  // world units

    FishingPullBox() = default;
    FishingPullBox(const FishingPullBox&) = default;

    // Builds the rig for a track of `trackHeight` units (again: the ends move).
    void Build(float trackHeight);

    void SetMass(float mass);
    void SetGravityScale(float scale);
    void SetLinearDrag(float drag);
    void SetBounce(float bounciness);
    // The upward force (0, force) on the body (world units) over the next step.
    void AddForce(float force);
    // Velocity to zero.
    void Stop();
    // The box at height y on the track (track units), at rest.
    void PlaceAt(float y);
    // The collider's size, in track units.
    void SetSize(engine::Vec2 size);
    engine::Vec2 size() const;
    // The box's centre on the track (track units).
    float y() const;
    float velocityY() const;

    engine::Rigidbody2D* body() const;

    std::string typeName() const override { return "FishingPullBox"; }

protected:
    // The rig is live only while the popup is: a hidden popup's box does not simulate.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> rig_;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::BoxCollider> box_;
    engine::Ref<engine::BoxCollider> top_;
    engine::Ref<engine::BoxCollider> bottom_;
    float trackHeight_ = 0;
};
