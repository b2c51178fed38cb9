/*
 * Checks that colliders test world points in their own local shape, and that the world picks the
 * one drawn on top. Colliders join the world's list while enabled, and PickCollider searches that
 * list by depth first and then by creation order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/PolygonCollider.h"

namespace engine::world_test {
namespace {

TEST(Collider, ShapesContainPointsThroughTheirTransform) {
    WorldScene scene(200, 200, false);
    GameObject& boxObject = GameObject::Create("Box");
    boxObject.transform().setPosition({2, 1, 0});
    boxObject.transform().setLocalEulerAngles({0, 0, 90});
    boxObject.transform().setLocalScale({2, 1, 1});
    auto& box = boxObject.AddComponent<BoxCollider>();
    // Placed at (2, 1), the box covers x 1.75 to 2.25 and y 0 to 2, so the points at x 2.3 and y
    // 2.1 just miss it.
    box.size = {1, 0.5f};  // 2 x 0.5 after the scale, then turned upright: 0.5 wide, 2 tall

    GameObject& circleObject = GameObject::Create("Circle");
    circleObject.transform().setPosition({-2, 0, 0});
    auto& circle = circleObject.AddComponent<CircleCollider>();
    circle.radius = 0.5f;
    // The offset moves the centre to (-2, 1), so the object's own position is a full unit away and
    // outside the circle.
    circle.offset = {0, 1};

    GameObject& rhombusObject = GameObject::Create("Rhombus");
    auto& rhombus = rhombusObject.AddComponent<PolygonCollider>();
    // A point is inside while |x| / 2 + |y| is at most 1: (1.5, 0.2) gives 0.95 and (1.5, 0.3)
    // gives 1.05.
    rhombus.points = {{0, -1}, {2, 0}, {0, 1}, {-2, 0}};

    struct Case {
        const Collider* collider;
        Vec2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {&box, {2, 1}, true},           {&box, {2, 1.9f}, true},
        {&box, {2.3f, 1}, false},       {&box, {2, 2.1f}, false},
        {&circle, {-2, 1}, true},       {&circle, {-2, 1.45f}, true},
        {&circle, {-2, 0}, false},      {&rhombus, {0, 0}, true},
        {&rhombus, {1.5f, 0.2f}, true}, {&rhombus, {1.5f, 0.3f}, false},
        {&rhombus, {-1, -0.6f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside)
            << c.collider->name() << " at " << c.point.x << ", " << c.point.y;
    }
    Rect b = box.bounds();
    EXPECT_NEAR(b.width, 0.5f, 1e-4f);
    EXPECT_NEAR(b.height, 2, 1e-4f);
    EXPECT_EQ(PolygonCollider{}.ContainsLocal({0, 0}), false) << "no points, no shape";
}

TEST(Collider, RegistersWhileEnabledAndPicksTheTopMostInDrawingOrder) {
    WorldScene scene(200, 200, false);
    auto make = [](const std::string& name, float z) -> BoxCollider& {
        GameObject& o = GameObject::Create(name);
        o.transform().setPosition({0, 0, z});
        return o.AddComponent<BoxCollider>();
    };
    BoxCollider& back = make("Back", 0);
    BoxCollider& front = make("Front", 0);
    EXPECT_EQ(scene.world->colliders().size(), 2u);
    // Both boxes share one depth, so the pick is repeated to show that the tie is settled the same
    // way each time.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scene.world->PickCollider({0, 0}), &front) << "the later object, every time";
    // The camera looks along positive z, so a larger z is farther away and Back now wins although
    // it was created first.
    front.transform().setPosition({0, 0, 1});
    EXPECT_EQ(scene.world->PickCollider({0, 0}), &back) << "the nearer one to the camera";
    front.setEnabled(false);
    EXPECT_EQ(scene.world->colliders().size(), 1u);
    EXPECT_EQ(scene.world->PickCollider({0.6f, 0}), nullptr);
    // The point does hit Back, the only collider still enabled, but the filter turns it down, so
    // nothing is picked.
    EXPECT_EQ(scene.world->PickCollider({0, 0}, [](const Collider&) { return false; }), nullptr);
}

}  // namespace
}  // namespace engine::world_test
