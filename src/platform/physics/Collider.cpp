/*
 * Joins colliders to the physics world and answers questions from the state record the world keeps
 * for them. Switching a collider on adds it; switching it off or destroying it removes it if a
 * world still exists. The hit and collision accessors forward to the collider they carry.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace engine
{

Collider::Collider() = default;

Collider::~Collider()
{
    if (m_State)
        if (PhysicsWorld* world = PhysicsWorld::Find())
            world->Remove(*this);
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return m_State ? m_State->attached : nullptr;
}

bool Collider::IsStatic() const
{
    // The kind alone is not enough: without a state or a simulation object the collider does not
    // count as static.
    return m_State && m_State->object && m_State->kind == ColliderKind::Static;
}

bool Collider::WorldBounds(glm::vec3& min, glm::vec3& max) const
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world && world->Bounds(*this, min, max);
}

Rigidbody* RaycastHit::rigidbody() const
{
    return collider ? collider->AttachedRigidbody() : nullptr;
}
GameObject& RaycastHit::gameObject() const
{
    // Unlike `rigidbody`, this needs a filled-in hit, as it dereferences the collider without a
    // null check.
    return collider->Owner();
}
Transform& RaycastHit::transform() const
{
    return collider->GetTransform();
}

GameObject& Collision::gameObject() const
{
    return collider->Owner();
}
Transform& Collision::transform() const
{
    return collider->GetTransform();
}

GameObject& ControllerColliderHit::gameObject() const
{
    return collider->Owner();
}
Transform& ControllerColliderHit::transform() const
{
    return collider->GetTransform();
}

} // namespace engine
