#pragma once

#include "scenes/art/MapLayout.h"

#include <glm/glm.hpp>

/// The Proving Ground of "sv_proto", "df_proto" and "of_proto": a military training ground of
/// packed earth under a clear midday sky, 104 m square inside a security fence. A walled
/// compound stands in the middle (parade square, headquarters block, three gates); four
/// blast-wall spokes run from its corners to the fence and part the ground round it into the
/// hangar apron (east), the container yard (south), the vehicle range with its berms (west)
/// and the control tower with the shooting gallery (north), each spoke with two gaps. The
/// compound's gates all open north, so that the dead of every part come round to them.
/// Builds the geometry (occlusion baked per vertex), the sky, the sun and the fog, static
/// colliders for everything solid (container floors, ramps and tops tagged "Metal"), the
/// navigation mesh, and the mode's layout: Survival's spawn points at the fence and shops all
/// over; Defense's entry areas in the three gates of the held compound; Offense's five areas
/// fought from the compound out north and then round the ground clockwise, the gaps and gates
/// not on the way walled up.
MapLayout BuildProtoMap(engine::Scene& scene, MatchMode mode = MatchMode::Survival);

/// The ground's layout, for the map's tests: the fence keeps everyone within this half width
/// of the middle, and the compound's walls stand at this half width.
namespace ProtoGround
{
constexpr float kFence = 52;
constexpr float kCompound = 16;
/// The middles of the compound's three gates, all in its north wall, on the wall line.
constexpr glm::vec3 kGates[] = {{-9, 0, kCompound}, {0, 0, kCompound}, {9, 0, kCompound}};
constexpr float kGateWidth = 5;
} // namespace ProtoGround
