#include "platform/physics/CharacterController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;

ColliderState* StateOfProxy(const btBroadphaseProxy* proxy)
{
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<ColliderState*>(object->getUserPointer()) : nullptr;
}

/// What blocks a controller: solid colliders of both worlds that it may touch, except itself
/// and what hangs below it.
bool Blocks(const PhysicsWorld& world, const ColliderState& self, const ColliderState* s)
{
    if (!s || s == &self || s->trigger || !s->object)
        return false;
    if (s->collider->GetTransform().IsChildOf(self.collider->GetTransform()))
        return false;
    return world.PairAllowed(self, *s);
}

struct Sweep : btCollisionWorld::ClosestConvexResultCallback
{
    const PhysicsWorld* world;
    const ColliderState* self;
    btVector3 direction;
    /// Falls through walkers: nobody stands on a crowd.
    bool throughWalkers = false;
    Sweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderState* s = StateOfProxy(proxy);
        return Blocks(*world, *self, s) && !(throughWalkers && s->walker);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
    {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces it grazes or moves away from do not stop it.
        if (normal.dot(direction) > -1e-4f)
            return 1;
        r.m_hitNormalLocal = normal;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

struct Penetration : btCollisionWorld::ContactResultCallback
{
    const PhysicsWorld* world;
    const ColliderState* self;
    glm::vec3 push{0};
    /// The crowd alone, or all but the crowd.
    bool walkers = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderState* s = StateOfProxy(proxy);
        return Blocks(*world, *self, s) && s->walker == walkers;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        if (cp.getDistance() >= 0)
            return 0;
        // The normal points toward the first object.
        glm::vec3 n = ToGlm(cp.m_normalWorldOnB);
        const bool selfFirst = a->getCollisionObject() == self->object.get();
        if (!selfFirst)
            n = -n;
        // Something moving that presses down from above (a crowd's arms, a falling body) pushes
        // the capsule aside but never into the ground: the ground would hold it up, and a sheet
        // of terrain, once the foot is through, would pull it under. A crowd does not lift it
        // either: it would carry the player up onto their heads.
        const auto* other =
            static_cast<const ColliderState*>((selfFirst ? b : a)->getCollisionObject()->getUserPointer());
        if (other && ((other->mover && n.y < 0) || other->walker))
            n.y = 0;
        push += n * -cp.getDistance();
        return 0;
    }
};

struct SweepHit
{
    ColliderState* state = nullptr;
    float fraction = 1;
    glm::vec3 point{0}, normal{0};
};
} // namespace

ColliderShape CharacterController::Shape() const
{
    ColliderShape s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = std::max(height, 2 * radius);
    s.axis = 1;
    return s;
}

unsigned CharacterController::Move(const glm::vec3& motion)
{
    return PhysicsWorld::Get().MoveController(*this, motion);
}

glm::vec3 CharacterController::InterpolatedPosition() const
{
    if (!m_HasPoses)
        return GetTransform().Position();
    return glm::mix(m_PrevPosition, m_Position, Engine::Current().PhysicsInterpolation());
}

