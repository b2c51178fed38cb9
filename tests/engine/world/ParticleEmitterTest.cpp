/*
 * Drives particle emitters through activation, manual simulation and engine frames, and checks
 * their particles, state flags, bounds and pixels. A shared settings helper fixes the seed and the
 * lifetime so that counts and ages can be predicted, and each test changes just the values it is
 * about. Emitters start playing as their object becomes active, so the settings have to be in
 * place before that. Most motion is stepped by hand; the clock and drawing tests let the engine
 * advance time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldTestSupport.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/ParticleEmitter.h"

namespace engine::world_test {
namespace {

ParticleSettings Seeded() {
    ParticleSettings s;
    s.seed = 42;
    s.burstCount = 20;
    // Equal ends of the range give every particle a life of exactly one second, which the expiry
    // checks rely on.
    s.lifetime = {1, 1};
    s.speed = {1, 2};
    return s;
}

struct EmitterScene : WorldScene {
    explicit EmitterScene(bool draw = false) : WorldScene(200, 200, draw) {}
    ParticleEmitter& Add(const ParticleSettings& settings, Vec3 position = {}) {
        GameObject& o = GameObject::Create("Emitter");
        o.transform().setPosition(position);
        // Inactive while being set up: added to an active object, the component would start
        // playing with default settings before the right ones were assigned.
        o.SetActive(false);
        auto& e = o.AddComponent<ParticleEmitter>();
        e.settings = settings;
        o.SetActive(true);  // plays on enable
        return e;
    }
};

TEST(ParticleEmitter, ASeededPlayRepeatsItself) {
    EmitterScene scene;
    ParticleEmitter& a = scene.Add(Seeded());
    ParticleEmitter& b = scene.Add(Seeded());
    ASSERT_EQ(a.aliveCount(), 20) << "the burst comes at once";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        float speed = a.particles()[i].velocity.Length();
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 2 + 1e-5f);
    }
    // Copied by value, since Stop(true) clears the particles it comes from.
    Vec2 first = a.particles()[3].velocity;
    a.Stop(true);
    a.Play();
    EXPECT_EQ(a.particles()[3].velocity, first) << "each play starts the sequence again";

    ParticleSettings other = Seeded();
    other.seed = 43;
    ParticleEmitter& c = scene.Add(other);
    EXPECT_NE(c.particles()[3].velocity, first);
}

TEST(ParticleEmitter, LifetimeGravityColourAndSize) {
    EmitterScene scene;
    ParticleSettings s = Seeded();
    s.burstCount = 1;
    s.speed = {2, 2};
    s.directionDegrees = 0;
    s.spreadDegrees = 0;
    s.gravity = {0, -10};
    s.startSize = 1;
    s.endSize = 0;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.duration = 0.3f;
    ParticleEmitter& e = scene.Add(s);
    e.Simulate(0.5f);
    ASSERT_EQ(e.aliveCount(), 1);
    const auto& p = e.particles()[0];
    EXPECT_NEAR(p.position.x, 1, 1e-4);
    // The exact fall after 0.5 s is 10 * 0.25 / 2 = 1.25. The bound of -2 needs the half second
    // taken as one step that updates the velocity first: -5 * 0.5 = -2.5. Splitting it into two
    // such steps would give only -1.875 and fail here.
    EXPECT_LT(p.position.y, -2) << "falls";
    EXPECT_NEAR(p.velocity.y, -5, 1e-4);
    // Playing and emitting are separate states: emission ends after 0.3 s, but the emitter plays
    // on until its last particle dies at 1 s, which the next step passes (0.5 + 0.6).
    EXPECT_TRUE(e.isPlaying());
    EXPECT_FALSE(e.isEmitting()) << "the emission time is over";
    e.Simulate(0.6f);
    EXPECT_EQ(e.aliveCount(), 0);
    EXPECT_FALSE(e.isPlaying());
}

TEST(ParticleEmitter, RateLoopsAndStop) {
    EmitterScene scene;
    ParticleSettings s = Seeded();
    s.burstCount = 5;
    s.rate = 10;
    s.duration = 1;
    s.loop = true;
    // Lives far longer than the test runs, so the counts only ever grow and no death can hide an
    // extra particle.
    s.lifetime = {10, 10};
    ParticleEmitter& e = scene.Add(s);
    for (int i = 0; i < 10; ++i)
        e.Simulate(0.1f);
    EXPECT_EQ(e.aliveCount(), 5 + 10 + 5) << "burst, one second of rate, the next loop's burst";
    e.Stop();
    e.Simulate(0.5f);
    EXPECT_EQ(e.aliveCount(), 20) << "stopped: no new particles, the live ones stay";
    s.maxParticles = 8;
    // Two seconds would bring well over 8 particles from the bursts and the rate, and none dies to
    // free a place, so the count must stop at the cap.
    ParticleEmitter& capped = scene.Add(s);
    capped.Simulate(2);
    EXPECT_EQ(capped.aliveCount(), 8);
}

TEST(ParticleEmitter, LocalParticlesFollowTheEmitterWorldOnesStay) {
    EmitterScene scene;
    ParticleSettings s = Seeded();
    s.burstCount = 1;
    // Without speed a particle stays where it was born, so any shift in the bounds comes from
    // moving the emitter.
    s.speed = {0, 0};
    ParticleEmitter& local = scene.Add(s, {1, 1, 0});
    s.space = SimulationSpace::World;
    ParticleEmitter& world = scene.Add(s, {1, 1, 0});
    EXPECT_EQ(world.particles()[0].position, (Vec2{1, 1}));
    local.transform().setPosition({3, 0, 0});
    world.transform().setPosition({3, 0, 0});
    // Bounds are in world space for both kinds: the local particle is carried along to x 3, while
    // the world one stays at x 1.
    Rect lb = local.bounds(), wb = world.bounds();
    EXPECT_NEAR(lb.Center().x, 3, 1e-4);
    EXPECT_NEAR(wb.Center().x, 1, 1e-4);
}

TEST(ParticleEmitter, DisablingClearsAndEnablingReplays) {
    EmitterScene scene;
    ParticleEmitter& e = scene.Add(Seeded());
    e.Simulate(0.2f);
    e.gameObject().SetActive(false);
    EXPECT_EQ(e.aliveCount(), 0);
    e.gameObject().SetActive(true);
    EXPECT_EQ(e.aliveCount(), 20);
    EXPECT_FLOAT_EQ(e.particles()[0].age, 0);
}

TEST(ParticleEmitter, UpdateFollowsTheChosenClock) {
    EmitterScene scene;
    ParticleSettings s = Seeded();
    ParticleEmitter& game = scene.Add(s);
    s.realTime = true;
    ParticleEmitter& real = scene.Add(s);
    // With game time frozen the first emitter keeps its burst, while the second ages on real time
    // and outlives its one second during the run.
    Time::setTimeScale(0);
    scene.test.Run(2);
    EXPECT_EQ(game.aliveCount(), 20);
    EXPECT_EQ(real.aliveCount(), 0);
}

TEST(ParticleEmitter, DrawsItsParticles) {
    EmitterScene scene(true);
    scene.background = Color::FromBytes(30, 40, 60);
    scene.camera->orthographicSize = 1;
    SpriteCache sprites(*scene.renderer, TESSEL_ASSETS_DIR);
    ParticleSettings s = Seeded();
    s.sprite = sprites.Get("ui/star");
    s.burstCount = 40;
    s.speed = {0.3f, 0.8f};
    s.startSize = 0.25f;
    s.endSize = 0.05f;
    s.startColor = Color::White();
    s.endColor = Color::FromBytes(255, 160, 40, 0);
    s.gravity = {0, -1};
    s.startRotation = {0, 360};
    ParticleEmitter& stars = scene.Add(s);
    ParticleSettings plain = Seeded();
    plain.burstCount = 1;
    plain.speed = {0, 0};
    plain.startSize = plain.endSize = 0.2f;
    plain.startColor = plain.endColor = {0, 1, 0, 1};
    // World (-0.8, 0.8) is pixel (20, 20), and size 0.2 makes a square of 20 pixels around it. Its
    // one second of life is not over after the 0.4 s run.
    scene.Add(plain, {-0.8f, 0.8f, 0});
    scene.Frame();
    scene.test.Run(0.4);
    scene.Save("particles");
    EXPECT_GT(stars.aliveCount(), 0);
    EXPECT_TRUE(Near(scene.Pixel(20, 20), {0, 255, 0, 255})) << "squares without a sprite";
    // Only the stars can pass the red limit of 150: the background has red 30 and the plain square
    // has none. Every second pixel in both directions is sampled, from a single readback.
    int lit = 0;
    Image frame = scene.renderer->ReadPixels();
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 200; x += 2)
            lit += frame.PixelBytesAt(x, y).r > 150 ? 1 : 0;
    EXPECT_GT(lit, 50);
}

}  // namespace
}  // namespace engine::world_test
