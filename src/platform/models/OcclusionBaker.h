#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class Mesh;

struct OcclusionSettings
{
    /// Rays over each vertex's hemisphere.
    int rays = 32;
    /// Metres: nearer hits darken more; beyond, nothing occludes.
    float distance = 0.35f;
    /// 0 leaves every vertex open, 1 darkens a fully enclosed one to black.
    float strength = 0.85f;
    /// Counts a ground plane at `groundHeight` (model space) as an occluder: feet and the
    /// underside of a standing model darken.
    bool ground = false;
    float groundHeight = 0;
};

/// Bakes ambient occlusion into the vertices of meshes that stand together: each vertex
/// casts rays over its hemisphere against every triangle of every mesh given (placed by its
/// matrix), and keeps the share that escapes in `Mesh::occlusion`. The rays are a fixed set, so
/// the bake repeats exactly.
class OcclusionBaker
{
public:
    struct Item
    {
        Mesh* mesh;
        glm::mat4 placement;
    };
    static void Bake(const std::vector<Item>& items, const OcclusionSettings& settings);
    /// Bakes `items` against the triangles of `occluders` (which may include them).
    static void Bake(const std::vector<Item>& items, const OcclusionSettings& settings,
                     const std::vector<Item>& occluders);
};

} // namespace engine
