#pragma once

#include "scenes/art/IslandMap.h"

namespace engine
{
class Scene;
}

/// The shooting range of "ShootingRange" on a bright afternoon: a covered firing line of five
/// booths, five lanes a hundred metres long between earth berms, distance boards at 10, 25,
/// 50, 75 and 100 m, target frames, a backstop of sandbags and earth, and an ammunition crate at
/// each end of the firing line. Builds the geometry, the sky, the sun and the ambience, the
/// colliders and the navigation mesh, Normal spawn points down range, and returns the player's
/// place behind the middle booth.
MapLayout BuildRangeMap(engine::Scene& scene);
