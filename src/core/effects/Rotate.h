#pragma once
// Spins its object about the y axis at 100 degrees a second of game time.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Rotate : public engine::Component {
public:
    Rotate() = default;
    Rotate(const Rotate&) = default;

    static constexpr float kDegreesPerSecond = 100;

    engine::Vec3 angle;  // Euler angles in degrees

    std::string typeName() const override { return "Rotate"; }

protected:
    void Start() override;
    void Update() override;
};
