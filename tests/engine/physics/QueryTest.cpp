/*
 * Checks rays and point tests against boxes, circles and polygons placed at known coordinates.
 * These colliders have no Rigidbody2D, and the queries run without a step in between, so a moved,
 * scaled or switched collider must be seen at once. The filter narrows which colliders count, by
 * tag, by trigger or by leaving one out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace engine::physics_test {
namespace {

TEST(Query, SegmentKeepsTheClosestAcceptedHit) {
    PhysicsScene scene;
    // Down the line x = 0 the tops are Plain at -0.75, Rock at -1.5 and Far at -5.5. Aside has the
    // tag but begins at x = 4.5, out of reach of every ray here.
    BoxCollider& rock = scene.Box("Rock", {0, -2}, {2, 1}, "gold");
    BoxCollider& far = scene.Box("Far", {0, -6}, {2, 1}, "gold");
    BoxCollider& plain = scene.Box("Plain", {0, -1}, {1, 0.5f});
    scene.Box("Aside", {5, -3}, {1, 1}, "gold");

    struct Case {
        std::string what;
        Vec2 from, to;
        QueryFilter filter;
        const Collider* expected;
        float distance;
    };
    // Distances run from the start to the first surface. The short ray ends at -1.4, just above
    // Rock's top at -1.5, and a ray that starts inside a box hits it at distance 0.
    const std::vector<Case> cases = {
        {"any tag: the nearest", {0, 0}, {0, -10}, {}, &plain, 0.75f},
        {"gold only", {0, 0}, {0, -10}, {"gold"}, &rock, 1.5f},
        {"the near one ignored", {0, 0}, {0, -10}, {"gold", true, &rock}, &far, 5.5f},
        {"too short to reach", {0, 0}, {0, -1.4f}, {"gold"}, nullptr, 0},
        {"the segment's end inside", {0, 0}, {0, -2}, {"gold"}, &rock, 1.5f},
        {"starting inside", {0.5f, -2}, {0.5f, -10}, {"gold"}, &rock, 0},
        {"beside everything", {3, 0}, {3, -10}, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = scene.physics.Raycast(c.from, c.to, c.filter);
        EXPECT_EQ(hit.collider, c.expected) << c.what;
        // A miss has no distance to compare.
        if (hit && c.expected) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        }
    }
    // This form takes a direction and a length instead of an end point. Rock's top is 1.5 down a
    // ray of 20, so the fraction is 0.075, and the normal points back up towards the start.
    RaycastHit2D hit = scene.physics.Raycast({0, 0}, {0, -1}, 20, {"gold"});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, -1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.fraction, 1.5f / 20, 1e-4f);
}

TEST(Query, ShapesFollowTheirTransformScaleAndRotation) {
    PhysicsScene scene;
    GameObject& parent = GameObject::Create("Field");
    parent.transform().setPosition({10, 0, 0});
    BoxCollider& stone = scene.Box("Stone", {0, 0}, {1, 1}, "gold");
    stone.transform().setLocalScale({2, 1, 1});
    stone.transform().setLocalEulerAngles({0, 0, 90});  // 1 wide, 2 tall
    EXPECT_TRUE(scene.physics.OverlapPoint({0, 0.9f}));
    // Turned by 90 degrees, the doubled side stands upright, so the half width is 0.5 and 0.6 lies
    // outside.
    EXPECT_FALSE(scene.physics.OverlapPoint({0.6f, 0}));

    // Re-parenting moves it with the field; a query sees it at once, without a step.
    stone.gameObject().SetParent(&parent, false);
    // The local position was kept, so local (0, 0) is now world (10, 0) and the stone's left side
    // is at 9.5.
    EXPECT_FALSE(scene.physics.OverlapPoint({0, 0.9f}));
    EXPECT_EQ(scene.physics.OverlapPoint({10, 0.9f}), &stone);
    RaycastHit2D hit = scene.physics.Raycast({8, 0}, {12, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 9.5f, 1e-3f);

    // A circle, and an ellipse under an uneven scale.
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().setPosition({0, 5, 0});
    auto& circle = ball.AddComponent<CircleCollider>();
    circle.radius = 1;
    EXPECT_NEAR(scene.physics.Raycast({-3, 5}, {3, 5}).point.x, -1, 1e-3f);
    // Radius 1 becomes a half width of 2 and a half height of 0.5: the ray now hits at -2, and the
    // top drops to 5.5, below the probe at 5.6.
    ball.transform().setLocalScale({2, 0.5f, 1});
    EXPECT_NEAR(scene.physics.Raycast({-3, 5}, {3, 5}).point.x, -2, 1e-2f);
    EXPECT_FALSE(scene.physics.OverlapPoint({0, 5.6f}));
}

TEST(Query, ConcaveAndManyCorneredPolygonsTestLikeTheirCollider) {
    PhysicsScene scene;
    GameObject& o = GameObject::Create("Ell");
    auto& ell = o.AddComponent<PolygonCollider>();
    ell.points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    GameObject& w = GameObject::Create("Wheel");
    w.transform().setPosition({10, 0, 0});
    auto& wheel = w.AddComponent<PolygonCollider>();
    for (int i = 0; i < 12; ++i) {
        // Twelve corners on the unit circle, 30 degrees apart.
        const float a = float(i) * 3.14159265f / 6;
        wheel.points.push_back({std::cos(a), std::sin(a)});
    }
    GameObject& f = GameObject::Create("Flat");
    auto& flat = f.AddComponent<PolygonCollider>();
    flat.points = {{20, 0}, {21, 0}, {22, 0}};  // no area: no fixture, no crash
    EXPECT_EQ(flat.enabled(), true);

    // (2, 2) and (2.9, 2.9) lie in the notch of the L, which a convex outline would partly fill.
    // (10.7, 0.7) is 0.99 from the wheel's centre, inside the circle but beyond the flat edge at
    // about 0.97, so it must miss.
    const Vec2 probes[] = {{0.5f, 0.5f}, {2.5f, 0.5f}, {0.5f, 2.5f},  {2, 2},         {2.9f, 2.9f},
                           {10, 0},      {10.9f, 0},   {10.7f, 0.7f}, {10.2f, -0.9f}, {20.5f, 0}};
    for (Vec2 p : probes) {
        // The colliders' own tests give the expected answer. Flat is left out, so the probe on its
        // line at (20.5, 0) must hit nothing.
        const bool expected = ell.OverlapPoint(p) || wheel.OverlapPoint(p);
        EXPECT_EQ(scene.physics.OverlapPoint(p) != nullptr, expected) << p.x << ", " << p.y;
    }
}

TEST(Query, PointPicksTheTopMostAndFixturesFollowTheColliderSwitch) {
    PhysicsScene scene;
    BoxCollider& back = scene.Box("Back", {0, 0}, {2, 2}, "gold");
    BoxCollider& front = scene.Box("Front", {0, 0}, {1, 1}, "gold");
    front.transform().setPosition({0, 0, -1});  // nearer the camera: drawn on top
    BoxCollider& other = scene.Box("Other", {0, 0}, {1, 1});
    other.transform().setPosition({0, 0, -2});

    // The lowest z wins: Other at -2 comes before Front at -1 and Back at 0. The tag filter then
    // removes Other.
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}), &other);
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}, {"gold"}), &front);
    // Front reaches only to x = 0.5 and Back to 1, so 0.8 finds the lower one.
    EXPECT_EQ(scene.physics.OverlapPoint({0.8f, 0}, {"gold"}), &back);
    EXPECT_EQ(scene.physics.OverlapPoint({3, 0}), nullptr);

    front.setEnabled(false);
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}, {"gold"}), &back);
    EXPECT_EQ(scene.physics.Raycast({0, 3}, {0, -3}, {"gold"}).collider, &back);
    front.setEnabled(true);
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}, {"gold"}), &front);

    other.isTrigger = true;
    // The changed flag is handed on by Refresh, as with a collider's size.
    other.Refresh();
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}, {"", false}), &front) << "triggers left out";
    front.gameObject().SetActive(false);
    // Deactivating the object removes Front's fixture; Back and the trigger remain, since a
    // trigger has a fixture too.
    EXPECT_EQ(scene.physics.fixtureCount(), 2);
}

}  // namespace
}  // namespace engine::physics_test
