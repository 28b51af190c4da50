#pragma once

#include "match/ShopType.h"

#include <glm/glm.hpp>

namespace engine
{
class GameObject;
class Scene;
} // namespace engine

/// A shop as it stands in a level: for `ShopType::Ammo` a military ammunition crate, for the
/// weapon kinds a steel weapon locker whose sign shows the kind of gun it sells, for
/// `ShopType::Sentry` a striped concrete pad where a turret can be built. Each glows (lit edges, a sign with
/// the shop's icon in light, a warm lamp) so that it reads from across the map at dusk. `at` is the foot on
/// the ground, the front faces `yaw` degrees about +Y. Makes the drawn object and the marker on the physics
/// layer "Shop" at the stand's foot, a box round the whole stand that the shop detector's ray hits; the
/// caller adds the solid body (it knows the level's navigation sources). Returns the marker's object.
engine::GameObject& BuildShopStand(engine::Scene& scene, ShopType type, glm::vec3 at, float yaw);

/// The solid body of a shop stand, centred above its foot: the size of its box.
glm::vec3 ShopStandSize(ShopType type);
/// What that body is made of, as the tag of its collider: a wooden crate, a steel locker, a
/// concrete pad.
const char* ShopStandSurface(ShopType type);
