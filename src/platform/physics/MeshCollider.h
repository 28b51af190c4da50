#pragma once

#include "platform/physics/Collider.h"

#include <memory>

namespace engine
{

/// Triangles of level geometry. Static only: a mesh collider is never the shape of a rigid
/// body. Rays hit both faces of its triangles; "inside" has no meaning for it, so a ray that
/// starts within a closed mesh hits its far side.
class MeshCollider : public Collider
{
public:
    std::shared_ptr<const TriangleMesh> mesh;
    ColliderShape Shape() const override
    {
        ColliderShape s;
        s.type = ShapeType::Mesh;
        s.center = center;
        s.mesh = mesh;
        return s;
    }
};

} // namespace engine
