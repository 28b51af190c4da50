#pragma once

#include "scenes/art/MapLayout.h"

/// Downtown at night: a paved plaza with a clock column in the middle of four city blocks,
/// four avenues out of it to a ring road, an alley through each block, and the ring closed by
/// the facades of the outer streets, with narrow lanes where the dead come in. Sodium street
/// lamps and lit shop fronts against cool moonlight, wet asphalt, wrecked cars and a crashed
/// bus. Builds the geometry (occlusion baked per vertex), the night sky, the moon and the fog,
/// the ambience, the colliders and the navigation mesh, and the mode's own layout: spawn
/// points and shops for Survival; the plaza held behind three entry areas (the south avenue
/// closed by the bus and a barricade) for Defense; four areas fought in turn round the north,
/// west and south of the ring for Offense, closed by barricades and barriers.
MapLayout BuildUrbanMap(engine::Scene& scene, MatchMode mode = MatchMode::Survival);

/// The urban map's size: everything walkable lies within this many metres of the plaza's
/// middle along either axis.
constexpr float kUrbanExtent = 62;
