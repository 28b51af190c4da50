#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class CharacterController;

struct ContactPoint
{
    glm::vec3 point{0};
    /// Points away from the other collider, toward the receiver.
    glm::vec3 normal{0};
    /// Negative while the two overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a receiver of `OnCollisionEnter/Stay/Exit` learns of the other collider. Valid for the
/// call only.
struct Collision
{
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// The receiver's velocity minus the other's, before the step resolved the contact.
    glm::vec3 relativeVelocity{0};
    /// Empty on exit.
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const;
    Transform& transform() const;
};

/// A touch reported by `CharacterController::Move` through `OnControllerColliderHit`.
struct ControllerColliderHit
{
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    glm::vec3 moveDirection{0};
    float moveLength = 0;

    GameObject& gameObject() const;
    Transform& transform() const;
};

} // namespace engine
