#pragma once

#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine
{

/// How a navigation mesh is baked. Lengths in units, angles in degrees.
struct NavMeshBuildSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step an agent walks up.
    float agentClimb = 0.4f;
    float agentSlope = 45;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Cells along a tile's side; obstacles rebuild the tiles they touch.
    int tileSize = 64;
    float maxEdgeLength = 12;
    float maxSimplificationError = 1.3f;
    /// Regions smaller than this many cells (squared side) are dropped.
    int minRegionSize = 8;
    int mergeRegionSize = 20;
};

/// Level geometry handed to the bake: a solid box (its inside is never walkable) or triangles.
struct NavMeshBuildSource
{
    enum class Kind
    {
        Box,
        Mesh
    };
    Kind kind = Kind::Box;
    /// Local to world; a box is centred on its local origin.
    glm::mat4 transform{1};
    glm::vec3 size{1};
    std::shared_ptr<const TriangleMesh> mesh;
};

struct NavMeshHit
{
    glm::vec3 position{0};
    glm::vec3 normal{0};
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus
{
    /// Reaches the destination.
    PathComplete,
    /// Ends at the reachable point nearest to the destination.
    PathPartial,
    PathInvalid
};

struct NavMeshPath
{
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    float Length() const
    {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

} // namespace engine
