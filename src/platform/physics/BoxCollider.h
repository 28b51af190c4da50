/*
 * Describes a box to the physics code: Shape copies the current centre and size into a fresh
 * ColliderShape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine
{

class BoxCollider : public Collider
{
public:
    glm::vec3 size{1};
    ColliderShape Shape() const override
    {
        ColliderShape s;
        s.type = ShapeType::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

} // namespace engine
