/*
 * Passes a body's velocities, forces and sleep requests to the physics world, and keeps its own
 * copy of both velocities to answer with when no world exists. Both setters fill in the pair
 * before handing the body over. Drawing reads a blend of the last two recorded poses instead of
 * the live transform.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine
{

void Rigidbody::OnEnable()
{
    PhysicsWorld::Get().Reclassify(Owner());
}

void Rigidbody::OnDisable()
{
    // Find, not Get, so that disabling during shutdown does not make a new world.
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->Reclassify(Owner()); // the shape becomes a plain collider again
    m_HasPoses = false;
}

glm::vec3 Rigidbody::Velocity() const
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->BodyVelocity(*this, false) : m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity)
{
    m_Velocity = velocity;
    // ApplyVelocity is not told which velocity changed, so the current spin is read back first; an
    // outdated copy could otherwise replace it.
    m_AngularVelocity = AngularVelocity();
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->ApplyVelocity(*this);
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->BodyVelocity(*this, true) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond)
{
    m_Velocity = Velocity();
    m_AngularVelocity = radiansPerSecond;
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->ApplyVelocity(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    if (isKinematic)
        return;
    PhysicsWorld& world = PhysicsWorld::Get();
    switch (mode)
    {
    case ForceMode::Force:
        world.ApplyForce(*this, force, glm::vec3(0), false);
        break;
    case ForceMode::Acceleration:
        // Multiplying by mass cancels the simulation's division by it: 3 m/s² on a mass of 2 is
        // sent as a force of 6.
        world.ApplyForce(*this, force * mass, glm::vec3(0), false);
        break;
    case ForceMode::Impulse:
        world.ApplyForce(*this, force, glm::vec3(0), true);
        break;
    case ForceMode::VelocityChange:
        world.ApplyForce(*this, force * mass, glm::vec3(0), true);
        break;
    }
}

bool Rigidbody::IsSleeping() const
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world && world->BodySleeping(*this);
}

void Rigidbody::Sleep()
{
    PhysicsWorld::Get().BodyActivation(*this, false);
}

void Rigidbody::WakeUp()
{
    PhysicsWorld::Get().BodyActivation(*this, true);
}

glm::vec3 Rigidbody::InterpolatedPosition() const
{
    if (!m_HasPoses)
        return GetTransform().Position();
    // Factor 0 gives the earlier pose and 1 the latest: between x = 0 and x = 4, a factor of 0.25
    // draws at 1.
    return glm::mix(m_PrevPosition, m_Position, Engine::Current().PhysicsInterpolation());
}

glm::quat Rigidbody::InterpolatedRotation() const
{
    if (!m_HasPoses)
        return GetTransform().Rotation();
    return glm::slerp(m_PrevRotation, m_Rotation, Engine::Current().PhysicsInterpolation());
}

} // namespace engine
