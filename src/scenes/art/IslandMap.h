#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class Scene;
}

/// Where a map puts the player and the ammunition.
struct MapLayout
{
    glm::vec3 playerStart{0};
    /// Degrees about +Y.
    float playerYaw = 0;
    std::vector<glm::vec3> pickupPlaces;
};

/// The island of "sv_island" at dusk: a sand island in shallow water with palms, huts with
/// doorways and windows, a pier with a boat, rocks, crates, barrels and fences as cover,
/// round a campfire clearing. Builds its geometry (occlusion baked per vertex), the sky, the
/// sun and the fog, static colliders for everything solid, an invisible shore line that keeps
/// the player in, the navigation mesh baked from those, ten Normal spawn points in the surf
/// round the island and two Mutant ones, and returns the player start (the clearing) and the
/// ammunition places.
MapLayout BuildIslandMap(engine::Scene& scene);
