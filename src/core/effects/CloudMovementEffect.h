#pragma once
// A drifting decoration: it moves left by `speed` world units a second (game time) and, once
// it has left every view, starts again at its first x at a new height within `randomDeltaY` of
// its first y. A world object's view is the camera's; a UI object's is its canvas's rect.
#include "engine/scene/Component.h"
#include "engine/visibility/VisibilityHandler.h"

class CloudMovementEffect : public engine::Component, public engine::IVisibilityHandler {
public:
    CloudMovementEffect() = default;
    CloudMovementEffect(const CloudMovementEffect&) = default;

    float speed = 1;         // world units per second
    float randomDeltaY = 3;  // world units
    bool visible = false;
    float startX = 0;
    float startY = 0;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    std::string typeName() const override { return "CloudMovementEffect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Reset();
};
