#pragma once
// The 2D physics of one engine (Box2D), created on first use: PhysicsWorld::Current().
//
// Every enabled collider of the world (engine/world: box, circle, polygon) is a fixture. It
// belongs to the nearest enabled Rigidbody2D on its object or above it when it is enabled;
// without one it is a static body of its own that follows its transform. Bodies belong to their
// components and go with them.
//
// The world steps at the engine's fixed step (AfterFixedStep): first every body whose transform
// was moved from outside is put where its transform is, then Box2D steps, then dynamic bodies
// write their place back into their transforms (x, y and the rotation about z; z stays).
//
// Units: positions, sizes, speeds and forces are world units; Box2D works in metres, one metre
// being `unitsPerMeter` units (1 by default). A game sets the scale its shapes need (Box2D's
// sweet spot is 0.1 to 10 m; a body moves at most 2 m a step) when its scene starts: bodies
// keep their places and speeds in world units, and the shapes are made again.
//
// Queries (ray casts, point tests) first bring moved transforms up to date, so they see the
// world as it is now; the colliders they return are valid for the frame only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/world/WorldSystem.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

class PhysicsWorld final : public EngineService, public ColliderListener {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();
    // The current engine's, or null when it has none yet.
    static PhysicsWorld* Find();

    // World units per second squared; (0, -9.81) by default.
    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 gravity);

    float unitsPerMeter() const { return unitsPerMeter_; }
    // False (an error line) for a scale that is not above 0.
    bool SetUnitsPerMeter(float units);

    int velocityIterations = 8;
    int positionIterations = 3;

    // One step of `seconds`; the engine calls it at every fixed step.
    void Step(float seconds);
    // Puts bodies where their moved transforms are (queries and Step do it themselves).
    void SyncTransforms();

    // The closest accepted collider on the segment from `from` to `to`. A collider that holds
    // `from` is hit at distance 0 (Box2D alone would not report it).
    RaycastHit2D Raycast(Vec2 from, Vec2 to, const QueryFilter& filter = {});
    // The same along `direction` (any length) for `distance` units.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                         const QueryFilter& filter = {});
    // The top-most accepted collider (in drawing order) holding a world point; null when none.
    Collider* OverlapPoint(Vec2 point, const QueryFilter& filter = {});

    int bodyCount() const;
    int fixtureCount();

    // Kept by Rigidbody2D itself while it is enabled.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void BodyChanged(Rigidbody2D& body);

    // ColliderListener
    void ColliderAdded(Collider& collider) override;
    void ColliderRemoved(Collider& collider) override;
    void ColliderChanged(Collider& collider) override;

private:
    struct Entry;
    b2Body* MakeBody(int type, Vec2 position, float degrees);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void BuildFixtures(Entry& entry);
    void AddPieces(Entry& entry, b2FixtureDef& def, std::vector<Vec2> points);
    void DropFixtures(Entry& entry);
    void SyncEntry(Entry& entry);
    void SyncBody(Rigidbody2D& body);
    void MarkSynced();
    void WriteBack(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    std::vector<Collider*> CollidersOf(const Rigidbody2D& body) const;
    // The fixture's collider when the filter takes it, else null.
    Collider* Accepted(b2Fixture* fixture, const QueryFilter& filter) const;

    Engine& engine_;
    Vec2 gravity_{0, -9.81f};
    float unitsPerMeter_ = 1;
    std::unique_ptr<b2World> world_;  // after the settings it is made from
    std::unordered_map<const Collider*, std::unique_ptr<Entry>> entries_;
    std::vector<Rigidbody2D*> bodies_;
    // Nothing moved since the last sync when these still hold and nothing joined.
    uint64_t syncedChanges_ = ~uint64_t{0};
    uint64_t syncedHierarchy_ = ~uint64_t{0};
    bool dirty_ = true;
    int hook_ = 0;
};

}  // namespace engine
