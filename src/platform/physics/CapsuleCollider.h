/*
 * Describes a capsule to the physics code: Shape copies radius, height and centre as they are set,
 * and passes direction on as the axis.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine
{

class CapsuleCollider : public Collider
{
public:
    float radius = 0.5f;
    float height = 2;
    /// 0 = X, 1 = Y, 2 = Z.
    int direction = 1;
    ColliderShape Shape() const override
    {
        ColliderShape s;
        s.type = ShapeType::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = direction;
        return s;
    }
};

} // namespace engine
