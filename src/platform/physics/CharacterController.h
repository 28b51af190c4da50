#pragma once

#include "platform/physics/Collider.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

struct ControllerColliderHit;

enum CollisionFlags : unsigned
{
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

/// An upright capsule (along world +Y, whatever the object's rotation) moved by scripts with
/// collisions: it slides along walls, climbs steps up to `stepOffset` and slopes up to
/// `slopeLimit`, and stops at steeper ones. It is kinematic for the physics: rigid bodies bump
/// into it, rays hit it and triggers see it. It starts each move where its transform is, so a
/// parent that moves carries it along.
class CharacterController : public Collider
{
public:
    float height = 2;
    float radius = 0.5f;
    /// Degrees from the up axis.
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    /// Kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    float minMoveDistance = 0;

    /// Moves by `motion` (world units, this frame or step), colliding with solid colliders, and
    /// reports each touch through `OnControllerColliderHit` on the components of its object once
    /// the move has ended.
    unsigned Move(const glm::vec3& motion);

    bool IsGrounded() const { return (m_Flags & kCollidedBelow) != 0; }
    unsigned Flags() const { return m_Flags; }
    /// The velocity of the last move: what was moved over the frame time; zero at a frame time of 0.
    glm::vec3 Velocity() const { return m_Velocity; }

    /// Drawing pose between the last two moves made in physics steps.
    glm::vec3 InterpolatedPosition() const;

    ColliderShape Shape() const override;

private:
    friend class PhysicsWorld;
    unsigned m_Flags = kCollidedNone;
    glm::vec3 m_Velocity{0};
    bool m_HasPoses = false;
    glm::vec3 m_PrevPosition{0}, m_Position{0};
};

} // namespace engine
