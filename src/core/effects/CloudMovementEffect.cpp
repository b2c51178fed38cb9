/*
 * Moves an object left each frame and relies on visibility callbacks, watched only while enabled,
 * to send it back to the position recorded in Start.
 */
#include "core/effects/CloudMovementEffect.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/visibility/VisibilitySystem.h"

void CloudMovementEffect::OnEnable() {
    engine::VisibilitySystem::Current().Watch(*this);
}

void CloudMovementEffect::OnDisable() {
    engine::VisibilitySystem::Current().Unwatch(*this);
}

void CloudMovementEffect::Start() {
    engine::Vec3 p = transform().position();
    startX = p.x;
    startY = p.y;
    Reset();
}

void CloudMovementEffect::Reset() {
    visible = false;
    // The offset is taken from startY, not the current height, so repeated resets don't add up:
    // with startY 10 and randomDeltaY 3, y stays within 7 to 13.
    float dy = engine::Random::Shared().Range(-randomDeltaY, randomDeltaY);
    transform().setPosition({startX, startY + dy, 0});
}

void CloudMovementEffect::Update() {
    engine::Vec3 p = transform().position();
    p.x -= speed * engine::Time::deltaTime();
    transform().setPosition(p);
}

void CloudMovementEffect::OnBecameVisible() {
    visible = true;
}

void CloudMovementEffect::OnBecameInvisible() {
    Reset();
}