unsigned PhysicsWorld::MoveController(CharacterController& cc, const glm::vec3& motion)
{
    ColliderState* selfPtr = cc.m_State;
    const float dt = Time::DeltaTime();
    if (!selfPtr || !selfPtr->object || glm::length(motion) < std::max(cc.minMoveDistance, 1e-7f) ||
        !std::isfinite(motion.x + motion.y + motion.z))
    {
        cc.m_Velocity = glm::vec3(0);
        return cc.m_Flags;
    }
    ColliderState& self = *selfPtr;
    // The level as it is now: a platform or parent that moved since the last step.
    SyncColliders(true);

    Transform& transform = cc.GetTransform();
    const glm::vec3 offset = transform.Rotation() * cc.center;
    const glm::vec3 start = transform.Position() + offset;
    const float r = std::max(cc.radius, 1e-3f);
    const float height = std::max(cc.height, 2 * r);
    const float halfSegment = height * 0.5f - r;
    const float skin = std::max(cc.skinWidth, 0.0f);
    const float cosSlope = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)));
    btCapsuleShape capsule(r, 2 * halfSegment);

    auto sweep = [&](const glm::vec3& from, const glm::vec3& to, SweepHit& hit, bool throughWalkers)
    {
        btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
        Sweep cb(a.getOrigin(), b.getOrigin());
        cb.world = this;
        cb.self = &self;
        cb.throughWalkers = throughWalkers;
        cb.direction = (b.getOrigin() - a.getOrigin()).normalized();
        m_Sim->convexSweepTest(&capsule, a, b, cb);
        m_Query->convexSweepTest(&capsule, a, b, cb);
        if (!cb.hasHit())
            return false;
        hit.state = static_cast<ColliderState*>(cb.m_hitCollisionObject->getUserPointer());
        hit.fraction = cb.m_closestHitFraction;
        hit.point = ToGlm(cb.m_hitPointWorld);
        hit.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
        return true;
    };

    // The push out of what overlaps the capsule at `at`: the crowd, or all but the crowd.
    auto overlap = [&](const glm::vec3& at, bool walkers)
    {
        self.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
        Penetration cb;
        cb.world = this;
        cb.self = &self;
        cb.walkers = walkers;
        m_Sim->contactTest(self.object.get(), cb);
        m_Query->contactTest(self.object.get(), cb);
        return cb.push;
    };
    // A crowd shoves the capsule aside, and a shove is a move: walls stop it (a zombie pressing
    // the player against a wall must not put it through).
    auto shoved = [&](glm::vec3 at)
    {
        const glm::vec3 push = overlap(at, true);
        const float length = glm::length(push);
        if (length < 1e-4f)
            return at;
        SweepHit hit;
        const float travel =
            sweep(at, at + push, hit, true) ? std::max(0.0f, hit.fraction * length - skin) : length;
        return at + push * (travel / length);
    };
    // Out of anything that moved into the capsule since the last move.
    glm::vec3 pos = start;
    for (int i = 0; i < kRecoverIterations; ++i)
    {
        const glm::vec3 push = overlap(pos, false);
        if (glm::length(push) < 1e-4f)
            break;
        pos += push;
    }
    pos = shoved(pos);

    struct Attempt
    {
        glm::vec3 pos;
        unsigned flags = kCollidedNone;
        std::vector<ControllerColliderHit> hits;
        bool landed = false;
        bool onWalker = false; ///< came down onto a crowd (and through it)
        glm::vec3 groundNormal{0, 1, 0};
        glm::vec3 groundPoint{0};
    };
    const glm::vec3 moveDirection = glm::normalize(motion);
    auto record = [&](Attempt& a, const SweepHit& hit)
    {
        float dy = hit.point.y - a.pos.y;
        a.flags |= dy < -halfSegment ? kCollidedBelow : dy > halfSegment ? kCollidedAbove : kCollidedSides;
        ControllerColliderHit h;
        h.controller = &cc;
        h.collider = hit.state->collider;
        h.point = hit.point;
        h.normal = hit.normal;
        h.moveDirection = moveDirection;
        h.moveLength = glm::length(motion);
        a.hits.push_back(h);
    };
    // Moves by `delta`, stopping short of what it meets; returns the unused share.
    auto advance = [&](Attempt& a, const glm::vec3& delta, bool report, SweepHit* out) -> float
    {
        float length = glm::length(delta);
        if (length < 1e-7f)
            return 0;
        // Down, it falls through a crowd, noting that it did.
        const bool falling = delta.y < 0;
        SweepHit hit;
        if (falling && sweep(a.pos, a.pos + delta, hit, false) && hit.state && hit.state->walker)
            a.onWalker = true;
        // The sweep reaches a skin further than the move, so that a move never ends touching:
        // from a touch, the sweep finds what it touches again at once, with a normal too rough
        // to tell a slide along it from a push into it.
        const float reach = length + skin;
        if (!sweep(a.pos, a.pos + delta * (reach / length), hit, falling))
        {
            a.pos += delta;
            return 0;
        }
        float travel = std::max(0.0f, hit.fraction * reach - skin);
        a.pos += delta * (travel / length);
        if (report)
            record(a, hit);
        if (out)
            *out = hit;
        return 1 - travel / length;
    };

    auto attempt = [&](float stepUp)
    {
        Attempt a;
        a.pos = pos;
        // Up: the step offset, and any upward part of the motion.
        const float up = stepUp + std::max(motion.y, 0.0f);
        const float before = a.pos.y;
        advance(a, glm::vec3(0, up, 0), motion.y > 0, nullptr);
        const float raised = a.pos.y - before - std::max(motion.y, 0.0f);

        // Across, sliding along what it meets; slopes steeper than the limit act as walls.
        glm::vec3 across(motion.x, 0, motion.z);
        for (int i = 0; i < kSlideIterations && glm::length(across) > 1e-6f; ++i)
        {
            SweepHit hit;
            float left = advance(a, across, true, &hit);
            if (left <= 0)
                break;
            glm::vec3 n = hit.normal;
            // Touching an edge, the sweep's normal leans and would lift the capsule over it.
            // The surface is read by a level ray from the axis toward the touch, just below it.
            glm::vec3 from(a.pos.x, hit.point.y - 0.01f, a.pos.z);
            glm::vec3 toward(hit.point.x - from.x, 0, hit.point.z - from.z);
            RaycastHit probe;
            if (glm::length(toward) > 1e-4f &&
                Raycast(from, toward, glm::length(toward) + 0.05f, -1, QueryTriggerInteraction::Ignore,
                        &probe, nullptr) &&
                probe.collider == hit.state->collider)
                n = probe.normal;
            if (n.y < cosSlope || (hit.state && hit.state->walker))
                n.y = 0;
            if (glm::length(n) < 1e-4f)
                break;
            n = glm::normalize(n);
            glm::vec3 rest = across * left;
            across = rest - glm::dot(rest, n) * n;
            // At a corner of a wall the ray reads one of its faces, but the capsule touches the
            // corner: a slide along the face may still run into it. It then slides round the
            // corner instead.
            glm::vec3 side(hit.normal.x, 0, hit.normal.z);
            if (glm::length(side) > 1e-4f && glm::dot(across, side = glm::normalize(side)) < 0)
                across -= glm::dot(across, side) * side;
        }

        // Down: back over the step, and any downward part of the motion.
        const float down = std::max(raised, 0.0f) + std::max(-motion.y, 0.0f);
        SweepHit ground;
        if (down > 0 && advance(a, glm::vec3(0, -down, 0), true, &ground) > 0)
        {
            a.landed = true;
            a.groundNormal = ground.normal;
            a.groundPoint = ground.point;
            // On an edge the sweep's normal leans toward the capsule. The surface itself is
            // read by a short ray just beyond the touch, away from the capsule's axis.
            glm::vec2 out(ground.point.x - a.pos.x, ground.point.z - a.pos.z);
            if (glm::length(out) > 1e-4f)
            {
                out = glm::normalize(out) * 0.02f;
                RaycastHit probe;
                glm::vec3 from = ground.point + glm::vec3(out.x, 0.05f, out.y);
                if (Raycast(from, {0, -1, 0}, 0.2f, -1, QueryTriggerInteraction::Ignore, &probe, nullptr))
                    a.groundNormal = probe.normal;
            }
        }
        return a;
    };

    const bool horizontal = glm::length(glm::vec2(motion.x, motion.z)) > 1e-6f;
    const float stepUp = cc.IsGrounded() && horizontal ? std::max(cc.stepOffset, 0.0f) : 0.0f;
    Attempt result = attempt(stepUp);
    // A step is undone when it put the capsule higher on a slope it may not climb, on an edge
    // above the step offset (the round bottom glides over edges a little higher), or onto a
    // crowd.
    const float foot = pos.y - halfSegment - r;
    if (stepUp > 0 &&
        (result.onWalker ||
         (result.landed && ((result.groundNormal.y < cosSlope && result.pos.y > pos.y + 1e-4f) ||
                            result.groundPoint.y > foot + stepUp + 1e-3f))))
        result = attempt(0);
    // Come down through a crowd (it is never stood on): beside them, not inside.
    if (result.onWalker)
        result.pos = shoved(result.pos);

    transform.SetPosition(result.pos - offset);
    Place(self, transform.LocalToWorld(), false);
    cc.m_Flags = result.flags;
    cc.m_Velocity = dt > 0 ? (result.pos - start) / dt : glm::vec3(0);
    const glm::vec3 at = result.pos - offset;
    cc.m_PrevPosition = cc.m_HasPoses ? cc.m_Position : at;
    cc.m_Position = at;
    cc.m_HasPoses = true;

    std::vector<Ref<Component>> receivers;
    for (auto& c : cc.Owner().Components())
        receivers.emplace_back(c.get());
    for (const ControllerColliderHit& hit : result.hits)
        for (auto& ref : receivers)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
                Engine::Current().Dispatch(c, "OnControllerColliderHit",
                                           [&] { c->OnControllerColliderHit(hit); });
    return cc.m_Flags;
}

} // namespace engine
