/*
 * Connects an agent component to the NavigationWorld's crowd and to the physics. Enabling
 * registers it with both and disabling takes it out again; in between, requests and state queries
 * are passed to the NavigationWorld with the agent itself as the key. The queries that use Find
 * have a fallback for when no world exists.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"

#include <DetourCrowd.h>

#include <limits>

namespace engine
{

void NavMeshAgent::OnEnable()
{
    NavigationWorld::Get().Add(*this);
    PhysicsWorld::Get().SetMover(Owner(), true);
}

void NavMeshAgent::OnDisable()
{
    // Either world may already be gone when the agent is switched off, so each is looked up and
    // skipped if missing.
    if (NavigationWorld* world = NavigationWorld::Find())
        world->Remove(*this);
    if (PhysicsWorld* physics = PhysicsWorld::Find())
        physics->SetMover(Owner(), false);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target)
{
    return NavigationWorld::Get().SetDestination(*this, target);
}

void NavMeshAgent::ResetPath()
{
    NavigationWorld::Get().ResetPath(*this);
}

glm::vec3 NavMeshAgent::Velocity() const
{
    NavigationWorld* world = NavigationWorld::Find();
    return world ? world->Velocity(*this) : glm::vec3(0);
}

void NavMeshAgent::SetVelocity(const glm::vec3& velocity)
{
    NavigationWorld::Get().SetVelocity(*this, velocity);
}

float NavMeshAgent::RemainingDistance() const
{
    NavigationWorld* world = NavigationWorld::Find();
    // Infinity rather than 0, so that a caller comparing the distance with a threshold does not
    // take the agent as arrived.
    return world ? world->RemainingDistance(*this) : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::PathPending() const
{
    NavigationWorld* world = NavigationWorld::Find();
    if (!world)
        return false;
    int state = world->TargetState(*this);
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const
{
    NavigationWorld* world = NavigationWorld::Find();
    // False while the path is still being worked out; PathPending covers that time.
    return world && world->TargetState(*this) == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const
{
    NavigationWorld* world = NavigationWorld::Find();
    // A path that is still pending passes this test and reports PathPartial or PathComplete, so
    // check PathPending before relying on the status.
    if (!world || !m_HasDestination || world->TargetState(*this) == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    return world->Partial(*this) ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshAgent::Warp(const glm::vec3& position)
{
    return NavigationWorld::Get().Warp(*this, position);
}

glm::vec3 NavMeshAgent::NextPosition() const
{
    NavigationWorld* world = NavigationWorld::Find();
    return world ? world->AgentPosition(*this) : GetTransform().Position();
}

} // namespace engine
