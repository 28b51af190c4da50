#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

/// Triangles in a collider's local space, shared by every collider made from them.
struct TriangleMesh
{
    std::vector<glm::vec3> vertices;
    /// Three indices per triangle.
    std::vector<std::uint32_t> indices;
};

enum class ShapeType
{
    Box,
    Sphere,
    Capsule,
    Mesh
};

/// What a collider is, in its object's local space, before the object's scale.
struct ColliderShape
{
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0};
    /// Box: full size on each axis.
    glm::vec3 size{1};
    /// Sphere and capsule.
    float radius = 0.5f;
    /// Capsule: the whole length, caps included.
    float height = 2;
    /// Capsule: 0 = X, 1 = Y, 2 = Z.
    int axis = 1;
    std::shared_ptr<const TriangleMesh> mesh;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

} // namespace engine
