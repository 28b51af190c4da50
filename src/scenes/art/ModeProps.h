#pragma once

#include <glm/glm.hpp>

namespace engine
{
class GameObject;
class Scene;
class Transform;
} // namespace engine

/// The props that the Defense and Offense layouts of every map share. `at` is a point on the
/// ground; `yaw` (degrees about +Y) turns the prop's front, its -Z side, toward where the
/// player comes from.

/// A Defense entry area across a way in: a hazard-striped hold line on the ground, a sandbag
/// wall at each end, and at one end a post with a lamp and an arm from which hangs a board
/// whose face, toward the held side, carries the sign (the child "New Text"). Its child
/// "Entry" is the trigger volume (`size` wide along local X, deep along local Z, 3 m high)
/// with the `DefenseEntry`: the first zombie to step in breaches the area, and the whole
/// object goes. Nothing of it is solid. Returns the area's object.
engine::GameObject& BuildDefenseArea(engine::Scene& scene, glm::vec3 at, float yaw, glm::vec2 size);

/// An Offense barrier across a way, `width` wide and `height` tall: a wall of steel shutters
/// and concrete blocks with warning stripes and a red lamp. Solid, and cut out of the
/// navigation mesh while it stands: the caller bakes the mesh through its place (no MapKit
/// solid there), so that the way opens for everyone when it goes. Returns its object, which
/// the mode destroys when the area before it is cleared.
engine::GameObject& BuildOffenseBlock(engine::Scene& scene, glm::vec3 at, float yaw, float width,
                                      float height = 3);

/// The entry marker of an Offense area: a lit gateway of two posts with a beam, chevrons on
/// the ground pointing in and a sign (the child "New Text") on the beam. Its child "Entry" is
/// the trigger volume (`size` wide along local X, deep along local Z, 3 m high) with the
/// `OffenseEntry`. Nothing of it is solid. Returns the marker's object.
engine::GameObject& BuildOffenseEntry(engine::Scene& scene, glm::vec3 at, float yaw, glm::vec2 size);

/// A bare spawn place of an Offense area: an object at `at` turned by `yaw`.
engine::Transform& BuildSpawnPlace(engine::Scene& scene, const char* name, glm::vec3 at, float yaw);
