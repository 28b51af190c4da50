/*
 * Carries the result of a ray or sphere query; the three accessors reach the objects around the
 * hit collider.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine
{

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit
{
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;

    Rigidbody* rigidbody() const;
    GameObject& gameObject() const;
    Transform& transform() const;
};

} // namespace engine
