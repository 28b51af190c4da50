#pragma once

#include "platform/navigation/NavMeshTypes.h"
#include "platform/physics/LayerMask.h"

#include <vector>

namespace engine
{

/// The navigation mesh of the running engine: baked once per level from its static geometry,
/// searched by agents and by content checks. Torn down when the engine shuts down.
class NavMesh
{
public:
    /// The static solid box and mesh colliders switched on in the loaded scenes, on the layers
    /// of `layerMask`. Spheres and capsules are left out.
    static std::vector<NavMeshBuildSource> CollectSources(int layerMask = LayerMask::kEverything);
    /// Replaces the mesh. Agents already placed are put on the new one. False when nothing
    /// walkable came of it.
    static bool Bake(const std::vector<NavMeshBuildSource>& sources,
                     const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool IsBaked();

    /// The nearest point of the mesh within `maxDistance` of `source`.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance);
    /// The nearest boundary of the mesh around the mesh point nearest to `source`.
    static bool FindClosestEdge(const glm::vec3& source, NavMeshHit& hit);
    /// A path over the mesh; false when either end is off the mesh.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
};

} // namespace engine
