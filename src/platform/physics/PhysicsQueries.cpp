/*
 * Answers ray, sphere sweep and overlap queries, and forwards the static `Physics` calls to the
 * current world. Each query runs one callback object over the simulated world and then the
 * query-only world, so the results merge as they arrive. The callbacks filter colliders by layer
 * mask and trigger setting before the exact shape test, and rays and sweeps also leave out
 * colliders that contain their start. Results that list several colliders are sorted by collider
 * id, which makes their order independent of how the library walks its worlds.
 */
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine
{
namespace
{
/// Rays are cut at this length: far beyond any level, short enough for the search to stay exact.
constexpr float kLongestRay = 100000;

// The library keeps the collision object in the proxy, and the object's user pointer leads to the
// collider's state. Null at either step gives null, which `Eligible` rejects.
ColliderState* StateOfProxy(const btBroadphaseProxy* proxy)
{
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<ColliderState*>(object->getUserPointer()) : nullptr;
}

ColliderState* StateOfObject(const btCollisionObject* object)
{
    return object ? static_cast<ColliderState*>(object->getUserPointer()) : nullptr;
}

/// Whether `p` lies in the collider's volume as last placed. Meshes have no inside.
bool Contains(const ColliderState& s, const glm::vec3& p)
{
    // Brings the point into the collider's own axes, so the cases below can treat the shape as
    // unrotated and centred on zero.
    const glm::vec3 local = glm::inverse(s.rotation) * (p - s.position);
    switch (s.desc.type)
    {
    case ShapeType::Box:
        return glm::all(glm::lessThanEqual(glm::abs(local), s.halfExtents));
    case ShapeType::Sphere:
        return glm::dot(local, local) <= s.radius * s.radius;
    case ShapeType::Capsule:
    {
        glm::vec3 onAxis(0);
        // Finds the nearest point on the capsule's inner segment. With a half segment of 0.5 and a
        // radius of 0.5, a point on the axis at 0.8 clamps to 0.5 and is 0.3 away, so inside; one
        // at 1.1 is 0.6 away, so outside.
        onAxis[s.axis] = std::clamp(local[s.axis], -s.halfSegment, s.halfSegment);
        glm::vec3 d = local - onAxis;
        return glm::dot(d, d) <= s.radius * s.radius;
    }
    case ShapeType::Mesh:
        return false;
    }
    return false;
}

bool HitsTriggers(QueryTriggerInteraction q, bool global)
{
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

bool Eligible(const ColliderState* s, int mask, bool triggers)
{
    // The mask is shifted as unsigned, so -1 has a set bit for all 32 layers, and `& 31` keeps the
    // shift within the width of the type. For layer 11, a mask of 2048 shifts down to 1 and
    // passes.
    return s && s->object && (static_cast<unsigned>(mask) >> (s->layer & 31) & 1u) &&
           (triggers || !s->trigger);
}

// Collects ray hits in one of two ways: the closest only, or one per collider when `all` is set.
// The filter fields have no defaults and must be filled before the test.
struct RayCallback : btCollisionWorld::RayResultCallback
{
    glm::vec3 origin;
    int mask;
    bool triggers;
    bool all;
    struct Hit
    {
        ColliderState* state;
        float fraction;
        glm::vec3 normal;
    };
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        ColliderState* s = StateOfProxy(proxy);
        // Replaces the library's own group filter, so queries obey the mask and not the layer
        // collision matrix. Testing the origin here drops the whole collider, including its far
        // side.
        return Eligible(s, mask, triggers) && !Contains(*s, origin);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
    {
        ColliderState* s = StateOfObject(r.m_collisionObject);
        // A local normal is only rotated by the object's basis; a direction must not pick up its
        // position.
        glm::vec3 normal = ToGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                                          r.m_hitNormalLocal);
        if (!all)
        {
            // Lowering the fraction makes the library pass over anything farther away. As the
            // callback is reused for the second world, a hit there replaces this one only if it is
            // nearer.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, {s, r.m_hitFraction, normal});
            return r.m_hitFraction;
        }
        // A mesh reports each triangle it crosses: keep the collider's nearest.
        for (Hit& h : hits)
            if (h.state == s)
            {
                if (r.m_hitFraction < h.fraction)
                    h = {s, r.m_hitFraction, normal};
                // Returning the unchanged fraction keeps the ray at full length, so colliders
                // behind this one are still reported.
                return m_closestHitFraction;
            }
        hits.push_back({s, r.m_hitFraction, normal});
        return m_closestHitFraction;
    }
};

// The base class keeps the closest hit; this adds the filter. Only the sphere's centre is tested
// against the volume, so a collider that the sphere merely overlaps at the start is still
// eligible.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback
{
    glm::vec3 origin;
    int mask;
    bool triggers;
    SweepCallback(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        ColliderState* s = StateOfProxy(proxy);
        return Eligible(s, mask, triggers) && !Contains(*s, origin);
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback
{
    const btCollisionObject* probe;
    int mask;
    bool triggers;
    std::vector<ColliderState*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Eligible(StateOfProxy(proxy), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        // The probe can arrive as either object of the pair, so the other one has to be picked
        // out.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        // One collider can yield many contact points but is listed once.
        if (ColliderState* s = StateOfObject(other);
            s && std::find(found.begin(), found.end(), s) == found.end())
            found.push_back(s);
        return 0;
    }
};

RaycastHit MakeHit(ColliderState* s, const glm::vec3& point, const glm::vec3& normal, float distance)
{
    RaycastHit hit;
    hit.collider = s->collider;
    hit.point = point;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
    return hit;
}
} // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                           QueryTriggerInteraction triggers, RaycastHit* closest,
                           std::vector<RaycastHit>* all)
{
    // An infinite `maxDistance` becomes `kLongestRay`, which gives the ray a finite end point.
    float length = std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN length is refused too. The second test refuses
    // directions shorter than about 1e-6, which cannot be normalized reliably.
    if (!(length > 0) || glm::dot(direction, direction) < 1e-12f)
        return false;
    glm::vec3 dir = glm::normalize(direction);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb;
    cb.origin = origin;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers, queriesHitTriggers);
    cb.all = all != nullptr;
    m_Sim->rayTest(from, to, cb);
    // The same callback carries the hits and the closest fraction over from the simulated world.
    m_Query->rayTest(from, to, cb);
    if (cb.hits.empty())
        return false;
    if (closest)
    {
        // The front hit is the closest only when `all` is null, as the callback then keeps a
        // single hit. Fractions are of the cut length: 0.00025 of 100000 is a distance of 25.
        auto& h = cb.hits.front();
        *closest = MakeHit(h.state, origin + dir * (length * h.fraction), h.normal, length * h.fraction);
    }
    if (all)
    {
        // Ids follow the order in which colliders were first switched on, so the result does not
        // depend on which world a collider is in.
        std::sort(cb.hits.begin(), cb.hits.end(), [](auto& x, auto& y) { return x.state->id < y.state->id; });
        all->clear();
        for (auto& h : cb.hits)
            all->push_back(
                MakeHit(h.state, origin + dir * (length * h.fraction), h.normal, length * h.fraction));
    }
    return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, int mask, QueryTriggerInteraction triggers, RaycastHit& hit)
{
    float length = std::min(maxDistance, kLongestRay);
    if (!(length > 0) || glm::dot(direction, direction) < 1e-12f || !(radius > 0))
        return false;
    glm::vec3 dir = glm::normalize(direction);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCallback cb(from.getOrigin(), to.getOrigin());
    cb.origin = origin;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers, queriesHitTriggers);
    m_Sim->convexSweepTest(&sphere, from, to, cb);
    // Continues from the closest fraction of the first sweep, so the nearer hit of the two worlds
    // remains.
    m_Query->convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit())
        return false;
    hit = MakeHit(StateOfObject(cb.m_hitCollisionObject), ToGlm(cb.m_hitPointWorld),
                  ToGlm(cb.m_hitNormalWorld), length * cb.m_closestHitFraction);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int mask,
                                                   QueryTriggerInteraction triggers)
{
    std::vector<Collider*> result;
    if (!(radius > 0))
        return result;
    btSphereShape sphere(radius);
    // A temporary object that is added to neither world; it only lends its shape and place to the
    // two tests, and both it and the sphere must outlive them.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb;
    cb.probe = &probe;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers, queriesHitTriggers);
    m_Sim->contactTest(&probe, cb);
    m_Query->contactTest(&probe, cb);
    // Contacts arrive in the library's order, with the simulated world first; sorting by id merges
    // both worlds into one stable order.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* x, auto* y) { return x->id < y->id; });
    for (ColliderState* s : cb.found)
        result.push_back(s->collider);
    return result;
}

// ---------------------------------------------------------------------------------------------
// The static face

glm::vec3 Physics::Gravity()
{
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(const glm::vec3& gravity)
{
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers()
{
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit)
{
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers, bool sortByDistance)
{
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr, &hits);
    // The hits arrive sorted by id, and the stable sort keeps that order among hits at equal
    // distances.
    if (sortByDistance)
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers)
{
    // The unnormalized difference serves as direction because the world normalizes it. Equal
    // points give a length of zero, and so no hit.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    PhysicsWorld::Get().SetIgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b)
{
    // Pairs are looked up by id alone, so the colliders need not be switched on.
    return PhysicsWorld::Get().IsIgnoredPair(a.Id(), b.Id());
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    PhysicsWorld::Get().SetIgnoreLayers(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB)
{
    // The world answers whether the layers collide, the opposite of what is asked here.
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

} // namespace engine
