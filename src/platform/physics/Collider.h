#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>
#include <memory>

namespace engine
{

class Rigidbody;
struct ColliderState;

/// A volume of an object for the physics: found by rays and overlaps, touched by bodies and
/// character controllers, and, as a trigger, reporting what enters it. A collider follows its
/// transform: a static collider whose object is moved is updated at the next physics step.
///
/// Kinds, chosen from the object tree each time a collider, body, controller or agent is
/// switched on or off:
/// - static: no moving component above it; touched by bodies, fires no trigger with another
///   static collider;
/// - body: the first solid collider on the object of an enabled `Rigidbody`, simulated;
/// - kinematic: under a rigid body (other than its own), a character controller or a
///   navigation agent; moved with its transform, pushes bodies, fires triggers;
/// - query only (`queryOnly`, meant for hit zones): kept in a separate world that is never
///   simulated; found by rays and overlaps, blocks character controllers and fires triggers,
///   but rigid bodies pass through it;
/// - trigger (`isTrigger`): kept in the query-only world too; reports overlaps, blocks nothing.
class Collider : public Component
{
public:
    Collider();
    ~Collider() override;

    glm::vec3 center{0};
    bool isTrigger = false;
    bool queryOnly = false;

    /// The shape in its object's local space.
    virtual ColliderShape Shape() const = 0;
    /// The rigid body that moves this collider, or null.
    Rigidbody* AttachedRigidbody() const;
    /// Switched on and of the static kind: level geometry that navigation may bake.
    bool IsStatic() const;
    /// World-space box around the collider as the physics last placed it; empty before then.
    bool WorldBounds(glm::vec3& min, glm::vec3& max) const;

    /// A number that orders colliders by the time they were first switched on.
    std::uint64_t Id() const { return m_Id; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::uint64_t m_Id = 0;
    ColliderState* m_State = nullptr;
};

} // namespace engine
