/*
 * Turns what the simulation and the trigger volumes touch into enter, stay and exit calls on
 * components. Touching pairs are first gathered into containers keyed by the two collider ids,
 * then compared with the pairs remembered from the previous dispatch to choose a phase. Only after
 * the complete event lists are built and the remembered sets replaced do receivers run, trigger
 * events before collision events. Each pair is reported to both objects, and colliders are looked
 * up again by id before each call, because receivers may change the world.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine
{
namespace
{
/// Contact points nearer than this count as touching; the simulation keeps points a little
/// apart from the surfaces it resolves.
constexpr float kTouchDistance = 0.01f;

// A contact as stored for the pair, not for a receiver; `DispatchEvents` flips the normal for the
// side with the larger id.
struct RawPoint
{
    glm::vec3 point;
    glm::vec3 normal; // toward the collider with the smaller id
    float separation;
};

ColliderState* StateOfObject(const btCollisionObject* object)
{
    return object ? static_cast<ColliderState*>(object->getUserPointer()) : nullptr;
}

// Works from a snapshot of weak references, since a receiver may add or remove components while
// the list is being walked. Each one is tested again just before its call, so a component that an
// earlier receiver switched off is skipped.
void SendToObject(GameObject& object, const char* step, const std::function<void(Component&)>& f)
{
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.Components().size());
    for (auto& c : object.Components())
        receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled())
            Engine::Current().Dispatch(c, step, [&] { f(*c); });
}

// Gathers colliders whose bounding boxes meet a tested box. These are candidates only: boxes can
// overlap while the shapes do not, so `CollectTriggers` follows with an exact test.
struct CandidateCollector : btBroadphaseAabbCallback
{
    std::vector<ColliderState*> found;
    bool process(const btBroadphaseProxy* proxy) override
    {
        if (auto* s = StateOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
            found.push_back(s);
        return true;
    }
};

struct TouchTest : btCollisionWorld::ContactResultCallback
{
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // The library can report points that are still apart, with a positive distance; a trigger
        // needs real contact, at zero or below.
        if (cp.getDistance() <= 0)
            touching = true;
        return 0;
    }
};
} // namespace

struct PhysicsWorld::ContactData
{
    std::vector<RawPoint> points;
};

void PhysicsWorld::CollectContacts(std::map<PairKey, ContactData>& out)
{
    const int count = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i)
    {
        btPersistentManifold* m = m_Dispatcher->getManifoldByIndexInternal(i);
        ColliderState* a = StateOfObject(m->getBody0());
        ColliderState* b = StateOfObject(m->getBody1());
        if (!a || !b)
            continue;
        // Normals are stored toward the smaller id. If body 0 has id 7 and body 1 has id 3, the
        // library's normal points toward 7, so it is negated to point toward 3.
        const bool swap = a->id > b->id;
        std::vector<RawPoint> points;
        for (int j = 0; j < m->getNumContacts(); ++j)
        {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kTouchDistance)
                continue;
            // The library's normal lies on body 1 and points toward body 0.
            glm::vec3 normal = ToGlm(p.m_normalWorldOnB);
            glm::vec3 point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
            points.push_back({point, swap ? -normal : normal, p.getDistance()});
        }
        // A manifold can exist while its surfaces are still apart. Leaving before `out[key]`
        // matters, since that lookup would create an entry and the pair would count as touching.
        if (points.empty())
            continue;
        PairKey key{std::min(a->id, b->id), std::max(a->id, b->id)};
        auto& data = out[key];
        // Two colliders may share several manifolds, so points are appended rather than replaced.
        data.points.insert(data.points.end(), points.begin(), points.end());
    }
}

void PhysicsWorld::CollectTriggers(std::set<PairKey>& out)
{
    for (auto& sp : m_States)
    {
        ColliderState& t = *sp;
        if (!t.trigger || !t.object)
            continue;
        btVector3 lo, hi;
        t.shape->getAabb(t.object->getWorldTransform(), lo, hi);
        CandidateCollector candidates;
        // Both broadphases are searched because colliders are split between the simulated and the
        // query-only world.
        m_Broadphase->aabbTest(lo, hi, candidates);
        m_QueryBroadphase->aabbTest(lo, hi, candidates);
        for (ColliderState* c : candidates.found)
        {
            // Skips the trigger itself, other triggers, colliders without an object, pairs in
            // which neither side is a mover, and pairs that are set to ignore each other. As two
            // triggers never pair, a pair is found from one side only.
            if (c == &t || c->trigger || !c->object || !(t.mover || c->mover) || !PairAllowed(t, *c))
                continue;
            TouchTest touch;
            m_Sim->contactPairTest(t.object.get(), c->object.get(), touch);
            if (touch.touching)
                out.insert(PairKey{std::min(t.id, c->id), std::max(t.id, c->id)});
        }
    }
}

void PhysicsWorld::DispatchEvents()
{
    std::map<PairKey, ContactData> contacts;
    CollectContacts(contacts);
    std::set<PairKey> triggers;
    CollectTriggers(triggers);

    enum class Phase
    {
        Enter,
        Stay,
        Exit
    };
    struct TriggerEvent
    {
        PairKey key;
        Phase phase;
    };
    std::vector<TriggerEvent> triggerEvents;
    triggerEvents.reserve(triggers.size());
    // With 1-2 and 1-3 remembered and 1-3 and 1-4 found now, 1-3 gets Stay, 1-4 gets Enter, and
    // the loop below gives 1-2 Exit.
    for (const PairKey& key : triggers)
        triggerEvents.push_back({key, m_PrevTriggers.count(key) ? Phase::Stay : Phase::Enter});
    for (const PairKey& key : m_PrevTriggers)
        if (!triggers.count(key))
            triggerEvents.push_back({key, Phase::Exit});

    struct CollisionEvent
    {
        PairKey key;
        Phase phase;
        std::vector<RawPoint> points;
    };
    std::vector<CollisionEvent> collisionEvents;
    std::set<PairKey> touching;
    for (auto& [key, data] : contacts)
    {
        touching.insert(key);
        collisionEvents.push_back({key, m_PrevContacts.count(key) ? Phase::Stay : Phase::Enter, data.points});
    }
    for (const PairKey& key : m_PrevContacts)
        if (!touching.count(key))
            collisionEvents.push_back({key, Phase::Exit, {}});

    // Stored before any receiver runs. The local sets are moved from and must not be read after
    // this; the event lists hold their own copies of keys and points.
    m_PrevTriggers = std::move(triggers);
    m_PrevContacts = std::move(touching);

    // Receivers may switch colliders off or destroy objects: each event checks that both
    // colliders are still on (destruction itself waits for the end of the frame).
    for (const TriggerEvent& e : triggerEvents)
    {
        for (int side = 0; side < 2; ++side)
        {
            // Looked up afresh for each side, as the first receiver may have switched a collider
            // off. If either is gone the rest of the pair is dropped, which also means no exit
            // call for it.
            ColliderState* self = StateOf(side == 0 ? e.key.a : e.key.b);
            ColliderState* other = StateOf(side == 0 ? e.key.b : e.key.a);
            if (!self || !other)
                break;
            Collider& otherCollider = *other->collider;
            switch (e.phase)
            {
            case Phase::Enter:
                SendToObject(self->collider->Owner(), "OnTriggerEnter",
                             [&](Component& c) { c.OnTriggerEnter(otherCollider); });
                break;
            case Phase::Stay:
                SendToObject(self->collider->Owner(), "OnTriggerStay",
                             [&](Component& c) { c.OnTriggerStay(otherCollider); });
                break;
            case Phase::Exit:
                SendToObject(self->collider->Owner(), "OnTriggerExit",
                             [&](Component& c) { c.OnTriggerExit(otherCollider); });
                break;
            }
        }
    }

    for (const CollisionEvent& e : collisionEvents)
    {
        for (int side = 0; side < 2; ++side)
        {
            ColliderState* self = StateOf(side == 0 ? e.key.a : e.key.b);
            ColliderState* other = StateOf(side == 0 ? e.key.b : e.key.a);
            if (!self || !other)
                break;
            Collision collision;
            collision.collider = other->collider;
            collision.rigidbody = other->attached;
            collision.relativeVelocity = self->preStepVelocity - other->preStepVelocity;
            // Side 0 is the smaller id, toward which the stored normals point, so only side 1
            // negates them. Exit events carry no points and leave the list empty.
            for (const RawPoint& p : e.points)
                collision.contacts.push_back({p.point, side == 0 ? p.normal : -p.normal, p.separation,
                                              self->collider, other->collider});
            const char* step = e.phase == Phase::Enter  ? "OnCollisionEnter"
                               : e.phase == Phase::Stay ? "OnCollisionStay"
                                                        : "OnCollisionExit";
            SendToObject(self->collider->Owner(), step,
                         [&](Component& c)
                         {
                             if (e.phase == Phase::Enter)
                                 c.OnCollisionEnter(collision);
                             else if (e.phase == Phase::Stay)
                                 c.OnCollisionStay(collision);
                             else
                                 c.OnCollisionExit(collision);
                         });
        }
    }
}

} // namespace engine
