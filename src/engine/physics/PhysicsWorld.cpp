/*
 * Mirrors the scene's colliders and rigidbodies into a Box2D world and carries dynamic movement
 * back. Attach and AddBody create the records and bodies, but shapes come later: changes just set
 * dirty flags, and SyncTransforms builds or moves what is out of date. Step and the queries call
 * it first, so they work on current places. Version sums over the transform chain tell a move from
 * outside from one that WriteBack made itself. Lengths are converted through unitsPerMeter_, and
 * scale goes into the shapes, since a Box2D body has just a position and an angle.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Affine2D.h"
#include "engine/physics/PolygonPieces.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/Collider.h"
#include "engine/world/PolygonCollider.h"

namespace engine {

// What the world knows of one attached collider. Fixtures carry a pointer to their Entry as user
// data, so an Entry must stay at its address while they exist; the map holds it by unique_ptr for
// that reason.
struct PhysicsWorld::Entry {
    Collider* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the body it is a fixture of; null: its own static body
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    uint64_t versions = 0;  // of its transform chain when last synced
    uint64_t hierarchy = 0;
    Affine2D relative{};  // local shape to the body's frame, in world units, when built
    bool dirty = true;    // the fixtures are made (again) at the next sync

    b2Body* body() const { return rigidbody ? rigidbody->body_ : ownBody; }
};

namespace {

// Sums the versions from the transform up to its root, so a change of an ancestor shows too. The 1
// added per level makes depth count: a lone version 3 gives 4, the same under a parent of version
// 0 gives 5.
uint64_t ChainVersions(const Transform& transform) {
    uint64_t versions = 0;
    for (const Transform* t = &transform; t; t = t->parent())
        versions += t->version() + 1;
    return versions;
}

// A body's frame: the translation and rotation of a world matrix (its scale goes to the shapes).
struct Frame {
    Vec2 position;
    float degrees = 0;
    Affine2D matrix() const { return Affine2D::TRS(position, degrees, {1, 1}); }
};

Frame FrameOf(const Affine2D& m) {
    return {{m.tx, m.ty}, m.RotationDegrees()};
}

// The tolerance absorbs the rounding left by multiplying with an inverse matrix, which would
// otherwise make SyncEntry rebuild shapes that merely moved with their body.
bool Near(const Affine2D& a, const Affine2D& b) {
    constexpr float e = 1e-5f;
    return std::fabs(a.a - b.a) < e && std::fabs(a.b - b.b) < e && std::fabs(a.c - b.c) < e &&
           std::fabs(a.d - b.d) < e && std::fabs(a.tx - b.tx) < e && std::fabs(a.ty - b.ty) < e;
}

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

b2Vec2 ToMeters(Vec2 v, float unitsPerMeter) {
    return {v.x / unitsPerMeter, v.y / unitsPerMeter};
}

// The outline of a collider in its local units (a circle has none: see BuildFixtures).
std::vector<Vec2> Outline(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The absolute value keeps the corners below in counter-clockwise order for a negative
        // size as well.
        const Vec2 h{std::fabs(box->size.x) / 2, std::fabs(box->size.y) / 2};
        const Vec2 o = box->offset;
        return {{o.x - h.x, o.y - h.y},
                {o.x + h.x, o.y - h.y},
                {o.x + h.x, o.y + h.y},
                {o.x - h.x, o.y + h.y}};
    }
    if (auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        std::vector<Vec2> points;
        points.reserve(polygon->points.size());
        for (Vec2 p : polygon->points)
            points.push_back(p + polygon->offset);
        return points;
    }
    return {};
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(ToMeters(gravity_, unitsPerMeter_))) {
    hook_ = engine_.AddHook(FramePhase::AfterFixedStep,
                            [this] { Step(engine_.time().fixedDeltaTime); });
    WorldSystem& world = WorldSystem::Current();
    world.SetColliderListener(this);
    // The listener hears of later colliders; those already in the world are taken in here.
    for (Collider* collider : world.colliders())
        Attach(*collider);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveHook(hook_);
    if (auto* world = WorldSystem::Find()) world->SetColliderListener(nullptr);
    // The bodies are freed with world_, so the components that outlive it must not keep pointers
    // to them.
    for (Rigidbody2D* body : bodies_)
        body->body_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().service<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToMeters(gravity_, unitsPerMeter_));
}

bool PhysicsWorld::SetUnitsPerMeter(float units) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(units > 0) || !std::isfinite(units)) {
        Log::Error("The physics unit scale must be above 0");
        return false;
    }
    // Everything keeps its place and speed in world units: Box2D's metres are scaled.
    const float ratio = unitsPerMeter_ / units;
    unitsPerMeter_ = units;
    // Going from 1 to 100 units per metre gives a ratio of 0.01: a body at 50 m moves to 0.5 m,
    // which is still 50 units.
    for (Rigidbody2D* body : bodies_) {
        b2Body* b = body->body_;
        b->SetTransform(ratio * b->GetPosition(), b->GetAngle());
        b->SetLinearVelocity(ratio * b->GetLinearVelocity());
    }
    for (auto& [collider, entry] : entries_) {
        if (entry->ownBody)
            entry->ownBody->SetTransform(ratio * entry->ownBody->GetPosition(),
                                         entry->ownBody->GetAngle());
        // Fixture geometry is stored in metres, so it has to be rebuilt at the new scale.
        entry->dirty = true;
    }
    // No transform changed, so without this flag SyncTransforms would return early and leave the
    // old shapes in place.
    dirty_ = true;
    SetGravity(gravity_);
    return true;
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

int PhysicsWorld::fixtureCount() {
    // Fixtures are made at a sync, so counting without one would miss newly attached colliders.
    SyncTransforms();
    int count = 0;
    for (const auto& [collider, entry] : entries_)
        count += static_cast<int>(entry->fixtures.size());
    return count;
}

b2Body* PhysicsWorld::MakeBody(int type, Vec2 position, float degrees) {
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    def.position = ToMeters(position, unitsPerMeter_);
    def.angle = degrees * kRadiansPerDegree;
    return world_->CreateBody(&def);
}

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    // Has to come before the step: otherwise WriteBack would overwrite a dynamic body's move from
    // outside with the old simulated place.
    SyncTransforms();
    world_->Step(seconds, velocityIterations, positionIterations);
    for (Rigidbody2D* body : bodies_) {
        if (body->type_ == RigidbodyType2D::Dynamic) WriteBack(*body);
    }
}

void PhysicsWorld::SyncTransforms() {
    const uint64_t changes = Transform::changeCount();
    const uint64_t hierarchy = GameObject::hierarchyVersion();
    // The two global counters make the usual case cheap: with nothing moved, re-parented or marked
    // dirty, no body or entry is visited.
    if (!dirty_ && changes == syncedChanges_ && hierarchy == syncedHierarchy_) return;
    for (Rigidbody2D* body : bodies_)
        SyncBody(*body);
    for (auto& [collider, entry] : entries_)
        SyncEntry(*entry);
    dirty_ = false;
    MarkSynced();
}

void PhysicsWorld::MarkSynced() {
    syncedChanges_ = Transform::changeCount();
    syncedHierarchy_ = GameObject::hierarchyVersion();
}

// Teleports the body when its chain's version sum differs from the one last recorded. SetTransform
// leaves the velocity alone, so a moved body keeps its speed.
void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    const uint64_t versions = ChainVersions(body.transform());
    if (versions == body.writtenVersions_) return;
    const Frame frame = FrameOf(body.transform().LocalToWorld());
    body.body_->SetTransform(ToMeters(frame.position, unitsPerMeter_),
                             frame.degrees * kRadiansPerDegree);
    body.writtenVersions_ = versions;
}

void PhysicsWorld::WriteBack(Rigidbody2D& body) {
    Transform& transform = body.transform();
    const b2Vec2 p = body.body_->GetPosition();
    const Vec3 now = transform.position();
    transform.setPosition({p.x * unitsPerMeter_, p.y * unitsPerMeter_, now.z});
    // With fixed rotation the solver does not turn the body, so the transform's angles are left
    // untouched instead of being rewritten with rounding.
    if (!body.fixedRotation_) {
        const Vec3 euler = transform.eulerAngles();
        transform.setEulerAngles({euler.x, euler.y, body.body_->GetAngle() / kRadiansPerDegree});
    }
    // Taken after both writes, so the next SyncBody does not mistake the step's own movement for a
    // move from outside.
    body.writtenVersions_ = ChainVersions(transform);
}

// Brings one collider up to date with as little work as possible. Unchanged versions end it at
// once; a move that keeps the shape's place in its body's frame needs no new fixtures; anything
// else drops and rebuilds them. A collider carried along by its rigidbody takes the second way,
// one scaled from 1 to 2 the third.
void PhysicsWorld::SyncEntry(Entry& entry) {
    const Transform& transform = entry.collider->transform();
    const uint64_t versions = ChainVersions(transform);
    const uint64_t hierarchy = GameObject::hierarchyVersion();
    if (!entry.dirty && versions == entry.versions && hierarchy == entry.hierarchy) return;
    entry.versions = versions;
    entry.hierarchy = hierarchy;
    const Affine2D& world = entry.collider->localToWorld();
    Affine2D frame;
    if (entry.rigidbody) {
        frame = FrameOf(entry.rigidbody->transform().LocalToWorld()).matrix();
    } else {
        const Frame own = FrameOf(world);
        // The static body takes over translation and rotation, so moving or turning the collider
        // leaves its relative matrix, and hence its fixtures, as they are.
        entry.ownBody->SetTransform(ToMeters(own.position, unitsPerMeter_),
                                    own.degrees * kRadiansPerDegree);
        frame = own.matrix();
    }
    if (!entry.dirty && Near(frame.Inverse() * world, entry.relative)) return;
    DropFixtures(entry);
    BuildFixtures(entry);
    // Creating or destroying fixtures makes Box2D derive the mass from density again, so the
    // component's mass has to be put back.
    if (entry.rigidbody) ApplyMass(*entry.rigidbody);
}

void PhysicsWorld::BuildFixtures(Entry& entry) {
    b2Body* body = entry.body();
    if (!body) return;
    Collider& collider = *entry.collider;
    const Affine2D& world = collider.localToWorld();
    const Affine2D frame = entry.rigidbody
                               ? FrameOf(entry.rigidbody->transform().LocalToWorld()).matrix()
                               : FrameOf(world).matrix();
    entry.relative = frame.Inverse() * world;
    entry.versions = ChainVersions(collider.transform());
    entry.hierarchy = GameObject::hierarchyVersion();
    // Cleared before the shape is looked at, so a collider too small to give a fixture is not
    // tried again until something changes.
    entry.dirty = false;

    b2FixtureDef def;
    // An arbitrary density that lets Box2D work out the centre and inertia from the shapes;
    // ApplyMass then scales the result to the wanted mass.
    def.density = 1;
    def.friction = std::max(collider.friction, 0.f);
    def.restitution = std::clamp(collider.bounciness, 0.f, 1.f);
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
    const Affine2D& r = entry.relative;
    const float scale = unitsPerMeter_;

    if (auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        // A circle stays one if both axes are scaled alike and remain perpendicular, which the dot
        // product tests. Scales 2 and 3 differ by 1, far above the tolerance of 0.0003, and take
        // the octagon below.
        const Vec2 axes = r.AxisScale();
        const bool round = std::fabs(axes.x - axes.y) < 1e-4f * std::max(axes.x, 1.f) &&
                           std::fabs(r.a * r.c + r.b * r.d) < 1e-4f * std::max(axes.x, 1.f);
        const float radius = std::fabs(circle->radius);
        if (round) {
            b2CircleShape shape;
            shape.m_p = ToMeters(r.Apply(circle->offset), scale);
            shape.m_radius = radius * axes.x / scale;
            // Leaves the entry without fixtures, since Box2D cannot handle a shape below its own
            // length tolerance reliably.
            if (shape.m_radius < b2_linearSlop) return;
            def.shape = &shape;
            entry.fixtures.push_back(body->CreateFixture(&def));
            return;
        }
        // An ellipse: an octagon through it.
        std::vector<Vec2> points;
        // Corners lie 45 degrees apart on the unscaled circle; AddPieces applies the relative
        // matrix, which stretches them onto the ellipse. The flat sides run inside the true
        // outline.
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 3.14159265358979f / 4;
            points.push_back(circle->offset + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        AddPieces(entry, def, points);
        return;
    }
    AddPieces(entry, def, Outline(collider));
}

// Turns an outline in collider units into one or more polygon fixtures; an outline that gives no
// pieces adds none.
void PhysicsWorld::AddPieces(Entry& entry, b2FixtureDef& def, std::vector<Vec2> points) {
    b2Body* body = entry.body();
    // Converted to metres before the split, because the weld distance passed to ConvexPieces is in
    // metres. A mirroring scale reverses the corner order here, which ConvexPieces puts right.
    for (Vec2& p : points)
        p = entry.relative.Apply(p) / unitsPerMeter_;
    for (const auto& piece :
         ConvexPieces(std::move(points), b2_maxPolygonVertices, b2_linearSlop)) {
        std::vector<b2Vec2> vertices;
        vertices.reserve(piece.size());
        for (Vec2 p : piece)
            vertices.push_back({p.x, p.y});
        b2PolygonShape shape;
        shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
        def.shape = &shape;
        // CreateFixture clones the shape, so the local one may go out of scope.
        entry.fixtures.push_back(body->CreateFixture(&def));
    }
}
void PhysicsWorld::DropFixtures(Entry& entry) {
    if (b2Body* body = entry.body()) {
        for (b2Fixture* fixture : entry.fixtures)
            body->DestroyFixture(fixture);
    }
    entry.fixtures.clear();
}

// Gives a dynamic body the component's mass while its shapes decide centre and inertia. Shapes of
// mass 4 at density 1 with a wanted mass of 2 halve the inertia.
void PhysicsWorld::ApplyMass(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    if (!body || rigidbody.type_ != RigidbodyType2D::Dynamic) return;
    // Starts from the fixtures' own values, so repeated calls do not scale an inertia that was
    // scaled before.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0) {
        data.I *= rigidbody.mass_ / data.mass;
    } else {
        // With no mass from shapes there is nothing to scale: the centre goes to the body's origin
        // and the inertia takes the mass's number, so the body can still turn.
        data.center = {0, 0};
        data.I = rigidbody.mass_;
    }
    data.mass = rigidbody.mass_;
    body->SetMassData(&data);
}

// Climbs from the collider's own object to the root, so a body on the same object wins over one on
// a parent.
static Rigidbody2D* NearestBody(const Collider& collider) {
    for (GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->hasBody()) return body;
    }
    return nullptr;
}

// Registers a collider and settles which body carries it. A second call for the same collider does
// nothing, so a change of owner needs a Detach or an erased entry first.
void PhysicsWorld::Attach(Collider& collider) {
    if (entries_.count(&collider)) return;
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->rigidbody = NearestBody(collider);
    if (!entry->rigidbody) {
        const Frame frame = FrameOf(collider.localToWorld());
        entry->ownBody = MakeBody(b2_staticBody, frame.position, frame.degrees);
    }
    // The shape is read at the next sync, so a collider set up after AddComponent is seen whole.
    dirty_ = true;
    entries_.emplace(&collider, std::move(entry));
}

void PhysicsWorld::Detach(Collider& collider) {
    auto it = entries_.find(&collider);
    if (it == entries_.end()) return;
    Entry& entry = *it->second;
    DropFixtures(entry);
    if (entry.ownBody) world_->DestroyBody(entry.ownBody);
    // Copied out because erase destroys the entry, while the mass can be corrected only after the
    // fixtures are gone.
    Rigidbody2D* rigidbody = entry.rigidbody;
    entries_.erase(it);
    if (rigidbody) ApplyMass(*rigidbody);
}

std::vector<Collider*> PhysicsWorld::CollidersOf(const Rigidbody2D& body) const {
    std::vector<Collider*> colliders;
    for (const auto& [collider, entry] : entries_) {
        if (entry->rigidbody == &body) colliders.push_back(entry->collider);
    }
    return colliders;
}

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
    if (rigidbody.body_) return;
    const Frame frame = FrameOf(rigidbody.transform().LocalToWorld());
    rigidbody.body_ = MakeBody(static_cast<int>(rigidbody.type_), frame.position, frame.degrees);
    // The body was just made at the transform's place, so the next SyncBody has nothing to do.
    rigidbody.writtenVersions_ = ChainVersions(rigidbody.transform());
    bodies_.push_back(&rigidbody);
    dirty_ = true;
    BodyChanged(rigidbody);
    // Colliders below it that were static (or on a farther body) now belong to it.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        auto it = entries_.find(collider);
        // Skips colliders that are not registered and those that already belong here.
        if (it == entries_.end() || it->second->rigidbody == &rigidbody) continue;
        // A body nearer to the collider keeps it.
        if (NearestBody(*collider) != &rigidbody) continue;
        Detach(*collider);
        Attach(*collider);
    }
}

// Destroys the body and hands its colliders on. Their entries must be erased before the last loop,
// since Attach returns at once for a collider it still has.
void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
    if (!rigidbody.body_) return;
    const std::vector<Collider*> colliders = CollidersOf(rigidbody);
    for (Collider* collider : colliders)
        entries_.at(collider)->fixtures.clear();  // they go with the body
    for (Collider* collider : colliders)
        entries_.erase(collider);
    world_->DestroyBody(rigidbody.body_);
    rigidbody.body_ = nullptr;
    std::erase(bodies_, &rigidbody);
    // Its colliders fall back to a body above it, or to static bodies of their own.
    for (Collider* collider : colliders)
        Attach(*collider);
}

// Copies the component's settings to the body. ApplyMass comes last because SetType and
// SetFixedRotation make Box2D recompute the mass from the fixtures.
void PhysicsWorld::BodyChanged(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    if (!body) return;
    body->SetType(static_cast<b2BodyType>(rigidbody.type_));
    body->SetGravityScale(rigidbody.gravityScale_);
    body->SetLinearDamping(rigidbody.linearDrag_);
    body->SetFixedRotation(rigidbody.fixedRotation_);
    // A sleeping body would not react to a new gravity scale until something else woke it.
    body->SetAwake(true);
    ApplyMass(rigidbody);
}

void PhysicsWorld::ColliderAdded(Collider& collider) {
    Attach(collider);
}

void PhysicsWorld::ColliderRemoved(Collider& collider) {
    Detach(collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    auto it = entries_.find(&collider);
    if (it == entries_.end()) return;
    // Both flags are needed: the entry's asks for new fixtures, the world's gets SyncTransforms
    // past its early return. Several changes before a sync cost one rebuild.
    it->second->dirty = true;
    dirty_ = true;
}

Collider* PhysicsWorld::Accepted(b2Fixture* fixture, const QueryFilter& filter) const {
    // The pointer that BuildFixtures stored in the fixture.
    auto* entry = reinterpret_cast<Entry*>(fixture->GetUserData().pointer);
    if (!entry) return nullptr;
    const Collider& collider = *entry->collider;
    if (&collider == filter.ignore) return nullptr;
    if (!filter.includeTriggers && collider.isTrigger) return nullptr;
    if (!filter.tag.empty() && collider.gameObject().tag != filter.tag) return nullptr;
    return entry->collider;
}

namespace {

// Collects the accepted colliders that hold a point. The box query reports candidates by their
// bounds, so TestPoint decides on the real shape. A polygon split into triangles can report
// several fixtures, hence the check for duplicates.
class PointQuery final : public b2QueryCallback {
public:
    template <class Accept>
    PointQuery(b2Vec2 point, Accept accept) : point_(point), accept_(std::move(accept)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = accept_(fixture);
        if (collider && fixture->TestPoint(point_) &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return true;
    }
    std::vector<Collider*> found;

private:
    b2Vec2 point_;
    std::function<Collider*(b2Fixture*)> accept_;
};

// Keeps the nearest accepted hit. Fixtures arrive in no useful order, but returning the fraction
// cuts the ray there, so a later report can only be nearer and may overwrite the hit. Returning -1
// passes over a fixture without cutting the ray. The point stays in metres until Raycast converts
// it.
class ClosestRay final : public b2RayCastCallback {
public:
    explicit ClosestRay(std::function<Collider*(b2Fixture*)> accept) : accept_(std::move(accept)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* collider = accept_(fixture);
        if (!collider) return -1;
        hit.collider = collider;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        return fraction;
    }
    RaycastHit2D hit;

private:
    std::function<Collider*(b2Fixture*)> accept_;
};

}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 from, Vec2 to, const QueryFilter& filter) {
    SyncTransforms();
    auto accept = [this, &filter](b2Fixture* fixture) { return Accepted(fixture, filter); };
    const b2Vec2 a = ToMeters(from, unitsPerMeter_);
    const b2Vec2 b = ToMeters(to, unitsPerMeter_);
    // A shape holding the start is hit there first.
    PointQuery inside(a, accept);
    b2AABB box;
    box.lowerBound = {a.x - b2_epsilon, a.y - b2_epsilon};
    box.upperBound = {a.x + b2_epsilon, a.y + b2_epsilon};
    world_->QueryAABB(&inside, box);
    const Vec2 along = to - from;
    const float length = along.Length();
    // If several colliders hold the start, the first one reported is taken. Distance and fraction
    // keep their 0, and the normal points back along the ray: a ray to the right gives (-1, 0).
    if (!inside.found.empty()) {
        RaycastHit2D hit;
        hit.collider = inside.found.front();
        hit.point = from;
        hit.normal = length > 0 ? along * (-1 / length) : Vec2{};
        return hit;
    }
    // Box2D requires a ray with some length, so a point-like one ends with the test above.
    if (!(length > 0)) return {};
    ClosestRay ray(accept);
    world_->RayCast(&ray, a, b);
    RaycastHit2D hit = ray.hit;
    if (hit) {
        hit.point = hit.point * unitsPerMeter_;
        // The fraction is free of units, so it applies to the world length directly: 0.25 of 8
        // units is 2.
        hit.distance = hit.fraction * length;
    }
    return hit;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   const QueryFilter& filter) {
    const float length = direction.Length();
    // A zero direction or a negative or NaN distance is reduced to a point test at the origin.
    if (!(length > 0) || !(distance >= 0)) return Raycast(origin, origin, filter);
    // Dividing by the length makes the direction's size irrelevant: (0, 2) with distance 3 ends 3
    // units above the origin.
    return Raycast(origin, origin + direction * (distance / length), filter);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    SyncTransforms();
    const b2Vec2 p = ToMeters(point, unitsPerMeter_);
    PointQuery query(p, [this, &filter](b2Fixture* fixture) { return Accepted(fixture, filter); });
    b2AABB box;
    box.lowerBound = {p.x - b2_epsilon, p.y - b2_epsilon};
    box.upperBound = {p.x + b2_epsilon, p.y + b2_epsilon};
    world_->QueryAABB(&query, box);
    Collider* best = nullptr;
    DrawOrder bestOrder;
    WorldSystem& world = WorldSystem::Current();
    for (Collider* collider : query.found) {
        const DrawOrder order = world.OrderOf(collider->gameObject());
        // Replaces the best when it comes before this one in drawing order, so the last drawn
        // wins; on a tie the earlier find stays.
        if (!best || DrawOrder::Before(bestOrder, order)) {
            best = collider;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace engine
