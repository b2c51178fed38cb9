/*
 * Drives rigid bodies in steps of 0.02 s and compares where they end up with values worked out by
 * hand. Some tests go through engine frames, others call the physics world's Step directly to
 * control the exact number of steps. Tolerances leave room for the gap between stepped motion and
 * the continuous formulas. Body and fixture counts and point queries show how colliders are
 * attached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.h"

namespace engine::physics_test {
namespace {

TEST(Body, FallsInTheFixedStepAndRestsOnAStaticCollider) {
    PhysicsScene scene;
    scene.Box("Ground", {0, 0}, {10, 1});
    Rigidbody2D& body = scene.Body("Crate", {0, 4}, {1, 1});
    ASSERT_TRUE(body.hasBody());
    // The ground has no Rigidbody2D, yet it counts as a static body.
    EXPECT_EQ(scene.physics.bodyCount(), 2);

    scene.test.Frame();     // the first frame has no delta: nothing moves
    scene.test.Frame(0.1);  // five fixed steps
    const float fallen = 4 - body.transform().position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.1f * 0.1f, 0.03f) << "free fall over five steps";
    // Five steps give about -0.98; four would give only -0.78 and fail, so this also checks the
    // number of steps.
    EXPECT_LT(body.velocity().y, -0.8f);

    scene.Seconds(2);
    // The crate is 1 tall, so its centre rests half a unit above that top.
    EXPECT_NEAR(body.transform().position().y, 1.0f, 0.03f) << "rests on the ground's top (0.5)";
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
}

TEST(Body, ForceMassDragAndVelocityResetInWorldUnits) {
    struct Case {
        float mass, drag, force;
        float expectedSpeed;  // after one second of the force
    };
    // Speed after one second is force / mass without drag: 10 / 2 = 5 in the second case. With
    // drag 1 and h = 0.02, fifty steps give 10 * (1 - 1.02^-50), about 6.28.
    const Case cases[] = {
        {1, 0, 10, 10},
        {2, 0, 10, 5},
        // v' = (v + a h) / (1 + h c) each step: a / c * (1 - (1 + h c)^-n) in the limit
        {1, 1, 10, 10 * (1 - std::pow(1.02f, -50.f))},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        Rigidbody2D& body = scene.Body("Push", {0, 0}, {1, 3});
        body.setMass(c.mass);
        body.setLinearDrag(c.drag);
        body.setGravityScale(0);
        body.setFixedRotation(true);
        for (int i = 0; i < 50; ++i) {
            // Added again before each step, because a force lasts for one step only; the stopped
            // body at the end relies on that.
            body.AddForce({0, c.force});
            scene.physics.Step(0.02f);
        }
        EXPECT_NEAR(body.velocity().y, c.expectedSpeed, 0.25f)
            << "mass " << c.mass << " drag " << c.drag;
        EXPECT_GT(body.transform().position().y, 0);
        body.setVelocity({0, 0});
        scene.physics.Step(0.02f);
        EXPECT_FLOAT_EQ(body.velocity().y, 0) << "no force, no gravity: stays stopped";
    }
}

TEST(Body, GravityScaleAndABoxResizedAtRunTime) {
    PhysicsScene scene;
    scene.Box("Floor", {0, -0.5f}, {10, 1});
    Rigidbody2D& light = scene.Body("Light", {-2, 3}, {1, 1});
    Rigidbody2D& heavy = scene.Body("Heavy", {2, 3}, {1, 1});
    light.setGravityScale(0.5f);
    heavy.setGravityScale(2);
    for (int i = 0; i < 10; ++i)
        scene.physics.Step(0.02f);
    // The scales are 2 and 0.5, so the speeds differ by a factor of 4. After 0.2 s both bodies are
    // still well above the floor, so no contact has changed them.
    EXPECT_NEAR(heavy.velocity().y / light.velocity().y, 4, 0.01f);

    // The box grows upwards through the floor's top: the body is pushed out and rests higher.
    for (int i = 0; i < 150; ++i)
        scene.physics.Step(0.02f);
    EXPECT_NEAR(heavy.transform().position().y, 0.5f, 0.03f);
    auto* box = heavy.GetComponent<BoxCollider>();
    // Around the same centre of 0.5, a height of 3 reaches down to -1, one unit into the floor.
    // Being pushed out puts the centre at 1.5.
    box->size = {1, 3};
    box->Refresh();
    for (int i = 0; i < 150; ++i)
        scene.physics.Step(0.02f);
    EXPECT_NEAR(heavy.transform().position().y, 1.5f, 0.05f);
    // 1.4 above the centre lies inside the new half height of 1.5 but far outside the old one of
    // 0.5.
    const Vec2 top{2, heavy.transform().position().y + 1.4f};
    EXPECT_EQ(scene.physics.OverlapPoint(top), box) << "the ray and point tests see the new size";
}

TEST(Body, BouncinessIsSettableOnALiveCollider) {
    auto peakAfterBounce = [](float bounciness, bool late) {
        PhysicsScene scene;
        scene.Box("Floor", {0, -0.5f}, {10, 1});
        Rigidbody2D& ball = scene.Body("Ball", {0, 3}, {0.5f, 0.5f});
        ball.setFixedRotation(true);
        auto* box = ball.GetComponent<BoxCollider>();
        if (!late) {
            box->bounciness = bounciness;
            box->Refresh();
        }
        // Stays at -100 when the ball never bounces, which satisfies the "no bounce" check.
        float peak = -100;
        bool bounced = false;
        for (int i = 0; i < 200; ++i) {
            // Step 5 is 0.1 s into a fall that takes roughly 0.75 s, so the collider is changed in
            // mid-air.
            if (late && i == 5) {
                box->bounciness = bounciness;
                box->Refresh();
            }
            scene.physics.Step(0.02f);
            // The peak counts only once the ball has moved upwards; otherwise its starting height
            // of 3 would always win.
            if (ball.velocity().y > 0.5f) bounced = true;
            if (bounced) peak = std::max(peak, ball.transform().position().y);
        }
        return peak;
    };
    EXPECT_GT(peakAfterBounce(1, false), 2.5f) << "keeps nearly all its height";
    EXPECT_GT(peakAfterBounce(1, true), 2.5f) << "set while falling";
    EXPECT_LT(peakAfterBounce(0, false), 0.5f) << "no bounce";
}

TEST(Body, IsRemovedWithItsComponentAndItsCollidersStayAsStatic) {
    PhysicsScene scene;
    Rigidbody2D& body = scene.Body("Crate", {0, 0}, {1, 1});
    EXPECT_EQ(scene.physics.bodyCount(), 1);
    // Taken now, because the body cannot be asked for its object once it is destroyed.
    GameObject& object = body.gameObject();
    Destroy(&body);
    // The destroyed component is gone once a frame has run, so the counts are read after it.
    scene.test.Frame();
    EXPECT_EQ(scene.physics.bodyCount(), 1) << "the collider is a static body of its own now";
    EXPECT_TRUE(scene.physics.OverlapPoint({0, 0}));
    Destroy(&object);
    scene.test.Frame();
    EXPECT_EQ(scene.physics.bodyCount(), 0);
    EXPECT_EQ(scene.physics.fixtureCount(), 0);
}

TEST(Body, ChildCollidersJoinTheBodyAboveAndKinematicBodiesFollowTheirTransform) {
    PhysicsScene scene;
    GameObject& cart = GameObject::Create("Cart");
    cart.transform().setPosition({0, 2, 0});
    GameObject& wheel = GameObject::Create("Wheel", &cart);
    wheel.transform().setLocalPosition({1, 0, 0});
    // The collider is added before any body exists above it, so adding the Rigidbody2D has to take
    // over a fixture that is already there.
    wheel.AddComponent<CircleCollider>().radius = 0.25f;
    auto& body = cart.AddComponent<Rigidbody2D>();
    body.setBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(scene.physics.bodyCount(), 1) << "the wheel is a fixture of the cart's body";
    EXPECT_TRUE(scene.physics.OverlapPoint({1, 2}));

    cart.transform().setPosition({5, 2, 0});
    // The step carries the cart's new transform over to the kinematic body; the wheel, one unit to
    // the right, lands at x = 6.
    scene.physics.Step(0.02f);
    EXPECT_FALSE(scene.physics.OverlapPoint({1, 2}));
    EXPECT_TRUE(scene.physics.OverlapPoint({6, 2})) << "moved with the cart";
    EXPECT_NEAR(body.position().x, 5, 1e-4f);

    body.setEnabled(false);
    EXPECT_EQ(scene.physics.bodyCount(), 1) << "the wheel stands on its own again";
    EXPECT_TRUE(scene.physics.OverlapPoint({6, 2}));
}

TEST(Body, AUnitScaleForUiSizedBodiesKeepsPlacesAndSpeedsInWorldUnits) {
    PhysicsScene scene;
    // Made before the scale is set, so the change has to convert existing shapes too.
    BoxCollider& wall = scene.Box("Wall", {0, -300}, {400, 20});
    ASSERT_TRUE(scene.physics.SetUnitsPerMeter(100));
    scene.physics.SetGravity({0, -981});
    Rigidbody2D& body = scene.Body("Box", {0, 400}, {102, 150});  // a UI-sized box
    // 25 steps are half a second: 0.5 * 981 * 0.25 is about 123 units, which leaves the box near y
    // = 277.
    for (int i = 0; i < 25; ++i)
        scene.physics.Step(0.02f);
    const float y = body.transform().position().y;
    const float speed = body.velocity().y;
    EXPECT_NEAR(y, 400 - 0.5f * 981 * 0.25f, 12.f) << "falls as far as 9.81 m/s2 would take it";

    // Another scale later: nothing moves or changes speed in world units.
    ASSERT_TRUE(scene.physics.SetUnitsPerMeter(50));
    EXPECT_NEAR(body.position().y, y, 1e-2f);
    EXPECT_NEAR(body.velocity().y, speed, 1e-2f);
    EXPECT_EQ(scene.physics.Raycast({0, 0}, {0, -400}).collider, &wall);
    // The wall is 20 high around -300, so its top is at -290. The falling box is still above y = 0
    // and out of the ray's way.
    EXPECT_NEAR(scene.physics.Raycast({0, 0}, {0, -400}).point.y, -290, 1e-2f);
    EXPECT_FALSE(scene.physics.SetUnitsPerMeter(0));
    // The refused zero leaves the earlier scale in force.
    EXPECT_FLOAT_EQ(scene.physics.unitsPerMeter(), 50);
}

}  // namespace
}  // namespace engine::physics_test
