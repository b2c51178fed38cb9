#pragma once
// A headless world with physics for tests: objects with colliders and bodies, stepped on the
// engine's test clock.
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/WorldTestSupport.h"

namespace engine::physics_test {

struct PhysicsScene : world_test::WorldScene {
    PhysicsScene() : world_test::WorldScene(200, 200, false), physics(PhysicsWorld::Current()) {}

    BoxCollider& Box(const std::string& name, Vec2 position, Vec2 size,
                     const std::string& tag = {}) {
        GameObject& o = GameObject::Create(name);
        o.tag = tag;
        o.transform().setPosition({position.x, position.y, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.Refresh();
        return box;
    }

    // A dynamic body with a box collider.
    Rigidbody2D& Body(const std::string& name, Vec2 position, Vec2 size) {
        BoxCollider& box = Box(name, position, size);
        return box.gameObject().AddComponent<Rigidbody2D>();
    }

    // Runs `seconds` of frames of 0.02 s: one fixed step each.
    void Seconds(double seconds) { test.Run(seconds, 0.02); }

    PhysicsWorld& physics;
};

}  // namespace engine::physics_test
