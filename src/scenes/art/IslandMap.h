#pragma once

#include "scenes/art/MapLayout.h"

/// The island of "sv_island" at dusk: a sand island in shallow water with palms, huts with
/// doorways and windows, a pier with a boat, rocks, crates, barrels and fences as cover,
/// round a campfire clearing. Builds its geometry (occlusion baked per vertex), the sky, the
/// sun and the fog, static colliders for everything solid, an invisible shore line that keeps
/// the player in, the navigation mesh baked from those, ten Normal spawn points in the surf
/// round the island and two Mutant ones, and returns the player start (the clearing) and the
/// ammunition places.
MapLayout BuildIslandMap(engine::Scene& scene, MatchMode mode = MatchMode::Survival);

/// How far from the clearing, at an angle (radians, from +X toward +Z), the invisible ring in
/// the surf stands that no one walks past.
float IslandRingRadius(float angle);

/// The campfire of the island's clearing with two huts, palms, crates and an upturned boat on
/// open sand, under the island's dusk sky, sun, fog and ambience: the menu's backdrop. Nothing
/// is solid and nothing walks there; the fire sits at the origin.
void BuildIslandCamp(engine::Scene& scene);
