#pragma once
// A simple particle emitter: a burst when it plays and an optional steady rate for `duration`
// seconds (looping or once). Each particle flies from the emitter at a random speed and angle,
// falls with gravity, and fades from the start to the end colour and size over its lifetime.
// Particles are drawn as the sprite (a plain square without one), in one batch per emitter.
//
// Units are the emitter's local world units: in Local space particles move with the emitter
// and scale with it; in World space they stay where they were emitted (trails), sized by the
// emitter's scale at their birth. Random numbers come from the emitter's own generator, seeded
// from `seed` at every Play (0: a seed from the shared generator), so a seeded play repeats.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldDrawable.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

enum class SimulationSpace { Local, World };

struct ParticleSettings {
    std::shared_ptr<const Sprite> sprite;  // null: plain squares of the colour
    float duration = 1;                    // seconds of emission per play
    bool loop = false;
    int burstCount = 10;  // emitted at once when it plays (and at each loop)
    float rate = 0;       // particles per second while emitting
    int maxParticles = 200;
    FloatRange lifetime{0.5f, 1.f};  // seconds
    FloatRange speed{1, 2};          // units per second
    float directionDegrees = 90;     // centre of the emission cone (0: +x, 90: up)
    float spreadDegrees = 360;       // width of the cone
    float shapeRadius = 0;           // particles start within this circle
    float startSize = 0.2f;          // units; interpolated to endSize over a particle's life
    float endSize = 0.2f;
    FloatRange startRotation{0, 0};    // degrees
    FloatRange angularVelocity{0, 0};  // degrees per second
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    Vec2 gravity{0, 0};  // units per second squared
    float drag = 0;      // fraction of the speed lost per second
    SimulationSpace space = SimulationSpace::Local;
    bool realTime = false;  // true: ignores the time scale
    bool playOnEnable = true;
    uint64_t seed = 0;
};

class ParticleEmitter : public WorldDrawable {
public:
    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter&) = default;

    ParticleSettings settings;

    // Starts emitting from the beginning (the burst comes at once); live particles stay.
    void Play();
    // Stops emitting; live particles fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now.
    void Emit(int count);

    bool isEmitting() const { return emitting_; }
    // Emitting or with particles alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    // Advances the particles by `seconds` (Update does this each frame).
    void Simulate(float seconds);

    struct Particle {
        Vec2 position;  // local or world units, after `space`
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
        float angularVelocity = 0;
        float scale = 1;  // World space: the emitter's scale at birth
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(const WorldDrawContext& context) const override;
    Rect bounds() const override;

    std::string typeName() const override { return "ParticleEmitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    Random random_{1};
    bool emitting_ = false;
    float elapsed_ = 0;
    float rateCarry_ = 0;
    mutable Mesh mesh_;
};

}  // namespace engine
