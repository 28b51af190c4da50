/*
 * Describes a sphere by its current centre and radius, leaving the shape's other fields at their
 * defaults.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine
{

class SphereCollider : public Collider
{
public:
    float radius = 0.5f;
    ColliderShape Shape() const override
    {
        ColliderShape s;
        s.type = ShapeType::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

} // namespace engine
