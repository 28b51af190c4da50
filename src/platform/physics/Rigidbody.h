#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

class Collider;

enum class ForceMode
{
    /// Newtons, applied over the next physics step; mass counts.
    Force,
    /// Metres per second squared over the next physics step; mass ignored.
    Acceleration,
    /// Newton seconds, applied at once; mass counts.
    Impulse,
    /// Metres per second, applied at once; mass ignored.
    VelocityChange
};

/// Makes its object a simulated body. The body's shape is the first solid collider on the
/// same object (not a trigger, not query-only, not a mesh); other colliders on the object and
/// its children move with it as kinematic colliders. Without such a collider nothing is
/// simulated. The body drives its transform at each physics step; a script that moves the
/// transform in between teleports it (its velocity is kept).
class Rigidbody : public Component
{
public:
    float mass = 1;
    /// Linear drag: each step the velocity is divided by (1 + step × drag).
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by its transform; pushes dynamic bodies, ignores forces.
    bool isKinematic = false;
    bool freezeRotation = false;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The pose to draw: between the last two physics steps by the engine's interpolation
    /// factor, so motion looks smooth at any refresh rate. Before the first step, the
    /// transform's pose.
    glm::vec3 InterpolatedPosition() const;
    glm::quat InterpolatedRotation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Kept here while no simulated body exists, and pushed into it when one is made.
    glm::vec3 m_Velocity{0};
    glm::vec3 m_AngularVelocity{0};
    glm::vec3 m_PendingForce{0};
    glm::vec3 m_PendingTorque{0};
    Collider* m_BodyCollider = nullptr;
    bool m_HasPoses = false;
    glm::vec3 m_PrevPosition{0}, m_Position{0};
    glm::quat m_PrevRotation{1, 0, 0, 0}, m_Rotation{1, 0, 0, 0};
};

} // namespace engine
