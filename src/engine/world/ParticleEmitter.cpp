/*
 * Simulates short-lived particles and draws them as one mesh. Play seeds the generator, resets the
 * clocks and emits the first burst; Update then feeds frame time to Simulate, which moves and
 * retires particles before it emits new ones through Emit. The simulation space decides where the
 * object's transform enters: at birth in Emit for World, at drawing time in Draw and bounds for
 * Local.
 */
#include "engine/world/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

Vec2 Rotated(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ParticleEmitter::OnEnable() {
    WorldDrawable::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    WorldDrawable::OnDisable();
    Stop(true);
}

void ParticleEmitter::Update() {
    Simulate(settings.realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::Play() {
    // Seeding comes before the burst, because Emit draws from this generator.
    random_.Seed(settings.seed != 0 ? settings.seed : Random::Shared().Next());
    emitting_ = true;
    elapsed_ = 0;
    rateCarry_ = 0;
    Emit(settings.burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

// Works whether or not the emitter is playing, and stops at the cap: with 195 alive and a maximum
// of 200, a count of 10 adds 5. The order of the random draws is part of a seeded result, so
// reordering them changes seeded effects.
void ParticleEmitter::Emit(int count) {
    const ParticleSettings& s = settings;
    const bool world = s.space == SimulationSpace::World;
    const Affine2D m = world ? localToWorld() : Affine2D{};
    const float scale = world ? m.AxisScale().x : 1.f;
    for (int i = 0; i < count && aliveCount() < s.maxParticles; ++i) {
        float angle = s.directionDegrees + random_.Range(-s.spreadDegrees / 2, s.spreadDegrees / 2);
        Vec2 direction = Rotated({1, 0}, angle);
        float speed = random_.Range(s.speed.min, s.speed.max);
        Vec2 offset{};
        if (s.shapeRadius > 0) {
            // The square root spreads particles evenly over the circle's area: a draw of 0.25
            // gives half the radius, which encloses a quarter of the area.
            float r = s.shapeRadius * std::sqrt(random_.Value01());
            offset = Rotated({r, 0}, random_.Range(0.f, 360.f));
        }
        Particle p;
        p.position = world ? m.Apply(offset) : offset;
        p.velocity = world ? m.ApplyVector(direction * speed) : direction * speed;
        // The lower limit keeps Draw's division by the lifetime valid.
        p.lifetime = std::max(1e-3f, random_.Range(s.lifetime.min, s.lifetime.max));
        p.rotation = random_.Range(s.startRotation.min, s.startRotation.max);
        p.angularVelocity = random_.Range(s.angularVelocity.min, s.angularVelocity.max);
        p.scale = scale;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    const ParticleSettings& s = settings;
    const float dt = std::max(0.f, seconds);
    // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp stops a long step from reversing it.
    const float keep = std::max(0.f, 1 - s.drag * dt);
    for (Particle& p : particles_) {
        // World velocities were scaled by the transform at birth, so gravity is scaled to match;
        // in Local space the scale is 1.
        p.velocity += s.gravity * (p.scale * dt);
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        p.age += dt;
    }
    // Removing the dead first frees room under maxParticles for this step's emission.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    elapsed_ += dt;
    if (s.rate > 0) {
        // The fraction carries over: rate 10 with steps of 0.25 s emits 2, then 3.
        rateCarry_ += s.rate * dt;
        int count = static_cast<int>(rateCarry_);
        rateCarry_ -= float(count);
        Emit(count);
    }
    if (elapsed_ < s.duration) return;
    // A duration of zero must end here, since the loop below would subtract nothing and never
    // finish.
    if (!s.loop || s.duration <= 0) {
        emitting_ = false;
        return;
    }
    // A long step can pass several loops: duration 1 and elapsed 2.5 give two bursts and leave
    // 0.5.
    while (elapsed_ >= s.duration) {
        elapsed_ -= s.duration;
        Emit(s.burstCount);
    }
}

void ParticleEmitter::Draw(const WorldDrawContext& context) const {
    if (particles_.empty()) return;
    const ParticleSettings& s = settings;
    const bool world = s.space == SimulationSpace::World;
    const Affine2D m = world ? context.worldToRenderer : context.worldToRenderer * localToWorld();

    const Sprite* sprite = s.sprite && s.sprite->texture ? s.sprite.get() : nullptr;
    Vec2 uv0{0, 0}, uv1{1, 1};
    float aspect = 1;
    if (sprite) {
        float tw = float(sprite->texture->Width()), th = float(sprite->texture->Height());
        uv0 = {sprite->rect.x / tw, sprite->rect.y / th};
        uv1 = {(sprite->rect.x + sprite->rect.width) / tw,
               (sprite->rect.y + sprite->rect.height) / th};
        if (sprite->rect.height > 0) aspect = sprite->rect.width / sprite->rect.height;
    }

    mesh_.Clear();
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        float size = Lerp(s.startSize, s.endSize, t) * p.scale;
        Color color = Color::Lerp(s.startColor, s.endColor, t);
        if (size <= 0 || color.a <= 0) continue;
        // `size` is the height; the width follows the sprite's proportions.
        float hx = size * aspect / 2, hy = size / 2;
        auto corner = [&](float x, float y) {
            return m.Apply(p.position + Rotated({x, y}, p.rotation));
        };
        mesh_.AddQuad({corner(-hx, hy), color, uv0}, {corner(hx, hy), color, {uv1.x, uv0.y}},
                      {corner(hx, -hy), color, uv1}, {corner(-hx, -hy), color, {uv0.x, uv1.y}});
    }
    if (!mesh_.Empty()) context.renderer.DrawMesh(sprite ? sprite->texture.get() : nullptr, mesh_);
}

Rect ParticleEmitter::bounds() const {
    if (particles_.empty()) return {};
    const bool world = settings.space == SimulationSpace::World;
    const Affine2D m = world ? Affine2D{} : localToWorld();
    // The whole size, not half, is used on each side, because a turned square's corner lies about
    // 0.71 sizes from its centre.
    float reach = std::max(settings.startSize, settings.endSize);
    Vec2 lo{}, hi{};
    bool first = true;
    for (const Particle& p : particles_) {
        Vec2 c = m.Apply(p.position);
        float r = reach * (world ? p.scale : m.AxisScale().x);
        Vec2 a = c - Vec2{r, r}, b = c + Vec2{r, r};
        // Starting from the first particle keeps the world origin from being drawn into the box.
        if (first) {
            lo = a;
            hi = b;
            first = false;
        } else {
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
            hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
        }
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace engine
