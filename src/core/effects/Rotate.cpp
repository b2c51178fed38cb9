/*
 * Keeps its own running angle, read once at Start, and advances it every Update.
 */
#include "core/effects/Rotate.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform().setEulerAngles(angle);
}
