/*
 * Mirrors the engine's colliders and rigidbodies into two Bullet worlds: one that is simulated,
 * and one that is only searched and holds triggers and query-only colliders. Each registered
 * collider has a ColliderState, and Classify decides its kind, its world and which Rigidbody it
 * drives or follows. A step runs the pre-steps, pushes changed transforms and settings into Bullet
 * through SyncColliders, simulates once, then writes poses and velocities back to the transforms
 * and Rigidbody fields. Bullet objects find their state through their user pointer, so a state has
 * to stay alive and at one address while its object is in a world.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Owned here: Get creates it on first use and the reset callback below deletes it.
PhysicsWorld* g_World = nullptr;
std::uint64_t g_NextColliderId = 0;

const bool g_ResetRegistered = StaticReset::Register(
    []
    {
        delete g_World;
        g_World = nullptr;
        g_NextColliderId = 0;
    });

// Relies on the world storing the collision object as the proxy's client object, and on
// CreateObject having set the user pointer before adding the object. Returns null when either is
// missing, which SimFilter takes as no pair.
ColliderState* StateOf(const btBroadphaseProxy* proxy)
{
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<ColliderState*>(object->getUserPointer()) : nullptr;
}

/// Pairs of the simulated world reach the narrow phase only when one side is a dynamic body
/// and the two may touch at all: static and kinematic colliders never need contacts with each
/// other, which keeps the pair count down.
struct SimFilter : btOverlapFilterCallback
{
    const PhysicsWorld* world;
    explicit SimFilter(const PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        ColliderState* a = StateOf(p0);
        ColliderState* b = StateOf(p1);
        if (!a || !b)
            return false;
        if (a->kind != ColliderKind::Dynamic && b->kind != ColliderKind::Dynamic)
            return false;
        return world->PairAllowed(*a, *b);
    }
};

/// The query-only world keeps no pairs: it is searched, never simulated.
struct NeverFilter : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return false; }
};

bool Usable(const Component* c)
{
    return c && c->IsActiveAndEnabled();
}

/// Unity-style drag (v / (1 + dt·drag) per step) as the simulation's per-second damping.
float DampingFor(float drag)
{
    // No drag, or a negative one, means no damping, which also keeps the division below away from
    // a zero or negative divisor.
    if (drag <= 0)
        return 0;
    const float dt = Time::FixedDeltaTime();
    float perStep = 1.0f / (1.0f + dt * drag);
    // Bullet multiplies velocity by (1 - damping)^dt, so raising the per-step factor to 1/dt makes
    // one step give exactly that factor. With drag 1 and dt 0.02 the factor is 1/1.02 = 0.980, its
    // 50th power is 0.372, and the damping is 0.628.
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}
} // namespace

// Defined here because the state owns Bullet objects through unique_ptr, and deleting those needs
// the complete types that the Bullet header brings in.
ColliderState::ColliderState() = default;
ColliderState::~ColliderState() = default;

// Creates the world on first use and hooks Step and DispatchEvents into their engine phases. The
// ids are kept so that the destructor can unhook them; the callbacks go through g_World and must
// not run after it is gone.
PhysicsWorld& PhysicsWorld::Get()
{
    if (!g_World)
    {
        Engine& engine = Engine::Current();
        g_World = new PhysicsWorld();
        g_World->m_EngineSteps.push_back(
            engine.AddPhaseStep(FramePhase::PhysicsSimulate, [] { g_World->Step(); }));
        g_World->m_EngineSteps.push_back(
            engine.AddPhaseStep(FramePhase::PhysicsContacts, [] { g_World->DispatchEvents(); }));
    }
    return *g_World;
}

// Unlike Get, never creates the world, so the result may be null.
PhysicsWorld* PhysicsWorld::Find()
{
    return g_World;
}

PhysicsWorld::PhysicsWorld()
{
    (void)g_ResetRegistered;
    m_Config = std::make_unique<btDefaultCollisionConfiguration>();
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    m_Broadphase = std::make_unique<btDbvtBroadphase>();
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps plain pointers to these four parts, so they have to outlive the world built
    // from them.
    m_Sim = std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                      m_Config.get());
    m_SimFilter = std::make_unique<SimFilter>(this);
    // With a callback set, the pair cache asks it instead of comparing collision groups and masks.
    // The 1 and -1 passed when objects are added therefore do not decide which pairs form.
    m_Sim->getPairCache()->setOverlapFilterCallback(m_SimFilter.get());
    m_Sim->setGravity(ToBt(gravity));

    m_QueryDispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    auto queryBroadphase = std::make_unique<btDbvtBroadphase>();
    // Puts off the search for pairs that inserting or moving an object would otherwise start, work
    // this world has no use for.
    queryBroadphase->m_deferedcollide = true;
    m_QueryBroadphase = std::move(queryBroadphase);
    m_Query =
        std::make_unique<btCollisionWorld>(m_QueryDispatcher.get(), m_QueryBroadphase.get(), m_Config.get());
    m_QueryFilter = std::make_unique<NeverFilter>();
    m_Query->getPairCache()->setOverlapFilterCallback(m_QueryFilter.get());

    // One word per layer and one bit per other layer; all bits set means that every layer collides
    // with every other until SetIgnoreLayers clears some.
    m_LayerCollides.fill(0xffffffffu);
}

// Objects leave their Bullet worlds while those worlds still exist, and colliders that outlive
// this world lose their pointer to a state about to be freed.
PhysicsWorld::~PhysicsWorld()
{
    for (auto& state : m_States)
    {
        DestroyObject(*state);
        if (state->collider)
            state->collider->m_State = nullptr;
    }
    m_States.clear();
    if (Engine::Exists())
        for (int id : m_EngineSteps)
            Engine::Current().RemovePhaseStep(id);
}

// ---------------------------------------------------------------------------------------------
// Registration and kinds

void PhysicsWorld::Add(Collider& collider)
{
    // Already registered: adding twice changes nothing.
    if (collider.m_State)
        return;
    // Zero means no id yet. An id stays with the collider after Remove, so one switched off and on
    // again returns to its old place in the order and its ignored pairs still apply.
    if (collider.m_Id == 0)
        collider.m_Id = ++g_NextColliderId;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->id = collider.m_Id;
    collider.m_State = state.get();
    m_ById[state->id] = state.get();
    // m_States stays sorted by id, which makes the order of processing independent of later
    // removals and additions. The vector holds unique_ptrs, so shifting its elements leaves the
    // raw pointers in m_ById and m_State valid.
    auto at = std::lower_bound(m_States.begin(), m_States.end(), state->id,
                               [](const auto& s, std::uint64_t id) { return s->id < id; });
    ColliderState& ref = **m_States.insert(at, std::move(state));
    Classify(ref);
}

void PhysicsWorld::Remove(Collider& collider)
{
    ColliderState* state = collider.m_State;
    if (!state)
        return;
    // Cleared only if this collider is the body's shape; another collider of the same object may
    // hold that role.
    if (state->body && state->body->m_BodyCollider == &collider)
        state->body->m_BodyCollider = nullptr;
    DestroyObject(*state);
    collider.m_State = nullptr;
    m_ById.erase(state->id);
    // Frees the state, so it comes last, after each use of the pointer.
    std::erase_if(m_States, [state](const auto& s) { return s.get() == state; });
}

void PhysicsWorld::Reclassify(GameObject& object)
{
    for (Collider* c : object.GetComponentsInChildren<Collider>(true))
        if (c->m_State)
            Classify(*c->m_State);
}

// Marks an object whose colliders, and those below it, are to be treated as moving even without a
// Rigidbody. The set holds plain pointers and does not own the objects. The whole subtree is
// reclassified because Classify looks up through the parents for marks.
void PhysicsWorld::SetMover(GameObject& object, bool mover)
{
    if (mover)
        m_Movers.insert(&object);
    else
        m_Movers.erase(&object);
    Reclassify(object);
}

// Works out from the owner and its ancestors what the collider is, and rebuilds its Bullet object
// only if something that shapes that object changed. Changes to the mover, walker or attached
// fields alone are just stored, since they are read from the state and not from the object.
void PhysicsWorld::Classify(ColliderState& s)
{
    Collider& c = *s.collider;
    GameObject& owner = c.Owner();
    const bool isController = dynamic_cast<CharacterController*>(&c) != nullptr;
    const ColliderShape desc = c.Shape();

    Rigidbody* own = owner.GetComponent<Rigidbody>();
    if (!Usable(own))
        own = nullptr;
    bool bodyShape = false;
    // Only one collider per Rigidbody becomes its simulated shape: the first usable one on the
    // same object that is no trigger, query-only collider, controller or mesh. With two boxes on
    // one body, the first turns Dynamic and the second becomes a Kinematic follower.
    if (own && !isController && !c.isTrigger && !c.queryOnly && desc.type != ShapeType::Mesh)
    {
        for (Collider* other : owner.GetComponents<Collider>())
        {
            if (!Usable(other) || other->isTrigger || other->queryOnly ||
                dynamic_cast<CharacterController*>(other) || other->Shape().type == ShapeType::Mesh)
                continue;
            bodyShape = other == &c;
            break;
        }
    }

    // The collider belongs to its own Rigidbody if that is usable, otherwise to the nearest
    // ancestor's. The walk still goes on to the root, because a mover further up also makes this
    // collider move.
    Rigidbody* attached = own;
    bool walker = m_Movers.count(&owner) > 0;
    bool mover = isController || own || walker;
    for (Transform* t = owner.GetTransform().Parent(); t; t = t->Parent())
    {
        GameObject& o = t->Owner();
        if (auto* rb = o.GetComponent<Rigidbody>(); Usable(rb))
        {
            mover = true;
            if (!attached)
                attached = rb;
        }
        walker = walker || m_Movers.count(&o) > 0;
        if (Usable(o.GetComponent<CharacterController>()) || walker)
            mover = true;
    }

    ColliderKind kind = ColliderKind::Static;
    if (bodyShape)
        kind = own->isKinematic ? ColliderKind::Kinematic : ColliderKind::Dynamic;
    else if (mover || c.queryOnly)
        kind = ColliderKind::Kinematic;
    const bool trigger = c.isTrigger && !isController;
    // A body's shape and a controller stay in the simulated world even if marked otherwise; of the
    // rest, triggers and query-only colliders go to the query world.
    const bool inQuery = !bodyShape && !isController && (trigger || c.queryOnly);

    Rigidbody* body = bodyShape ? own : nullptr;
    // A state without an object never counts as the same, so a shape that could not be built
    // before is tried again here.
    const bool same = s.object && s.kind == kind && s.inQueryWorld == inQuery && s.trigger == trigger &&
                      s.body == body && s.layer == owner.Layer() && s.queryOnly == c.queryOnly;
    if (s.body && s.body != body && s.body->m_BodyCollider == &c)
        s.body->m_BodyCollider = nullptr;
    // Out of its old world before the fields say where it goes.
    if (!same)
        DestroyObject(s);
    s.kind = kind;
    s.mover = mover || c.queryOnly || bodyShape;
    s.walker = walker && !isController;
    s.inQueryWorld = inQuery;
    s.trigger = trigger;
    s.queryOnly = c.queryOnly;
    s.controller = isController;
    s.layer = owner.Layer();
    s.body = body;
    s.attached = attached;
    s.needsClassify = false;
    if (body)
        body->m_BodyCollider = &c;
    // Last, because adding to the broadphase can call SimFilter at once, and PairAllowed then
    // reads the layer, kind and attached body just stored.
    if (!same)
        CreateObject(s);
}

// Bakes the scale into the shape, since a Bullet transform carries none, and records the
// description and scale that Place later compares against. Returns false only for a mesh without
// usable triangles; the state then has no object, which the other methods check for.
bool PhysicsWorld::BuildShape(ColliderState& s, const ColliderShape& d, const glm::vec3& scale)
{
    // The shape goes first because a mesh shape points into the mesh interface.
    s.shape.reset();
    s.meshInterface.reset();
    s.desc = d;
    s.scale = scale;
    const glm::vec3 a = glm::abs(scale);
    switch (d.type)
    {
    case ShapeType::Box:
        // The small floor keeps a flat or zero-scaled box from having no thickness.
        s.halfExtents = glm::max(glm::abs(d.size) * 0.5f * a, glm::vec3(1e-4f));
        s.shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
        break;
    case ShapeType::Sphere:
        // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 under scale
        // (1, 3, 2) becomes 1.5.
        s.radius = std::max(std::abs(d.radius) * std::max({a.x, a.y, a.z}), 1e-4f);
        s.shape = std::make_unique<btSphereShape>(s.radius);
        break;
    case ShapeType::Capsule:
    {
        s.axis = std::clamp(d.axis, 0, 2);
        float along = a[s.axis];
        // The two axes across the capsule, found by wrapping round: for axis 2 these are 0 and 1.
        // The larger scale sets the radius.
        float across = std::max(a[(s.axis + 1) % 3], a[(s.axis + 2) % 3]);
        s.radius = std::max(std::abs(d.radius) * across, 1e-4f);
        // The height includes both caps and cannot fall below them. Radius 0.5 and height 2 on
        // axis 1 under scale (1, 2, 1) give height 4 and a half segment of 1.5; a height below two
        // radii gives a segment of 0, which is a sphere.
        float height = std::max(std::abs(d.height) * along, 2 * s.radius);
        s.halfSegment = (height - 2 * s.radius) * 0.5f;
        // Bullet takes the distance between the cap centres, not the full height, hence twice the
        // half segment.
        if (s.axis == 0)
            s.shape = std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfSegment);
        else if (s.axis == 2)
            s.shape = std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfSegment);
        else
            s.shape = std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
        break;
    }
    case ShapeType::Mesh:
    {
        if (!d.mesh || d.mesh->indices.size() < 3 || d.mesh->vertices.empty())
            return false;
        btIndexedMesh part;
        // Whole triangles only: seven indices make two triangles and the last index is left out.
        part.m_numTriangles = static_cast<int>(d.mesh->indices.size() / 3);
        // Bullet reads these arrays in place and copies neither, so the mesh data must stay alive
        // and unmoved as long as the shape does.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(d.mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(d.mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(d.mesh->vertices.data());
        part.m_vertexStride = sizeof(glm::vec3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        auto array = std::make_unique<btTriangleIndexVertexArray>();
        array->addIndexedMesh(part, PHY_INTEGER);
        auto mesh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        mesh->setLocalScaling(ToBt(scale));
        s.meshInterface = std::move(array);
        s.shape = std::move(mesh);
        break;
    }
    }
    return true;
}

// Builds the shape, wraps it in the Bullet object its kind calls for, places it, and only then
// adds it to a world. Expects the state to hold no object and its kind, world and body to be set
// already. Dynamic bodies take their motion from the Rigidbody fields, so a rebuild in mid-flight
// keeps its speed.
void PhysicsWorld::CreateObject(ColliderState& s)
{
    Collider& c = *s.collider;
    const glm::mat4 world = c.GetTransform().LocalToWorld();
    glm::vec3 scale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                    glm::length(glm::vec3(world[2])));
    if (!BuildShape(s, c.Shape(), scale))
        return;

    if (s.kind == ColliderKind::Dynamic)
    {
        Rigidbody& rb = *s.body;
        float mass = std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        s.shape->calculateLocalInertia(mass, inertia);
        // No motion state: Place writes the body's transform directly and WriteBackBodies reads it
        // back.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s.shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        // Fast projectiles: sweep a sphere a little smaller than the shape between steps.
        btVector3 centre;
        btScalar bound;
        s.shape->getBoundingSphere(centre, bound);
        // The sweep starts only when one step moves the body further than the threshold. With a
        // bounding radius of 1 that is 0.5 per step, swept with a sphere of radius 0.4.
        body->setCcdMotionThreshold(bound * 0.5f);
        body->setCcdSweptSphereRadius(bound * 0.4f);
        body->setUserPointer(&s);
        s.object = std::move(body);
    }
    else if (s.kind == ColliderKind::Kinematic && !s.inQueryWorld)
    {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape.get());
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved from outside, so it must not be put to sleep for seeming at
        // rest.
        body->setActivationState(DISABLE_DEACTIVATION);
        s.object = std::move(body);
    }
    else
    {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        if (s.trigger)
            s.object->setCollisionFlags(s.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Must be set before the object is added, or SimFilter would find no state and refuse its
    // pairs.
    s.object->setUserPointer(&s);
    // Tells Place that the object has no broadphase entry yet, so it skips the bounds update;
    // adding the object works out the bounds from the transform just set.
    s.placed = false;
    Place(s, world, true);
    if (s.inQueryWorld)
        m_Query->addCollisionObject(s.object.get(), 1, -1);
    else if (auto* body = btRigidBody::upcast(s.object.get()))
        m_Sim->addRigidBody(body, 1, -1);
    else
        m_Sim->addCollisionObject(s.object.get(), 1, -1);

    if (s.kind == ColliderKind::Dynamic)
    {
        s.pushedMass = -1;
        PushBodySettings(s);
        Rigidbody& rb = *s.body;
        auto* body = btRigidBody::upcast(s.object.get());
        body->setLinearVelocity(ToBt(rb.m_Velocity));
        body->setAngularVelocity(ToBt(rb.m_AngularVelocity));
        // Forces given while no dynamic body existed were gathered by ApplyForce. They are handed
        // over once and cleared below, so the next rebuild does not apply them again.
        if (rb.m_PendingForce != glm::vec3(0))
            body->applyCentralForce(ToBt(rb.m_PendingForce));
        if (rb.m_PendingTorque != glm::vec3(0))
            body->applyTorque(ToBt(rb.m_PendingTorque));
        rb.m_PendingForce = rb.m_PendingTorque = glm::vec3(0);
        rb.m_HasPoses = false;
    }
}

// Leaves the state ready for CreateObject. It picks the world by inQueryWorld, so that field must
// still say where the object was added.
void PhysicsWorld::DestroyObject(ColliderState& s)
{
    if (s.object)
    {
        if (s.inQueryWorld)
            m_Query->removeCollisionObject(s.object.get());
        else
            m_Sim->removeCollisionObject(s.object.get());
    }
    s.object.reset();
    s.shape.reset();
    s.meshInterface.reset();
    s.placed = false;
}

// Compares each Rigidbody setting with the value last pushed and calls Bullet only for
// differences, which makes it cheap to run before each step.
void PhysicsWorld::PushBodySettings(ColliderState& s)
{
    Rigidbody& rb = *s.body;
    auto* body = btRigidBody::upcast(s.object.get());
    if (!body)
        return;
    if (rb.mass != s.pushedMass)
    {
        float mass = std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        s.shape->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        // The world-space inertia is derived from the local one, so it has to be refreshed after a
        // change of mass.
        body->updateInertiaTensor();
        // Stores the unclamped value, since that is what the comparison uses; a mass of 0 would
        // otherwise be pushed again at each call.
        s.pushedMass = rb.mass;
    }
    if (rb.drag != s.pushedDrag || rb.angularDrag != s.pushedAngularDrag)
    {
        body->setDamping(DampingFor(rb.drag), DampingFor(rb.angularDrag));
        s.pushedDrag = rb.drag;
        s.pushedAngularDrag = rb.angularDrag;
    }
    if (int g = rb.useGravity ? 1 : 0; g != s.pushedGravity)
    {
        if (g)
        {
            // The flag goes with the value: a flagged body is passed over when the world hands out
            // its gravity, so a later SetGravity does not undo the choice.
            body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(ToBt(gravity));
        }
        else
        {
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
        // A sleeping body would hang where it is until something touched it.
        body->activate(true);
        s.pushedGravity = g;
    }
    if (int f = rb.freezeRotation ? 1 : 0; f != s.pushedFreeze)
    {
        body->setAngularFactor(f ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
        // The zero factor stops new spin only; what the body already has must be removed.
        if (f)
            body->setAngularVelocity(btVector3(0, 0, 0));
        s.pushedFreeze = f;
    }
}

// ---------------------------------------------------------------------------------------------
// Placing

void PhysicsWorld::Place(ColliderState& s, const glm::mat4& world, bool teleport)
{
    glm::vec3 scale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                    glm::length(glm::vec3(world[2])));
    const ColliderShape desc = s.collider->Shape();
    if (!(desc == s.desc) || glm::any(glm::greaterThan(glm::abs(scale - s.scale), glm::vec3(1e-5f))))
    {
        // A changed size or scale: rebuild the object, which places it anew.
        DestroyObject(s);
        CreateObject(s);
        return;
    }
    // Takes the scale out of the axes so that a pure rotation is left; the floor avoids dividing
    // by zero on an axis scaled to nothing.
    glm::mat3 basis(glm::vec3(world[0]) / std::max(scale.x, 1e-9f),
                    glm::vec3(world[1]) / std::max(scale.y, 1e-9f),
                    glm::vec3(world[2]) / std::max(scale.z, 1e-9f));
    glm::quat rotation = glm::normalize(glm::quat_cast(basis));
    glm::vec3 position = glm::vec3(world * glm::vec4(desc.center, 1));
    btTransform tr(ToBt(rotation), ToBt(position));
    if (auto* body = btRigidBody::upcast(s.object.get()); body && s.kind == ColliderKind::Kinematic)
    {
        const float dt = Time::FixedDeltaTime();
        // The speed implied by the move: 0.1 units in a 0.02 second step gives 5 units per second.
        // A first placement has no earlier position to measure from.
        glm::vec3 velocity = s.placed && !teleport ? (position - s.position) / dt : glm::vec3(0);
        body->setLinearVelocity(ToBt(velocity));
        body->setInterpolationWorldTransform(tr);
    }
    s.object->setWorldTransform(tr);
    if (auto* body = btRigidBody::upcast(s.object.get()); body && s.kind == ColliderKind::Dynamic)
    {
        // The interpolation transform moves along, so Bullet does not see the jump as motion.
        body->setInterpolationWorldTransform(tr);
        body->setCenterOfMassTransform(tr);
        body->activate(true);
    }
    if (s.placed)
        (s.inQueryWorld ? static_cast<btCollisionWorld*>(m_Query.get()) : m_Sim.get())
            ->updateSingleAabb(s.object.get());
    // The exact matrix is kept because the sync methods skip a collider whose matrix still equals
    // it.
    s.lastMatrix = world;
    s.position = position;
    s.rotation = rotation;
    s.placed = true;
}

void PhysicsWorld::SyncBody(ColliderState& s)
{
    PushBodySettings(s);
    const glm::mat4 world = s.collider->GetTransform().LocalToWorld();
    if (s.placed && world == s.lastMatrix)
        return;
    // Moved by a script since the last step: a teleport that keeps the velocity.
    Place(s, world, true);
    // Drops the stored poses, so that the next write-back starts both from the new place.
    s.body->m_HasPoses = false;
}

// Brings the Bullet objects in line with the scene before a step or a search. It first
// reclassifies states whose layer, flags or kinematic setting changed without notice. With
// simulatedOnly, objects of the query world are left as they were.
void PhysicsWorld::SyncColliders(bool simulatedOnly)
{
    // Colliders of one object tree sit next to each other in switch-on order: their common
    // parent's matrix is worked out once for the run of them.
    const Transform* cachedParent = nullptr;
    glm::mat4 parentMatrix(1);
    auto worldOf = [&](const Transform& t)
    {
        const Transform* parent = t.Parent();
        if (!parent)
            return t.LocalToWorld();
        if (parent != cachedParent)
        {
            cachedParent = parent;
            parentMatrix = parent->LocalToWorld();
        }
        // Builds translation, rotation and scale by hand: scaling the rotation's columns is the
        // same as multiplying by a scale matrix on the right.
        glm::mat4 local = glm::mat4_cast(t.LocalRotation());
        local[0] *= t.LocalScale().x;
        local[1] *= t.LocalScale().y;
        local[2] *= t.LocalScale().z;
        local[3] = glm::vec4(t.LocalPosition(), 1);
        return parentMatrix * local;
    };
    for (std::size_t i = 0; i < m_States.size(); ++i)
    {
        ColliderState& s = *m_States[i];
        Collider& c = *s.collider;
        if (s.needsClassify || s.layer != c.Owner().Layer() || s.queryOnly != c.queryOnly ||
            s.trigger != (c.isTrigger && !s.controller) ||
            (s.body && s.kind != (s.body->isKinematic ? ColliderKind::Kinematic : ColliderKind::Dynamic)))
            Classify(s);
        if (!s.object || (simulatedOnly && s.inQueryWorld))
            continue;
        if (s.kind == ColliderKind::Dynamic)
        {
            SyncBody(s);
            continue;
        }
        const glm::mat4 world = worldOf(c.GetTransform());
        if (s.placed && world == s.lastMatrix)
        {
            // A mover that stopped still carries the velocity of its last move, so it is set to
            // zero here.
            if (s.kind == ColliderKind::Kinematic)
                if (auto* body = btRigidBody::upcast(s.object.get()))
                    body->setLinearVelocity(btVector3(0, 0, 0));
            continue;
        }
        Place(s, world, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Stepping

int PhysicsWorld::AddPreStep(std::function<void()> step)
{
    m_PreSteps.emplace_back(++m_NextPreStep, std::move(step));
    return m_NextPreStep;
}

void PhysicsWorld::RemovePreStep(int id)
{
    std::erase_if(m_PreSteps, [id](auto& p) { return p.first == id; });
}

void PhysicsWorld::Step()
{
    // The size is read again on each pass, so a step added by a running one is also run. The
    // callable is copied because changing the list may move or destroy the stored one while it
    // runs.
    for (std::size_t i = 0; i < m_PreSteps.size(); ++i)
    {
        auto step = m_PreSteps[i].second;
        Engine::Current().Dispatch(nullptr, "physics pre-step", step);
    }
    SyncColliders(false);
    // Velocities are noted before the solver changes them. Kinematic triggers are plain collision
    // objects, for which upcast gives null, hence the extra test.
    for (auto& s : m_States)
        if (s->kind == ColliderKind::Dynamic && s->object)
            s->preStepVelocity = ToGlm(btRigidBody::upcast(s->object.get())->getLinearVelocity());
        else if (s->kind == ColliderKind::Kinematic && s->object)
            if (auto* body = btRigidBody::upcast(s->object.get()))
                s->preStepVelocity = ToGlm(body->getLinearVelocity());
    // Zero substeps makes Bullet take one step of exactly the given length instead of dividing up
    // and carrying over time.
    m_Sim->stepSimulation(Time::FixedDeltaTime(), 0);
    WriteBackBodies();
}

// Copies simulated poses and velocities to the transforms and Rigidbody fields, then places the
// colliders carried by those bodies. The second loop needs the first one complete, because a
// carried collider may come earlier in id order than its body.
void PhysicsWorld::WriteBackBodies()
{
    for (auto& sp : m_States)
    {
        ColliderState& s = *sp;
        if (s.kind != ColliderKind::Dynamic || !s.object)
            continue;
        auto* body = btRigidBody::upcast(s.object.get());
        const btTransform& tr = body->getWorldTransform();
        glm::quat rotation = ToGlm(tr.getRotation());
        // Undoes the centre offset that Place added, as the body's origin is the shape's centre.
        // With centre (0, 1, 0), scale 2 and no rotation, an origin at height 5 puts the transform
        // at height 3.
        glm::vec3 position = ToGlm(tr.getOrigin()) - rotation * (s.scale * s.desc.center);
        Transform& t = s.collider->GetTransform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Read back from the transform rather than built from the Bullet pose, so that SyncBody
        // does not take rounding for a move by a script.
        s.lastMatrix = t.LocalToWorld();
        s.position = ToGlm(tr.getOrigin());
        s.rotation = rotation;
        Rigidbody& rb = *s.body;
        rb.m_Velocity = ToGlm(body->getLinearVelocity());
        rb.m_AngularVelocity = ToGlm(body->getAngularVelocity());
        if (!rb.m_HasPoses)
        {
            // After a teleport or rebuild both poses start equal, so nothing between them spans
            // the jump.
            rb.m_PrevPosition = position;
            rb.m_PrevRotation = rotation;
            rb.m_HasPoses = true;
        }
        else
        {
            rb.m_PrevPosition = rb.m_Position;
            rb.m_PrevRotation = rb.m_Rotation;
        }
        rb.m_Position = position;
        rb.m_Rotation = rotation;
    }
    // Colliders carried by a body follow it now, so that triggers see where it went.
    for (auto& sp : m_States)
    {
        ColliderState& s = *sp;
        if (s.object && s.attached && s.kind != ColliderKind::Dynamic && s.attached->m_BodyCollider)
        {
            const glm::mat4 world = s.collider->GetTransform().LocalToWorld();
            if (world != s.lastMatrix)
                Place(s, world, false);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::ApplyVelocity(Rigidbody& rb)
{
    Collider* c = rb.m_BodyCollider;
    if (!c || !c->m_State || c->m_State->kind != ColliderKind::Dynamic || !c->m_State->object)
        return;
    auto* body = btRigidBody::upcast(c->m_State->object.get());
    body->setLinearVelocity(ToBt(rb.m_Velocity));
    body->setAngularVelocity(ToBt(rb.m_AngularVelocity));
    body->activate(true);
}

void PhysicsWorld::ApplyForce(Rigidbody& rb, const glm::vec3& force, const glm::vec3& torque, bool impulse)
{
    Collider* c = rb.m_BodyCollider;
    if (!c || !c->m_State || c->m_State->kind != ColliderKind::Dynamic || !c->m_State->object)
    {
        if (impulse)
        {
            // Without a simulated body an impulse changes the stored velocity at once, while a
            // force waits for CreateObject. There is no inertia tensor either, so torque is
            // divided by the mass. An impulse of 10 on mass 2 adds 5.
            rb.m_Velocity += force / std::max(rb.mass, 1e-4f);
            rb.m_AngularVelocity += torque / std::max(rb.mass, 1e-4f);
        }
        else
        {
            rb.m_PendingForce += force;
            rb.m_PendingTorque += torque;
        }
        return;
    }
    auto* body = btRigidBody::upcast(c->m_State->object.get());
    if (impulse)
    {
        body->applyCentralImpulse(ToBt(force));
        body->applyTorqueImpulse(ToBt(torque));
    }
    else
    {
        body->applyCentralForce(ToBt(force));
        body->applyTorque(ToBt(torque));
    }
    body->activate(true);
    // An impulse changes the velocity immediately, so the fields are refreshed for later reads and
    // for a rebuild before the next step. A plain force shows only after the step.
    rb.m_Velocity = ToGlm(body->getLinearVelocity());
    rb.m_AngularVelocity = ToGlm(body->getAngularVelocity());
}

// Prefers the live Bullet value, including that of a kinematic body, and falls back to the stored
// field when there is no rigid body.
glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& rb, bool angular) const
{
    Collider* c = rb.m_BodyCollider;
    if (c && c->m_State && c->m_State->object)
        if (auto* body = btRigidBody::upcast(c->m_State->object.get()))
            return ToGlm(angular ? body->getAngularVelocity() : body->getLinearVelocity());
    return angular ? rb.m_AngularVelocity : rb.m_Velocity;
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const
{
    Collider* c = rb.m_BodyCollider;
    if (c && c->m_State && c->m_State->kind == ColliderKind::Dynamic && c->m_State->object)
        return !c->m_State->object->isActive();
    return false;
}

void PhysicsWorld::BodyActivation(Rigidbody& rb, bool awake)
{
    Collider* c = rb.m_BodyCollider;
    if (!c || !c->m_State || c->m_State->kind != ColliderKind::Dynamic || !c->m_State->object)
        return;
    auto* body = btRigidBody::upcast(c->m_State->object.get());
    if (awake)
        body->activate(true);
    else
    {
        // Motion is cleared before sleeping, so a later wake-up does not resume the old speed.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

// Gives the box at the pose last placed or simulated, so a transform moved since then does not
// count yet. On false, min and max are left untouched.
bool PhysicsWorld::Bounds(const Collider& collider, glm::vec3& min, glm::vec3& max) const
{
    const ColliderState* s = collider.m_State;
    if (!s || !s->object)
        return false;
    btVector3 lo, hi;
    s->shape->getAabb(s->object->getWorldTransform(), lo, hi);
    min = ToGlm(lo);
    max = ToGlm(hi);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::SetGravity(const glm::vec3& g)
{
    // Kept beside Bullet's own copy because PushBodySettings reads it when a body's gravity is
    // switched on.
    gravity = g;
    m_Sim->setGravity(ToBt(g));
}

void PhysicsWorld::SetIgnoreLayers(int a, int b, bool ignore)
{
    // Wraps layer numbers into 0 to 31, so the shifts below stay in range; 32 becomes 0.
    a &= 31;
    b &= 31;
    if (ignore)
    {
        // Both directions are changed together to keep the table symmetric. Ignoring layers 3 and
        // 5 clears bit 5 of word 3 and bit 3 of word 5.
        m_LayerCollides[a] &= ~(1u << b);
        m_LayerCollides[b] &= ~(1u << a);
    }
    else
    {
        m_LayerCollides[a] |= 1u << b;
        m_LayerCollides[b] |= 1u << a;
    }
    // Pairs already found are dropped, and new ones found, only when the objects are added anew.
    for (auto& state : m_States)
        if (state->object && !state->inQueryWorld && (state->layer == a || state->layer == b))
        {
            DestroyObject(*state);
            CreateObject(*state);
        }
}

void PhysicsWorld::SetIgnorePair(Collider& a, Collider& b, bool ignore)
{
    // Ids are given out here too, so a pair can be ignored before either collider is registered.
    if (a.m_Id == 0)
        a.m_Id = ++g_NextColliderId;
    if (b.m_Id == 0)
        b.m_Id = ++g_NextColliderId;
    // Smaller id first, so that (a, b) and (b, a) are the same entry; IsIgnoredPair builds its key
    // the same way.
    PairKey key{std::min(a.m_Id, b.m_Id), std::max(a.m_Id, b.m_Id)};
    if (ignore)
        m_IgnoredPairs.insert(key);
    else
        m_IgnoredPairs.erase(key);
    if (a.m_State && b.m_State)
    {
        RemovePairFromCache(*a.m_State, *b.m_State);
        // A pair found again only once its objects are added anew.
        if (!ignore && b.m_State->object && !b.m_State->inQueryWorld)
        {
            // Adding one side anew is enough, as its insertion tests it against what it overlaps.
            DestroyObject(*b.m_State);
            CreateObject(*b.m_State);
        }
    }
}

void PhysicsWorld::RemovePairFromCache(ColliderState& a, ColliderState& b)
{
    if (!a.object || !b.object || a.inQueryWorld || b.inQueryWorld)
        return;
    btBroadphaseProxy* pa = a.object->getBroadphaseHandle();
    btBroadphaseProxy* pb = b.object->getBroadphaseHandle();
    if (pa && pb)
        m_Sim->getPairCache()->removeOverlappingPair(pa, pb, m_Dispatcher.get());
}

bool PhysicsWorld::IsIgnoredPair(std::uint64_t a, std::uint64_t b) const
{
    if (m_IgnoredPairs.empty())
        return false;
    return m_IgnoredPairs.count(PairKey{std::min(a, b), std::max(a, b)}) > 0;
}

// Refuses colliders of one object, those carried by the same body, layers set to ignore each
// other, and ignored pairs. The set lookup comes last because it costs the most.
bool PhysicsWorld::PairAllowed(const ColliderState& a, const ColliderState& b) const
{
    if (&a == &b || &a.collider->Owner() == &b.collider->Owner())
        return false;
    // The null test matters: two colliders without a body have equal attached pointers but may
    // still touch.
    if (a.attached && a.attached == b.attached)
        return false;
    if (!LayersCollide(a.layer, b.layer))
        return false;
    return !IsIgnoredPair(a.id, b.id);
}

// Returns null for an id whose collider is not registered now, so a caller can hold an id where a
// pointer might have gone stale.
ColliderState* PhysicsWorld::StateOf(std::uint64_t id) const
{
    auto it = m_ById.find(id);
    return it == m_ById.end() ? nullptr : it->second;
}

} // namespace engine
