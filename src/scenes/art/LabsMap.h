#pragma once

#include "scenes/art/MapLayout.h"

/// The lab map: a fenced yard at dusk round a research building with a lobby and an elevator,
/// and an emergency stair head; 27 m below, a lit laboratory of white tiles: a hall of glass
/// partitions in the middle, ringed by the server room (west), the specimen tanks (east), the
/// bench labs (south) and the elevator landing (north), the stair shaft joining the yard to
/// the tank room. Builds the geometry (occlusion baked per vertex), the outside's and the
/// lab's lighting as two objects, the colliders, the navigation mesh and the layout of `mode`:
/// - Survival: the player starts in the yard; the stair is locked; the elevator (car, doors,
///   buttons, blocker, building trigger) is the way down, and the waves come in the lab.
/// - Defense: the hall is held from its north-west corner; the dead come from the yard's east
///   side down the stair and cross the whole north court in view to the three north doors, the
///   entry areas; shutters close the blind ground beside the hall.
/// - Offense: from the yard down the stair shaft through the tank room and the hall into the
///   server room, four areas behind barriers.
MapLayout BuildLabsMap(engine::Scene& scene, MatchMode mode = MatchMode::Survival);
