#pragma once

#include "platform/core/Component.h"
#include "platform/navigation/NavMeshTypes.h"

#include <glm/glm.hpp>

#include <limits>

namespace engine
{

/// Moves its object over the navigation mesh in the physics steps, steering around other
/// agents so that they do not stack. While switched on it is part of the crowd; switched off it
/// leaves it. Colliders on the object and its children are kinematic movers for the physics, so
/// triggers see them. A script that moves the transform (while `updatePosition` holds) warps
/// the agent there.
class NavMeshAgent : public Component
{
public:
    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees per second of turning toward the direction of travel.
    float angularSpeed = 120;
    /// It stops once the path left is this short.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    /// The transform sits this high above the mesh.
    float baseOffset = 0;
    bool updatePosition = true;
    bool updateRotation = true;

    /// Plans a path to `target`; false (with a logged error) when the agent is not on a mesh.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return m_Destination; }
    void ResetPath();
    bool IsStopped() const { return m_Stopped; }
    /// Stopped, it slows down and keeps its path.
    void SetStopped(bool stopped) { m_Stopped = stopped; }
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// The path length left to the destination; infinity while a path is pending or without one.
    float RemainingDistance() const;
    bool PathPending() const;
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const;
    bool IsOnNavMesh() const { return m_Index >= 0; }
    /// Puts the agent at the mesh point nearest to `position` (keeping its destination).
    bool Warp(const glm::vec3& position);
    /// Where the crowd has it, whether or not the transform follows.
    glm::vec3 NextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    int m_Index = -1;
    bool m_Stopped = false;
    bool m_HasDestination = false;
    bool m_Arrived = false;
    glm::vec3 m_Destination{0};
    glm::vec3 m_Written{std::numeric_limits<float>::quiet_NaN()};
};

} // namespace engine
