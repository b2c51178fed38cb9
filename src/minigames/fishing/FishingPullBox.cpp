/*
 * Simulates the pull box on a physics rig of its own and translates between track units and world
 * units. Build makes the rig once; until then the setters do nothing and the getters return zero,
 * so tuning values must be set after it. Sizes, heights and speeds cross this class in track
 * units, while the force stays in world units.
 */
#include "minigames/fishing/FishingPullBox.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/world/BoxCollider.h"

namespace {

// At 100 track units to a world unit, 250 becomes 2.5.
constexpr float ToWorld(float trackUnits) {
    return trackUnits / FishingPullBox::kTrackUnitsPerUnit;
}

}  // namespace

void FishingPullBox::Build(float trackHeight) {
    trackHeight_ = trackHeight;
    if (!rig_) {
        auto& rig = engine::GameObject::Create("PullBoxRig");
        rig.transform().setPosition(engine::Vec3::FromXY(kRigPlace));
        auto& box = engine::GameObject::Create("Box", &rig);
        body_ = &box.AddComponent<engine::Rigidbody2D>();
        body_->setFixedRotation(true);
        box_ = &box.AddComponent<engine::BoxCollider>();
        box_->friction = 0;
        top_ = &engine::GameObject::Create("Top", &rig).AddComponent<engine::BoxCollider>();
        bottom_ = &engine::GameObject::Create("Bottom", &rig).AddComponent<engine::BoxCollider>();
        rig_ = &rig;
        // A rig built while the popup is hidden must start inactive, since OnDisable has already
        // run or will not come.
        rig.SetActive(isActiveAndEnabled());
    }
    // Each end's centre lies half a thickness outside the track, so its inner face sits on the
    // track's edge: a height of 600 gives (600 + 50) / 2 = 325, and the face is at 300.
    float end = ToWorld((trackHeight + kEndThickness) / 2);
    for (auto* wall : {top_.get(), bottom_.get()}) {
        wall->size = {ToWorld(kWidth * 2), ToWorld(kEndThickness)};
        wall->friction = 0;
        wall->Refresh();
    }
    top_->transform().setLocalPosition({0, end, 0});
    bottom_->transform().setLocalPosition({0, -end, 0});
}

void FishingPullBox::OnEnable() {
    if (rig_) rig_->SetActive(true);
}

void FishingPullBox::OnDisable() {
    if (rig_) rig_->SetActive(false);
}

void FishingPullBox::OnDestroy() {
    // The rig is created without a parent, so it would stay in the world if it were not destroyed
    // here.
    if (rig_) rig_->Destroy();
}

engine::Rigidbody2D* FishingPullBox::body() const {
    return body_.get();
}

void FishingPullBox::SetMass(float mass) {
    if (body_) body_->setMass(mass);
}

void FishingPullBox::SetGravityScale(float scale) {
    if (body_) body_->setGravityScale(scale);
}

void FishingPullBox::SetLinearDrag(float drag) {
    if (body_) body_->setLinearDrag(drag);
}

void FishingPullBox::SetBounce(float bounciness) {
    // The ends bounce nothing of their own, so the box's value decides.
    if (!box_) return;
    box_->bounciness = bounciness;
    box_->Refresh();
}

void FishingPullBox::AddForce(float force) {
    if (body_) body_->AddForce({0, force});
}

void FishingPullBox::Stop() {
    if (body_) body_->setVelocity({0, 0});
}

void FishingPullBox::PlaceAt(float y) {
    if (!body_) return;
    body_->transform().setLocalPosition({0, ToWorld(y), 0});
    Stop();
}

void FishingPullBox::SetSize(engine::Vec2 size) {
    if (!box_) return;
    box_->size = {ToWorld(size.x), ToWorld(size.y)};
    box_->Refresh();
}

engine::Vec2 FishingPullBox::size() const {
    if (!box_) return {};
    return box_->size * kTrackUnitsPerUnit;
}

float FishingPullBox::y() const {
    if (!body_ || !rig_) return 0;
    // Measured from the rig, which stands far from the origin: a body 1.5 world units above it
    // reads 150.
    return (body_->position().y - rig_->transform().position().y) * kTrackUnitsPerUnit;
}

float FishingPullBox::velocityY() const {
    return body_ ? body_->velocity().y * kTrackUnitsPerUnit : 0;
}
